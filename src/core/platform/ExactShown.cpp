#include "platform/ExactShown.h"

#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/NumberRoutines.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace rt {

double shownDouble(const mpq_class& x)
{
    const double value = nearestDouble(x);
    if (!std::isfinite(value)) raise(ErrOverflow);
    return value;
}

namespace {

// 10^places, the scale of rounding to `places` decimals; places < 0 raises Invalid procedure call.
mpz_class scaleOf(int places)
{
    if (places < 0) raise(ErrInvalidCall);
    return powerOfTen(places).get_num();
}

// whole / scale, halves already settled.
mpq_class quotient(const mpz_class& whole, const mpz_class& scale)
{
    mpq_class q(whole, scale);
    q.canonicalize();
    return q;
}

mpq_class roundToPlaces(const mpq_class& x, int places, Halves halves)
{
    const mpz_class scale = scaleOf(places);
    const mpq_class scaled = x * scale;
    mpz_class whole = floorOf(scaled);
    const int half = cmp(mpq_class(scaled - whole), mpq_class(1, 2));
    // On a half, whole (the floor) is the neighbour towards -infinity.
    const bool up = halves == Halves::ToEven ? mpz_odd_p(whole.get_mpz_t()) != 0 : sgn(scaled) > 0;
    if (half > 0 || (half == 0 && up)) ++whole;
    return quotient(whole, scale);
}

} // namespace

double shownRounded(const mpq_class& x, int places, Halves halves) { return shownDouble(roundToPlaces(x, places, halves)); }

double shownRounded(double x, int places) { return shownRounded(shortestDecimal(x), places); }

QString shownRoundedText(const mpq_class& x, int places, Halves halves) { return str(shownRounded(x, places, halves)); }

QString shownRoundedText(double x, int places) { return str(shownRounded(x, places)); }

QString shownCurrency(const mpq_class& x)
{
    return format(shownRounded(x, 2, Halves::AwayFromZero), QStringLiteral("Currency"));
}

namespace {

// The exponent e with 10^e <= |x| < 10^(e + 1), for x != 0 whose nearest double is not 0.
long decimalExponent(const mpq_class& x, double nearest)
{
    const mpq_class size = abs(x);
    long exponent = long(std::floor(std::log10(std::fabs(nearest))));
    while (powerOfTen(exponent) > size) --exponent;
    while (powerOfTen(exponent + 1) <= size) ++exponent;
    return exponent;
}

} // namespace

QString shownText(const mpq_class& x)
{
    const double nearest = shownDouble(x);
    if (nearest == 0) return str(nearest);
    // Rounded to 15 significant digits, the decimal is one the nearest double writes back as itself.
    const mpq_class scale = powerOfTen(decimalExponent(x, nearest) - 14);
    const double rounded = nearestDouble(roundToPlaces(x / scale, 0, Halves::ToEven) * scale);
    // At the top of the range the fifteen digits may lie beyond the largest double, which writes
    // them all the same.
    return str(std::isfinite(rounded) ? rounded : nearest);
}

double shownRoundedSqrt(const mpq_class& x, int places)
{
    if (sgn(x) < 0) raise(ErrInvalidCall);
    const mpz_class scale = scaleOf(places);
    // y = x 10^(2 places); the whole part of √y is the whole square root of the whole part of y,
    // and √y lies above, on or below that plus a half as y does against its square.
    const mpq_class y = x * scale * scale;
    const mpz_class floorY = floorOf(y);
    mpz_class whole;
    mpz_sqrt(whole.get_mpz_t(), floorY.get_mpz_t());
    const int half = cmp(y, mpq_class(whole * whole + whole) + mpq_class(1, 4));
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    return shownDouble(quotient(whole, scale));
}

QString shownFormatNum(const mpq_class& x, int16_t n)
{
    const mpq_class size = abs(x);
    if (!(size > 100000 || (size < mpq_class(1, 1000) && sgn(x) != 0))) return str(shownRounded(x, std::max<int>(0, n)));
    const double nearest = shownDouble(x);
    // Below a double's range FormatNum writes what the double holds.
    if (nearest == 0) return FormatNum(nearest, n);
    // The pattern writes one digit before the point and max(1, n) after it, halves away from 0:
    // x is rounded so first, as the decimal it is, and the pattern then has no half left to meet.
    const long exponent = decimalExponent(x, nearest);
    const int decimals = std::max<int>(1, n);
    const mpq_class scale = powerOfTen(exponent);
    const double rounded = shownDouble(roundToPlaces(x / scale, decimals, Halves::AwayFromZero) * scale);
    const QString pattern = QStringLiteral("0.0") + QString(std::max(0, n - 1), QLatin1Char('#')) + QStringLiteral("E+0");
    return format(rounded, pattern);
}

QString shownFormatNum(double x, int16_t n) { return shownFormatNum(shortestDecimal(x), n); }

} // namespace rt
