#include "platform/ExactNumber.h"

#include "platform/MpfrNumber.h"
#include "platform/NumberText.h"

#include <mpfr.h>

namespace rt {

namespace {

// x rounded down or up to `precision` bits, then to the nearest double. MPFR rounds to a double
// once, subnormal ones too.
double nearestOfBound(const mpq_class& x, mpfr_prec_t precision, mpfr_rnd_t direction)
{
    MpfrNumber bound(precision);
    mpfr_set_q(bound.get(), x.get_mpq_t(), direction);
    return mpfr_get_d(bound.get(), MPFR_RNDN);
}

// Bounds this precise decide all but numbers within 2^-precision of a half-way point.
constexpr mpfr_prec_t kFirstPrecision = 128;
constexpr mpfr_prec_t kLastPrecision = 1 << 16;

} // namespace

mpq_class powerOfTen(long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

mpq_class exactDecimal(bool negative, const std::string& digits, long exponent)
{
    const mpq_class value = mpq_class(mpz_class(digits, 10)) * powerOfTen(exponent);
    return negative ? mpq_class(-value) : value;
}

mpq_class exactNumber(const QString& text)
{
    const DecimalText d = decimalText(text);
    return exactDecimal(d.negative, d.digits, d.exponent);
}

bool sharedNearestDouble(const mpq_class& low, const mpq_class& high, double& nearest)
{
    const double down = nearestOfBound(low, kFirstPrecision, MPFR_RNDD);
    const double up = nearestOfBound(high, kFirstPrecision, MPFR_RNDU);
    if (down != up) return false; // -0 and 0 are one
    nearest = down == 0 ? 0 : down;
    return true;
}

bool sharedNearestSqrt(const mpq_class& low, const mpq_class& high, double& nearest)
{
    MpfrNumber down(kFirstPrecision), up(kFirstPrecision);
    mpfr_set_q(down.get(), low.get_mpq_t(), MPFR_RNDD);
    mpfr_set_q(up.get(), high.get_mpq_t(), MPFR_RNDU);
    if (mpfr_sgn(down.get()) < 0) mpfr_set_zero(down.get(), 1);
    if (mpfr_sgn(up.get()) < 0) mpfr_set_zero(up.get(), 1);
    mpfr_sqrt(down.get(), down.get(), MPFR_RNDD);
    mpfr_sqrt(up.get(), up.get(), MPFR_RNDU);
    const double a = mpfr_get_d(down.get(), MPFR_RNDN);
    if (a != mpfr_get_d(up.get(), MPFR_RNDN)) return false;
    nearest = a == 0 ? 0 : a;
    return true;
}

double nearestDouble(const mpq_class& x)
{
    // A rational that is not a half-way point lies some way from one: more bits tell it apart.
    for (mpfr_prec_t precision = kFirstPrecision; precision <= kLastPrecision; precision *= 2) {
        const double down = nearestOfBound(x, precision, MPFR_RNDD);
        if (down == nearestOfBound(x, precision, MPFR_RNDU)) return down == 0 ? 0 : down;
    }
    return nearestOfBound(x, kLastPrecision, MPFR_RNDN);
}

} // namespace rt
