/*
 * Turns one number into finished sentences about its sine, cosine, tangent and their inverses,
 * reading it both as an angle in degrees and as a ratio. sctCalculate writes the heading and the
 * radians first, then picks a branch by the size of the number: 0 and ±1 have fixed answers, a
 * ratio between them gets the inverse functions, and a larger number is treated as an angle. Each
 * branch fills the same result, whose values follow the order of the captions, and sets one of its
 * two flags.
 */
#include "tools/triangles_geometry/TrigFunctions.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "tools/triangles_geometry/Dms.h"

#include <cmath>

namespace sct {

// The other functions index this order by number: 0 to 2 are the functions, 3 to 5 their inverses
// in the same sequence. A slot still holding its caption has no answer for the input.
const std::array<QString, 6> kSctCaptions = {
    QStringLiteral(" Sine"),    QStringLiteral(" Cosine"),    QStringLiteral(" Tangent"),
    QStringLiteral(" ArcSine"), QStringLiteral(" ArcCosine"), QStringLiteral(" ArcTangent"),
};
const QString kSctRadiansCaption = QStringLiteral("Radians");

namespace {

constexpr double kSctPi = 3.14159265358979;
const QString kBreak = QStringLiteral("\r\n\r\n");

QString r(double x, int places) { return rt::str(rt::round(x, places)); }
QString deg(double x, int places) { return r(x, places) + kDegreeSign; }

double toRadians(double x) { return rt::div(rt::mul(x, kSctPi), 180); }

QString inverseSentence(const QString& function, double x, double angle)
{
    return QStringLiteral(" The angle who's ") + function + QStringLiteral(" is ") + r(x, 4)
           + QStringLiteral(" = ") + deg(angle, 4);
}

QString functionSentence(const QString& function, double x, double value)
{
    return QStringLiteral(" The ") + function + QStringLiteral(" of ") + deg(x, 4) + QStringLiteral(" = ")
           + r(value, 4);
}

// The division runs only when the value is defined, so the caller's flag keeps a zero divisor away
// from it.
QString reciprocalLine(const QString& head, double function, bool undefined)
{
    return head + (undefined ? QStringLiteral("Undefined") : r(rt::div(1, function), 4));
}

// The ratio's three angles; the sine and cosine go through the arctangent as the tool always has.
void ratio(double x, SctResult& result)
{
    // Needs x strictly between -1 and 1; at either end the root is 0 and the divisions below have
    // no answer. For x = 0.5 the root is about 0.866, which gives 30 degrees for the sine and 90 -
    // 30 = 60 for the cosine.
    const double root = rt::sqrt(1 - x * x);
    const double sine = std::atan(rt::div(x, root)) * 180 / kSctPi;
    const double cosine = (std::atan(rt::div(-x, root)) + 2 * std::atan(1.0)) * 180 / kSctPi;
    const double tangent = std::atan(x) * 180 / kSctPi;
    result.values = kSctCaptions;
    result.values[3] = inverseSentence(QStringLiteral("Sine"), x, sine);
    result.values[4] = inverseSentence(QStringLiteral("Cosine"), x, cosine);
    result.values[5] = inverseSentence(QStringLiteral("Tangent"), x, tangent);
    result.focusInput = true;
}

void angle(double x, SctResult& result)
{
    const double a = toRadians(x);
    const double s = std::sin(a);
    const double c = std::cos(a);
    // Decided on the degrees, because the rounded pi leaves the sine of 180 and the cosine of 90
    // slightly off zero, and their reciprocals would show as huge numbers instead of Undefined.
    const bool straight = isMultipleOf180(x);
    const bool right = isOddMultipleOf90(x);
    result.moreInfo += reciprocalLine(QStringLiteral("CoSecant (CSC) = 1/SIN = "), s, straight) + kBreak;
    result.moreInfo += reciprocalLine(QStringLiteral("Secant (SEC) = 1/COS = "), c, right) + kBreak;
    result.values = kSctCaptions;
    // The tangent test works on the whole number of degrees; an angle whose size does not fit a
    // 32-bit integer is refused there, before its sine and cosine lose all meaning.
    rt::toInt32(std::fabs(x));
    if (right) {
        result.values[2] = QStringLiteral(" The Tangent of any multiple of 90") + kDegreeSign
                           + QStringLiteral(" approaches infinity");
    } else {
        const double t = std::tan(a);
        result.values[2] = functionSentence(QStringLiteral("Tangent"), x, t);
        result.moreInfo += reciprocalLine(QStringLiteral("CoTangent (COT) = 1/TAN = "), t, straight);
    }
    result.values[0] = functionSentence(QStringLiteral("Sine"), x, s);
    result.values[1] = functionSentence(QStringLiteral("Cosine"), x, c);
    // Here x is taken as a ratio again: 2 gives 63.4349 degrees. Slots 3 and 4 keep their
    // captions, since no angle has a sine or cosine beyond 1.
    result.values[5] = inverseSentence(QStringLiteral("Tangent"), x, std::atan(x) * 180 / kSctPi);
    result.showMore = true;
}

} // namespace

// fmod keeps the sign of x, hence the fabs: 270 leaves 90 and -90 leaves -90, and both count.
bool isOddMultipleOf90(double x) { return std::fabs(std::fmod(x, 180.0)) == 90; }

bool isMultipleOf180(double x) { return std::fmod(x, 180.0) == 0; }

QString sctFirstLine(double x)
{
    const double value = rt::round(x, 3);
    QString line = rt::str(value) + kDegreeSign;
    // Zero means that no equivalent angle is shown. That holds within one turn, from three turns
    // on, and at exactly 360 or 720 either way. Otherwise whole turns are taken off towards zero:
    // 400 reads as 40, and -800 + 720 as -80.
    double turns = 0;
    if (x > 360 && x < 720) turns = -360;
    else if (x > 720 && x < 1080) turns = -720;
    else if (x < -360 && x > -720) turns = 360;
    else if (x < -720 && x > -1080) turns = 720;
    if (turns != 0) line += QStringLiteral(" = ") + rt::str(value + turns) + kDegreeSign;
    return line + kBreak;
}

QString sctRadians(double x)
{
    static const struct {
        int degrees;
        const char* prefix;
    } special[] = {
        {30, "Pi / 6  ( "},      {45, "Pi / 4  ( "},     {60, "Pi / 3  ( "},      {90, "Pi / 2  ( "},
        {120, "2 Pi / 3  ( "},   {135, "3 Pi / 4  ( "},  {150, "5 Pi / 6  ( "},   {180, "Pi  ( "},
        {210, "7 Pi / 6  ( "},   {225, "5 Pi / 4  ( "},  {240, "4 Pi / 3  ( "},   {270, "3 Pi / 2  ( "},
        {300, "5 Pi / 3  ( "},   {315, "7 Pi / 4  ( "},  {330, "11 Pi / 6  ( "},  {360, "2 Pi  ( "},
    };
    const QString value = r(toRadians(x), 5);
    // Only an exact match gets the fraction of pi, so 180 reads "Pi  ( 3.14159 )   Radians" while
    // -180 or 540 shows the plain number.
    for (const auto& angle : special) {
        if (x == angle.degrees)
            return QString::fromLatin1(angle.prefix) + value + QStringLiteral(" )   ") + kSctRadiansCaption;
    }
    return value + QStringLiteral("   ") + kSctRadiansCaption;
}

SctResult sctCalculate(double x)
{
    SctResult result;
    result.moreInfo = sctFirstLine(x);
    result.radians = sctRadians(x);
    // 0 and ±1 must be caught before the range test below. Zero is the one input with all six
    // values filled, and ±1 would make ratio() divide by zero.
    if (x == 0) {
        const QString d(kDegreeSign);
        result.values = {
            QStringLiteral(" The Sine of 0") + d + QStringLiteral(" = 0"),
            QStringLiteral(" The Cosine of 0") + d + QStringLiteral(" = 1"),
            QStringLiteral(" The Tangent of 0") + d + QStringLiteral(" = 0"),
            QStringLiteral(" The angle who's Sine is 0 = 0") + d,
            QStringLiteral(" The angle who's Cosine is 0 = 90") + d,
            QStringLiteral(" The angle who's Tangent is 0 = 0") + d,
        };
        result.moreInfo += QStringLiteral("CoSecant (CSC) = 1/SIN = Undefined") + kBreak
                           + QStringLiteral("Secant (SEC) = 1/COS = 1") + kBreak
                           + QStringLiteral("CoTangent (COT) = 1/TAN = Undefined");
        result.showMore = true;
    } else if (x == 1 || x == -1) {
        // The function labels keep their captions; only the inverse angles are exact.
        result.values = kSctCaptions;
        if (x == 1) {
            result.values[3] = QStringLiteral(" The angle who's Sine is 1 = 90") + kDegreeSign;
            result.values[4] = QStringLiteral(" The angle who's Cosine is 1 = 0") + kDegreeSign;
            result.values[5] = QStringLiteral(" The angle who's Tangent is 1 = 45") + kDegreeSign;
        } else {
            result.values[3] = QStringLiteral(" The angle who's Sine is -1 = -90") + kDegreeSign;
            result.values[4] = inverseSentence(QStringLiteral("Cosine"), -1, 180);
            result.values[5] = inverseSentence(QStringLiteral("Tangent"), -1, -45);
        }
        result.focusInput = true;
    } else if (x > -1 && x < 1) {
        ratio(x, result);
    } else {
        angle(x, result);
    }
    return result;
}

} // namespace sct
