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

double shownRounded(const mpq_class& x, int places)
{
    if (places < 0) raise(ErrInvalidCall);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    const mpq_class scaled = x * scale;
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const int half = cmp(mpq_class(scaled - whole), mpq_class(1, 2));
    if (half > 0 || (half == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
    mpq_class rounded(whole, scale);
    rounded.canonicalize();
    return shownDouble(rounded);
}

} // namespace rt
