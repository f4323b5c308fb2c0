#pragma once
// Colours written &HBBGGRR (blue in the high byte) and their QColor.
#include <QColor>
#include <algorithm>
#include <cmath>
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

// The contrast of two colours as the accessibility guidelines measure it: 1 (alike) to 21 (black
// on white).
inline double contrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace rt
