#pragma once
// The sentences the trigonometric-functions tool writes for one value: an angle in degrees when
// it is above 1 or below -1, a ratio from -1 to 1 otherwise.
#include <QString>
#include <array>

namespace sct {

// Captions of the six result labels: sine, cosine, tangent, then their inverses.
extern const std::array<QString, 6> kSctCaptions;
extern const QString kSctRadiansCaption;

// The first More Info line (the value, and its coterminal angle between -360 and 360 for
// values up to three turns away), followed by an empty line.
QString sctFirstLine(double x);
// The radians label: the value in radians to 5 places, as a fraction of Pi for the sixteen
// special angles from 30 to 360.
QString sctRadians(double x);

struct SctResult {
    QString radians;
    std::array<QString, 6> values;
    QString moreInfo;
    bool showMore = false;
    // A ratio puts the focus back in the input box.
    bool focusInput = false;
};

// Everything Calculate shows for x. Raises Overflow for an angle whose size, rounded to whole
// degrees, does not fit a 32-bit integer.
SctResult sctCalculate(double x);

// Whether x is an odd multiple of 90 (the tangent and secant are undefined) or a multiple of
// 180 (the cotangent and cosecant are undefined), tested on the exact value.
bool isOddMultipleOf90(double x);
bool isMultipleOf180(double x);

} // namespace sct
