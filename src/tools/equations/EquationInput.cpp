/*
 * Filters typed keys by zeroing refused codes; the range test keeps strchr from matching the
 * terminator on 0.
 */
#include "tools/equations/EquationInput.h"

#include <cstring>

namespace equations {

void keepOnly(int& keyAscii, const char* extra)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool listed = keyAscii > 0 && keyAscii < 128 && std::strchr(extra, keyAscii) != nullptr;
    if (!digit && keyAscii != 8 && !listed) keyAscii = 0;
}

} // namespace equations
