#include "tools/solvers/NuclearCalc.h"

#include "platform/CheckedMath.h"

namespace nuclear {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

namespace {

constexpr double kLn2 = 0.693;

} // namespace

std::optional<double> solve(QChar equation, int row, const std::vector<double>& x)
{
    const double nt = x[0], n0 = x[1], k = x[2], th = x[3], t = x[4];
    switch (equation.unicode()) {
    case 'A': // ln(Nt / No) = −k t
        switch (row) {
        case 0: return exp(sub(log(n0), mul(t, k)));
        case 1: return exp(add(log(nt), mul(t, k)));
        case 2: return div(log(div(nt, n0)), mul(t, -1.0));
        case 4: return div(log(div(nt, n0)), mul(k, -1.0));
        }
        break;
    case 'B': // Th = 0.693 / k
        switch (row) {
        case 3: return div(kLn2, k);
        case 2: return div(kLn2, th);
        }
        break;
    case 'C': // ln(Nt / No) = −0.693 t / Th
        switch (row) {
        case 0: return exp(add(log(n0), div(mul(t, -kLn2), th)));
        case 1: return exp(add(log(nt), div(mul(t, kLn2), th)));
        case 3: return div(mul(t, -kLn2), log(div(nt, n0)));
        case 4: return div(mul(log(div(nt, n0)), th), -kLn2);
        }
        break;
    }
    return std::nullopt;
}

} // namespace nuclear
