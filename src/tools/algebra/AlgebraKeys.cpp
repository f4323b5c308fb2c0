#include "tools/algebra/AlgebraKeys.h"

namespace algebra {
namespace {

bool isDigit(int key) { return key >= '0' && key <= '9'; }
bool isCommon(int key) { return isDigit(key) || key == '.' || key == '-' || key == 8; }

} // namespace

void NumOnlyWithSlash(int& keyAscii)
{
    if (!(isCommon(keyAscii) || keyAscii == '/' || keyAscii == 'e' || keyAscii == 'E')) keyAscii = 0;
}

void NumOnlyWithExponent(int& keyAscii)
{
    if (!(isCommon(keyAscii) || keyAscii == 'e' || keyAscii == 'E')) keyAscii = 0;
}

void NumOnlyPlain(int& keyAscii)
{
    if (!isCommon(keyAscii)) keyAscii = 0;
}

} // namespace algebra
