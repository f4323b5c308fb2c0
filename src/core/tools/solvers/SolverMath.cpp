#include "tools/solvers/SolverMath.h"

#include "platform/CheckedMath.h"
#include "platform/NumberRoutines.h"

namespace solver {

Refusal negativeTime()
{
    return {QStringLiteral("Given data yields a negative value for time. No solution"), QStringLiteral("No Solution")};
}

double timeRoot(double v, double acc, double dist)
{
    const double discriminant = rt::add(rt::pow(v, 2), rt::mul(rt::mul(2, acc), dist));
    if (discriminant < 0)
        throw Refusal{QStringLiteral("Data gives imaginary value for T"), QStringLiteral("Imaginary")};
    const double root = rt::sqrt(discriminant);
    const double r1 = rt::div(rt::add(-v, root), acc);
    const double r2 = rt::div(rt::sub(-v, root), acc);
    if (r1 <= 0 && r2 >= 0) return r2;
    if (r2 <= 0 && r1 >= 0) return r1;
    if (r1 > 0 && r2 > 0) return std::max(r1, r2);
    throw negativeTime();
}

double signedRoot(double x)
{
    const double root = rt::sqrt(std::fabs(rt::checked(x)));
    return x < 0 ? -root : root;
}

double radians(double degrees) { return rt::mul(degrees, kPi) / 180; }

} // namespace solver
