#include "platform/ExactQuantities.h"

#include "platform/ExactNumber.h"
#include "platform/MpfrNumber.h"
#include "platform/RuntimeError.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace rt {

mpq_class wholeExact(const QString& text)
{
    if (text.trimmed().isEmpty()) return 0;
    return exactNumber(text);
}

mpq_class shortestDecimal(double x)
{
    if (!std::isfinite(x)) throw RuntimeError(ErrOverflow);
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    const std::string text(buf, res.ptr); // "-1.2345e-05"
    const std::size_t e = text.find('e');
    std::string digits;
    long exponent = std::stol(text.substr(e + 1));
    bool negative = false;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] == '-') negative = true;
        else if (text[i] == '.') exponent -= static_cast<long>(e - i - 1);
        else digits += text[i];
    }
    return exactDecimal(negative, digits, exponent);
}

mpz_class floorOf(const mpq_class& x)
{
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    return whole;
}

mpq_class exactQuotient(const mpq_class& a, const mpq_class& b)
{
    if (sgn(b) == 0) raise(sgn(a) == 0 ? ErrOverflow : ErrDivisionByZero);
    return a / b;
}

mpq_class discriminant(const mpq_class& a, const mpq_class& b, const mpq_class& c) { return b * b - 4 * a * c; }

mpq_class determinant(std::vector<std::vector<mpq_class>> rows)
{
    const std::size_t n = rows.size();
    mpq_class det = 1;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        while (pivot < n && sgn(rows[pivot][col]) == 0) ++pivot;
        if (pivot == n) return 0;
        if (pivot != col) {
            std::swap(rows[pivot], rows[col]);
            det = -det;
        }
        det *= rows[col][col];
        for (std::size_t r = col + 1; r < n; ++r) {
            if (sgn(rows[r][col]) == 0) continue;
            const mpq_class factor = rows[r][col] / rows[col][col];
            for (std::size_t k = col; k < n; ++k) rows[r][k] -= factor * rows[col][k];
        }
    }
    return det;
}

namespace {

double sqrtBound(const mpq_class& x, mpfr_prec_t precision, mpfr_rnd_t direction)
{
    MpfrNumber bound(precision);
    mpfr_set_q(bound.get(), x.get_mpq_t(), direction);
    mpfr_sqrt(bound.get(), bound.get(), direction);
    return mpfr_get_d(bound.get(), MPFR_RNDN);
}

} // namespace

namespace {

double rootOf(const mpq_class& x)
{
    if (sgn(x) < 0) throw RuntimeError(ErrInvalidCall);
    if (mpz_perfect_square_p(x.get_num_mpz_t()) && mpz_perfect_square_p(x.get_den_mpz_t())) {
        mpz_class num, den;
        mpz_sqrt(num.get_mpz_t(), x.get_num_mpz_t());
        mpz_sqrt(den.get_mpz_t(), x.get_den_mpz_t());
        return nearestDouble(mpq_class(num, den));
    }
    // An irrational root is no half-way point between doubles: bounds precise enough agree.
    constexpr mpfr_prec_t kFirst = 128, kLast = 1 << 16;
    for (mpfr_prec_t precision = kFirst; precision <= kLast; precision *= 2) {
        const double down = sqrtBound(x, precision, MPFR_RNDD);
        if (down == sqrtBound(x, precision, MPFR_RNDU)) return down;
    }
    return sqrtBound(x, kLast, MPFR_RNDN);
}

} // namespace

double nearestSqrt(const mpq_class& x)
{
    const double root = rootOf(x);
    if (!std::isfinite(root)) throw RuntimeError(ErrOverflow);
    return root;
}

} // namespace rt
