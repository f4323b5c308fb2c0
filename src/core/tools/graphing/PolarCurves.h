#pragma once
// The polar curves r = a + b sin(c t) and r = a + b cos(c t) as the polar graph draws them:
// 360 points for t = 1 to 360 degrees and one range for both axes.
#include "tools/graphing/GraphCalc.h"

#include <QString>
#include <cstdint>

namespace polar {

using Grid = graphing::ChartGrid;

inline constexpr int kRows = 360;

enum class Form { Sin, Cos };

// The stored setting: only "COS" chooses the cosine; anything else is the default sine, so a
// damaged store never leaves the window without a curve.
Form formFromSetting(const QString& text);
QString settingText(Form form);
// The caption of the function label: "S I N (" or "COS (".
QString caption(Form form);
Form toggled(Form form);

// Rows of x = r cos t, y = r sin t.
Grid curve(Form form, double a, double b, double c);

// The axis range -1.5(|a| + |b|) to 1.5(|a| + |b|), each bound rounded to a 16-bit whole number
// with halves to even.
struct Range {
    int16_t min = 0;
    int16_t max = 0;
};
Range range(double a, double b);

} // namespace polar
