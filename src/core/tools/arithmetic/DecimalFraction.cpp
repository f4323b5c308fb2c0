#include "tools/arithmetic/DecimalFraction.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/arithmetic/Fractions.h"

#include <cmath>

namespace arith {

namespace {

// 10^n as a 32-bit integer; ten digits and more overflow.
int32_t powerOfTen(qsizetype n) { return rt::toInt32(std::pow(10.0, static_cast<double>(n))); }

// The digit groups of the mixed kind are read as the digits after a decimal point.
int64_t digitsValue(const QString& digits)
{
    int64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') rt::raise(rt::ErrTypeMismatch);
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

DecimalFraction decimalToFraction(const DecimalDigits& in)
{
    DecimalFraction r;
    const bool mixedKind = in.kind == u"XY";
    if (in.digits.isEmpty() || in.integer.isEmpty() || (mixedKind && in.nonRepeat.isEmpty())) {
        r.message = QStringLiteral("All fields must be filled in");
        return r;
    }
    r.intPart = rt::toInt32(in.integer);
    // The integer part as typed, but a negative zero is the zero it reads as.
    const bool negativeZero = r.intPart == 0 && in.integer.contains(QLatin1Char('-'));
    const QString point = (negativeZero ? QStringLiteral("0") : in.integer) + rt::decimalPoint();
    if (in.kind == u"XX") {
        r.num = rt::toInt32(in.digits);
        r.den = rt::toInt32(static_cast<double>(powerOfTen(in.digits.size())) - 1);
        r.decimal = point + in.digits + in.digits + QStringLiteral("...  = ");
    } else if (mixedKind) {
        const qsizetype n = in.nonRepeat.size();
        // 10^(n+r) - 10^n; the digits of N and R together as a number, less those of N.
        r.den = rt::toInt32(std::pow(10.0, static_cast<double>(n + in.digits.size())) - std::pow(10.0, static_cast<double>(n)));
        r.num = rt::toInt32(static_cast<double>(digitsValue(in.nonRepeat + in.digits) - digitsValue(in.nonRepeat)));
        r.decimal = point + in.nonRepeat + in.digits + in.digits + QStringLiteral("...  = ");
    } else {
        r.num = rt::toInt32(in.digits);
        r.den = powerOfTen(in.digits.size());
        r.decimal = point + in.digits + QStringLiteral("  = ");
    }
    reduce(r.num, r.den);
    r.fraction = fractionText(r.num, r.den);
    if (r.intPart != 0) r.fraction = QString::number(r.intPart) + QStringLiteral("  ") + r.fraction;
    return r;
}

} // namespace arith
