#include "tools/algebra/AlgebraKeys.h"

#include "platform/KeyFilters.h"

namespace algebra {

void NumOnlyWithSlash(int& keyAscii) { KeepOnly(keyAscii, "./-eE"); }
void NumOnlyWithExponent(int& keyAscii) { KeepOnly(keyAscii, ".-eE"); }
void NumOnlyPlain(int& keyAscii) { KeepOnly(keyAscii, ".-"); }

} // namespace algebra
