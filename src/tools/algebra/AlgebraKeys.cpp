#include "tools/algebra/AlgebraKeys.h"

#include "shell/Module1.h"

namespace algebra {

void NumOnlyWithSlash(int& keyAscii) { KeepOnly(keyAscii, "./-eE"); }
void NumOnlyWithExponent(int& keyAscii) { KeepOnly(keyAscii, ".-eE"); }
void NumOnlyPlain(int& keyAscii) { KeepOnly(keyAscii, ".-"); }

} // namespace algebra
