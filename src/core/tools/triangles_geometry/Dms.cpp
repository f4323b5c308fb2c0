#include "tools/triangles_geometry/Dms.h"

#include "platform/CheckedMath.h"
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
    double d = std::floor(rt::checked(degrees));
    const double minutes = (degrees - d) * 60;
    double m = std::floor(minutes);
    double s = rt::round((minutes - m) * 60, 3);
    // 30.2 is a hair below 30.2 in binary: its seconds round to 60 and belong to the minutes.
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
    return rt::round(rt::checked(degrees + minutes + seconds), 8);
}

} // namespace sct
