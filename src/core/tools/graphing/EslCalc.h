#pragma once
// The equation of a straight line through two points, or through a point with a slope, with the
// wording of its equation and the text of its More Info window. No widgets here.
#include <QString>

namespace graphing {

struct EslResult {
    bool vertical = false;  // the two points share their x: no slope
    double slope = 0;
    double yint = 0;
    QString equation;       // the equation label
    bool graphable = false; // the line may be handed to the line graph
    QString moreInfo;       // empty for a vertical line
};

// The coordinates are held in single precision, as typed coordinates are.
EslResult eslFromPoints(float x1, float y1, float x2, float y2);
EslResult eslFromPointSlope(float x, float y, double m);

// "Y =  ..." for slope m and intercept b, with the wording of slope 0 and of slope exactly 1.
QString eslEquation(double m, double b);

// The equation label while no result stands.
inline constexpr const char* kEslBlank = "Y = mX + b";

} // namespace graphing
