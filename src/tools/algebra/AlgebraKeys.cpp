/*
 * Each filter passes the key code by reference to KeepOnly with the character set its boxes
 * accept.
 */
#include "tools/algebra/AlgebraKeys.h"

#include "platform/KeyFilters.h"

namespace algebra {

void NumOnlyWithSlash(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFractionOrExponent); }
void NumOnlyWithExponent(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedExponent); }
void NumOnlyPlain(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedDecimal); }

} // namespace algebra
