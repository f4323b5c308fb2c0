#pragma once
// The probability that a normally distributed quantity lies between two values, with the texts
// and the bar widths of the normal-distribution tool.
#include <QString>
#include <cstdint>

namespace stats {

// The full width of the bar scale, in twips: a probability of 1.
inline constexpr float kBarScale = 7880;

// The area under the standard normal curve from 0 to x (x >= 0), by the polynomial
// approximation 26.2.17 of Abramowitz and Stegun (about 4.8E-10 at 0, tending to 0.5).
double normalArea(double x);

struct NormalResult {
    double z1 = 0;
    double z2 = 0;
    double p = 0;
    QString text;         // the six lines of the output box, joined by CR LF
    float barWidth = 0;   // twips
    QString barTip;
    bool magnifier = false;
    float magnifierWidth = 0;
    uint32_t magnifierColour = 0;  // &HBBGGRR
    QString range;        // "[99 - 100]", "[90 - 100]" or "[0 - 10]"
    QString magnifierTip;
};

// Raises Division by zero (sd 0, different values) or Overflow (0/0, a z-score too large to
// square).
NormalResult normalBetween(double v1, double v2, double mean, double sd);

} // namespace stats
