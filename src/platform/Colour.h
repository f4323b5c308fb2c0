#pragma once
// Colours written &HBBGGRR (blue in the high byte) and their QColor.
#include <QColor>
#include <cstdint>

namespace rt {

inline QColor fromBgr(uint32_t bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline uint32_t toBgr(const QColor& c)
{
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

// RGB(r, g, b) as a colour number: r in the low byte, b in the high one.
inline uint32_t rgb(int r, int g, int b) { return toBgr(QColor(r, g, b)); }

} // namespace rt
