/*
 * Passes a typed key code through the platform filter for signed fractions.
 */
#include "tools/graphing/GraphInput.h"

#include "platform/KeyFilters.h"

namespace graphing {

void NumOnly(int& keyAscii) { KeepOnly(keyAscii, keys::kSignedFraction); }

} // namespace graphing
