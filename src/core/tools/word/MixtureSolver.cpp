// Mixing two products at two prices into a mixture at a price between them.
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "tools/word/WordProblems.h"
#include "tools/word/WordSteps.h"

#include <algorithm>

namespace word {
namespace {

// Every quantity is worked out on the prices and pounds typed as the decimals they are, and shown
// as the double nearest it: 4.11 - 4.97 is -0.86, never -0.859999999999999.
QString num(const mpq_class& x) { return rt::str(rt::shownDouble(x)); }
QString cur(const mpq_class& x) { return rt::shownCurrency(x); }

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
    const mpq_class a = rt::shortestDecimal(p.priceA);
    const mpq_class b = rt::shortestDecimal(p.priceB);
    const mpq_class t = rt::shortestDecimal(p.pounds);
    const mpq_class m = rt::shortestDecimal(p.mixPrice);
    const mpq_class tm = t * m;
    const mpq_class tb = t * b;
    const mpq_class ab = a - b;
    const mpq_class rest = tm - tb;
    const mpq_class x = rt::exactQuotient(rest, ab);
    // The pounds of product A the costs are worked out with: X to 4 places, also where the
    // shown value is in scientific notation, so the two costs add up to the mixture's.
    const mpq_class lbsA = rt::shortestDecimal(rt::shownRounded(x, 4));
    const mpq_class lbsB = t - lbsA;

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
    out.line(" ", "X = ", rt::shownFormatNum(x, 4), "   :solve for X");
    out.blank();
    out.line(" ", "X = lbs of Product A = ", num(lbsA));
    out.line(" ", num(t), " - X = lbs of Product B = ", num(lbsB));
    out.blank();
    const mpq_class costA = lbsA * a;
    const mpq_class costB = lbsB * b;
    out.line(" ", num(lbsA), " lbs A * ", cur(a), " per lb = ", cur(costA), "   cost due to Prod A");
    out.line(" ", num(lbsB), " lbs B * ", cur(b), " per lb = ", cur(costB), "   cost due to Prod B");
    out.line(" ", cur(costA), " + ", cur(costB), " = ", cur(tm));
    return out.text();
}

} // namespace word
