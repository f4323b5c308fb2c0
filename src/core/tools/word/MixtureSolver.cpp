// Mixing two products at two prices into a mixture at a price between them.
#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"
#include "tools/word/WordProblems.h"
#include "tools/word/WordSteps.h"

#include <algorithm>

namespace word {
namespace {

QString num(double x) { return rt::str(x); }
QString cur(double x) { return rt::format(x, QStringLiteral("Currency")); }

} // namespace

MixtureCheck checkMixture(const MixtureProblem& p)
{
    if (p.priceA == p.priceB) return MixtureCheck::SamePrices;
    if (p.mixPrice < std::min(p.priceA, p.priceB) || p.mixPrice > std::max(p.priceA, p.priceB))
        return MixtureCheck::PriceOutside;
    return MixtureCheck::Ok;
}

QString solveMixture(const MixtureProblem& p)
{
    const double a = p.priceA;
    const double b = p.priceB;
    const double t = p.pounds;
    const double m = p.mixPrice;
    const double tm = rt::mul(t, m);
    const double tb = rt::mul(t, b);
    const double ab = rt::sub(a, b);
    const double rest = rt::sub(tm, tb);
    const double x = rt::div(rest, ab);
    // The pounds of product A the costs are worked out with: X to 4 places, also where the
    // shown value is in scientific notation, so the two costs add up to the mixture's.
    const double lbsA = rt::round(x, 4);
    const double lbsB = rt::sub(t, lbsA);

    Steps out;
    out.line(" Let X = lbs of Product A");
    out.line(" Then ", num(t), " - X = lbs of Product B");
    out.blank();
    out.line(" ", num(t), " lbs * ", cur(m), " per lb = ", cur(tm), "   :total cost of mixture");
    out.line(" (X) * ", num(a), " + (", num(t), " - X) * ", num(b), " = ", num(tm), "   :build total cost equation");
    out.line(" ", num(a), "X + ", num(tb), " - ", num(b), "X = ", num(tm), "   :distribute");
    out.line(" ", num(ab), "X + ", num(tb), " = ", num(tm), "   :combine like terms");
    out.line(" ", num(ab), "X + ", num(tb), " - ", num(tb), " = ", num(tm), " - ", num(tb), "   :subtract ", num(tb),
             " from both sides");
    out.line(" ", num(ab), "X = ", num(rest));
    out.line(" ", num(ab), "X / ", num(ab), " = ", num(rest), " / ", num(ab), "   :divide both sides by ", num(ab));
    out.line(" ", "X = ", FormatNum(x, 4), "   :solve for X");
    out.blank();
    out.line(" ", "X = lbs of Product A = ", num(lbsA));
    out.line(" ", num(t), " - X = lbs of Product B = ", num(lbsB));
    out.blank();
    const double costA = rt::mul(lbsA, a);
    const double costB = rt::mul(lbsB, b);
    out.line(" ", num(lbsA), " lbs A * ", cur(a), " per lb = ", cur(costA), "   cost due to Prod A");
    out.line(" ", num(lbsB), " lbs B * ", cur(b), " per lb = ", cur(costB), "   cost due to Prod B");
    out.line(" ", cur(costA), " + ", cur(costB), " = ", cur(tm));
    return out.text();
}

} // namespace word
