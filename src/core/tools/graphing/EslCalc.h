#pragma once
// The equation of a straight line through two points, or through a point with a slope, with the
// wording of its equation and the text of its More Info window. No widgets here.
#include <QString>
#include <gmpxx.h>

namespace graphing {

struct EslResult {
    bool vertical = false;  // the two points share their x: no slope
    double slope = 0;
    double yint = 0;
    QString equation;       // the equation label
    bool graphable = false; // the line may be handed to the line graph
    QString moreInfo;       // empty for a vertical line
};

// The numbers exactly as typed: a vertical line, a slope of 0 or 1 and an intercept of 0 are
// decided on them, and the slope and intercept shown are the doubles nearest the exact ones.
// The distance and midpoint are worked out from the coordinates held in single precision.
EslResult eslFromPoints(const mpq_class& x1, const mpq_class& y1, const mpq_class& x2, const mpq_class& y2);
EslResult eslFromPointSlope(const mpq_class& x, const mpq_class& y, const mpq_class& m);
// The same for the exact values of these numbers.
EslResult eslFromPoints(float x1, float y1, float x2, float y2);
EslResult eslFromPointSlope(float x, float y, double m);

// "Y =  ..." for slope m and intercept b, with the wording of slope 0 and of slope exactly 1.
QString eslEquation(const mpq_class& m, const mpq_class& b);
QString eslEquation(double m, double b);

// The equation label while no result stands.
inline constexpr const char* kEslBlank = "Y = mX + b";

} // namespace graphing
