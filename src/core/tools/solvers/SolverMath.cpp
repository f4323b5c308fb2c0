#include "tools/solvers/SolverMath.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"

namespace solver {

Refusal negativeTime()
{
    return {QStringLiteral("Given data yields a negative value for time. No solution"), QStringLiteral("No Solution")};
}

namespace {

Refusal imaginaryTime() { return {QStringLiteral("Data gives imaginary value for T"), QStringLiteral("Imaginary")}; }

// The root of x when x is the square of a rational.
std::optional<mpq_class> exactRoot(const mpq_class& x)
{
    if (sgn(x) < 0 || !mpz_perfect_square_p(x.get_num_mpz_t()) || !mpz_perfect_square_p(x.get_den_mpz_t())) return {};
    mpz_class num, den;
    mpz_sqrt(num.get_mpz_t(), x.get_num_mpz_t());
    mpz_sqrt(den.get_mpz_t(), x.get_den_mpz_t());
    return mpq_class(num, den);
}

} // namespace

mpq_class nonNegativeTime(const mpq_class& time)
{
    if (sgn(time) < 0) throw negativeTime();
    return time;
}

Answer timeRoot(const mpq_class& v, const mpq_class& acc, const mpq_class& dist)
{
    const mpq_class discriminant = v * v + 2 * acc * dist;
    if (sgn(discriminant) < 0) throw imaginaryTime();
    if (sgn(acc) == 0) throw rt::RuntimeError(rt::ErrDivisionByZero);
    // The roots r1 = (-v + √D) / acc and r2 = (-v - √D) / acc. √D - v and -v - √D have the signs
    // of D - v² = 2 acc dist where v and √D compete, and are plain otherwise.
    const int beside = sgn(mpq_class(acc * dist));
    const int plus = sgn(v) < 0 ? 1 : beside;    // sign of -v + √D
    const int minus = sgn(v) > 0 ? -1 : -beside; // sign of -v - √D
    const int s1 = plus * sgn(acc), s2 = minus * sgn(acc);
    bool first; // r1 rather than r2
    if (s1 <= 0 && s2 >= 0) first = false;
    else if (s2 <= 0 && s1 >= 0) first = true;
    else if (s1 > 0 && s2 > 0) first = sgn(acc) > 0; // r1 - r2 = 2√D / acc
    else throw negativeTime();
    if (const std::optional<mpq_class> root = exactRoot(discriminant))
        return mpq_class(((first ? *root : mpq_class(-*root)) - v) / acc);
    // √D is irrational, so neither root is 0: q = -(v + sign(v) √D) has no cancellation, and the
    // roots are q / acc and -2 dist / q.
    const double rootD = rt::nearestSqrt(discriminant);
    const double vd = rt::nearestDouble(v);
    const double q = sgn(v) >= 0 ? rt::sub(-vd, rootD) : rt::add(-vd, rootD);
    const bool qIsFirst = sgn(v) < 0;
    const double answer = first == qIsFirst ? rt::div(q, rt::nearestDouble(acc))
                                            : rt::div(rt::mul(-2, rt::nearestDouble(dist)), q);
    return rt::checked(answer);
}

Answer root(const mpq_class& x)
{
    if (sgn(x) < 0) throw rt::RuntimeError(rt::ErrInvalidCall);
    return signedRoot(x);
}

Answer signedRoot(const mpq_class& x)
{
    const mpq_class size = abs(x);
    if (const std::optional<mpq_class> exact = exactRoot(size)) return sgn(x) < 0 ? mpq_class(-*exact) : *exact;
    const double rootOfSize = rt::nearestSqrt(size);
    return sgn(x) < 0 ? -rootOfSize : rootOfSize;
}

double radians(double degrees) { return rt::mul(degrees, kPi) / 180; }

} // namespace solver
