#include "tools/triangles_geometry/Dms.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"

#include <cmath>

namespace sct {

namespace {

// length characters from the 1-based position start; a negative length or a start before the
// text is an invalid call, a start past the end gives the empty text.
QString mid(const QString& text, qsizetype start, qsizetype length)
{
    if (start < 1 || length < 0) rt::raise(rt::ErrInvalidCall);
    return text.mid(start - 1, length);
}

} // namespace

QString ToDMS(double degrees)
{
    // The minutes and seconds of the decimal typed, rounded from their exact value: 10.0000625 is
    // 10° 0' 0.225", and 10.00000125 is 0.0045", a half that reads 0.004.
    const mpq_class exact = rt::shortestDecimal(rt::checked(degrees));
    const mpz_class wholeDegrees = rt::floorOf(exact);
    const mpq_class minutes = (exact - wholeDegrees) * 60;
    const mpz_class wholeMinutes = rt::floorOf(minutes);
    double d = rt::shownDouble(mpq_class(wholeDegrees));
    double m = wholeMinutes.get_d();
    double s = rt::shownRounded(mpq_class((minutes - wholeMinutes) * 60), 3);
    // Seconds that round up to 60 belong to the minutes.
    if (s >= 60) {
        s -= 60;
        m += 1;
    }
    if (m >= 60) {
        m -= 60;
        d += 1;
    }
    return rt::str(d) + kDegreeSign + QLatin1Char(' ') + rt::str(m) + QStringLiteral("' ") + rt::str(s)
           + QLatin1Char('"');
}

double ToDec(const QString& text)
{
    const qsizetype length = text.size();
    const qsizetype pd = text.indexOf(kDegreeSign) + 1;
    const qsizetype pm = text.indexOf(QLatin1Char('\'')) + 1;
    if (pd == 0) rt::raise(rt::ErrInvalidCall);
    // The characters passed over are the blank after each sign and the closing '"': any other
    // would leave part of the text unread.
    auto passedOver = [&text](qsizetype at, QChar expected) {
        if (at >= 1 && at <= text.size() && text.at(at - 1) != expected) rt::raise(rt::ErrInvalidCall);
    };
    passedOver(pd + 1, u' ');
    passedOver(pm + 1, u' ');
    passedOver(length, u'"');
    const QString minutesText = mid(text, pd + 2, pm - pd - 2);
    const QString secondsText = mid(text, pm + 2, length - pm - 2);
    // Each part is a number whole (a blank part is 0): "3x" is no 3.
    const double degrees = rt::wholeVal(text.left(pd - 1));
    const double minutes = rt::wholeVal(minutesText) / 60;
    const double seconds = rt::wholeVal(secondsText) / 3600;
    rt::checked(degrees + minutes + seconds);
    // Rounded from the exact sum of the parts typed: 0.000018" is 0.000000005°, a half that reads 0.
    const mpq_class exact = rt::wholeExact(text.left(pd - 1)) + rt::wholeExact(minutesText) / 60
                            + rt::wholeExact(secondsText) / 3600;
    return rt::shownRounded(exact, 8);
}

} // namespace sct
