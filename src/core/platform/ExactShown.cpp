#include "platform/ExactShown.h"

#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace rt {

double shownDouble(const mpq_class& x)
{
    const double value = nearestDouble(x);
    if (!std::isfinite(value)) raise(ErrOverflow);
    return value;
}

namespace {

mpz_class powerOfTen(int places)
{
    if (places < 0) raise(ErrInvalidCall);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    return scale;
}

// whole / scale, halves already settled, as the double nearest it.
double shownQuotient(const mpz_class& whole, const mpz_class& scale)
{
    mpq_class rounded(whole, scale);
    rounded.canonicalize();
    return shownDouble(rounded);
}

} // namespace

double shownRounded(const mpq_class& x, int places, Halves halves)
{
    const mpz_class scale = powerOfTen(places);
    const mpq_class scaled = x * scale;
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const int half = cmp(mpq_class(scaled - whole), mpq_class(1, 2));
    // On a half, whole (the floor) is the neighbour towards -infinity.
    const bool up = halves == Halves::ToEven ? mpz_odd_p(whole.get_mpz_t()) != 0 : sgn(scaled) > 0;
    if (half > 0 || (half == 0 && up)) ++whole;
    return shownQuotient(whole, scale);
}

double shownRoundedSqrt(const mpq_class& x, int places)
{
    if (sgn(x) < 0) raise(ErrInvalidCall);
    const mpz_class scale = powerOfTen(places);
    // y = x 10^(2 places); the whole part of √y is the whole square root of the whole part of y,
    // and √y lies above, on or below that plus a half as y does against its square.
    const mpq_class y = x * scale * scale;
    mpz_class floorY, whole;
    mpz_fdiv_q(floorY.get_mpz_t(), y.get_num_mpz_t(), y.get_den_mpz_t());
    mpz_sqrt(whole.get_mpz_t(), floorY.get_mpz_t());
    const int half = cmp(y, mpq_class(whole * whole + whole) + mpq_class(1, 4));
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    return shownQuotient(whole, scale);
}

} // namespace rt
