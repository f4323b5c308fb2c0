#include "platform/KeyFilters.h"

#include <cstring>

void DigitsOnly(int& keyAscii) { KeepOnly(keyAscii, "."); }

void KeepOnly(int& keyAscii, const char* extra)
{
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool listed = keyAscii > 0 && keyAscii < 128 && std::strchr(extra, keyAscii) != nullptr;
    if (!digit && keyAscii != 8 && !listed) keyAscii = 0;
}
