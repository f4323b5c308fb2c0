#include "platform/ExactRoots.h"

namespace rt {

bool rationalSqrt(const mpq_class& x, mpq_class& root)
{
    if (sgn(x) < 0 || !mpz_perfect_square_p(x.get_num_mpz_t()) || !mpz_perfect_square_p(x.get_den_mpz_t()))
        return false;
    mpz_class num, den;
    mpz_sqrt(num.get_mpz_t(), x.get_num_mpz_t());
    mpz_sqrt(den.get_mpz_t(), x.get_den_mpz_t());
    root = mpq_class(num, den);
    root.canonicalize();
    return true;
}

} // namespace rt
