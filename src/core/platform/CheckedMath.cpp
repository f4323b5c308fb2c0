#include "platform/CheckedMath.h"

#include "platform/RuntimeError.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace rt {

double checked(double x)
{
    if (!std::isfinite(x)) raise(ErrOverflow);
    return x;
}

double add(double a, double b) { return checked(checked(a) + checked(b)); }

double sub(double a, double b) { return checked(checked(a) - checked(b)); }

double mul(double a, double b) { return checked(checked(a) * checked(b)); }

double div(double a, double b)
{
    checked(a);
    checked(b);
    if (b == 0) raise(a == 0 ? ErrOverflow : ErrDivisionByZero);
    return checked(a / b);
}

// Integer division and Mod work on 32-bit whole numbers, so operands outside that range overflow.
double intDiv(double a, double b)
{
    const int64_t n = toInt32(a);
    const int64_t d = toInt32(b);
    if (d == 0) raise(ErrDivisionByZero);
    const int64_t q = n / d;
    if (q > std::numeric_limits<int32_t>::max()) raise(ErrOverflow);
    return double(q);
}

double mod(double a, double b)
{
    const int64_t n = toInt32(a);
    const int64_t d = toInt32(b);
    if (d == 0) raise(ErrDivisionByZero);
    return double(n % d);
}

double pow(double base, double exponent)
{
    checked(base);
    checked(exponent);
    if (base == 0 && exponent < 0) raise(ErrInvalidCall);
    if (base < 0 && exponent != std::trunc(exponent)) raise(ErrInvalidCall);
    return checked(std::pow(base, exponent));
}

double sqrt(double x)
{
    if (checked(x) < 0) raise(ErrInvalidCall);
    return std::sqrt(x) + 0.0; // + 0.0 turns the root of -0 into 0
}

double log(double x)
{
    if (checked(x) <= 0) raise(ErrInvalidCall);
    return std::log(x);
}

double exp(double x) { return checked(std::exp(checked(x))); }

double roundHalfEven(double x)
{
    if (!std::isfinite(x)) return x;
    const double floor = std::floor(x);
    const double fraction = x - floor; // exact: x and floor share their binary exponent range
    double r = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) r = floor + 1;
    return r == 0 ? 0.0 : r;
}

int16_t toInt16(double x)
{
    const double r = roundHalfEven(checked(x));
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
        raise(ErrOverflow);
    return int16_t(r);
}

int32_t toInt32(double x)
{
    const double r = roundHalfEven(checked(x));
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        raise(ErrOverflow);
    return int32_t(r);
}

float toSingle(double x)
{
    // Doubles just above FLT_MAX still round to it; from halfway to the next power of two on,
    // the float would be infinite.
    static const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    const double a = std::fabs(checked(x));
    if (a >= limit) raise(ErrOverflow);
    if (a > FLT_MAX) return x < 0 ? -FLT_MAX : FLT_MAX;
    return float(x);
}

} // namespace rt
