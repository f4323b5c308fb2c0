// Two numbers, the 2nd a given amount more or less than a multiple of the 1st, with a given sum
// or product.
#include "tools/word/WordProblems.h"
#include "tools/word/WordSteps.h"

#include <cstdlib>
#include <optional>

namespace word {
namespace {

// The smallest whole x from -|V| to |V| for which x + (M x + s) = V (sum) or x (M x + s) = V
// (product), where s is the amount with its sign. The equation has a term in X.
std::optional<int64_t> firstSolution(const TwoNumberProblem& p, int64_t s)
{
    const int64_t m = p.multiple;
    const int64_t v = p.value;
    const int64_t limit = std::abs(v);
    if (!p.product) {
        // (M + 1) x = V - s.
        const int64_t factor = m + 1;
        const int64_t rest = v - s;
        if (rest % factor != 0) return std::nullopt;
        const int64_t x = rest / factor;
        if (std::abs(x) > limit) return std::nullopt;
        return x;
    }
    // The range -0 .. 0 holds only 0, which solves x (M x + s) = 0.
    if (v == 0) return 0;
    // A whole solution of x (M x + s) = V is a divisor of V, so it lies within -|V| .. |V|:
    // trying the divisors finds the smallest without walking the whole range.
    auto solves = [&](int64_t x) { return __int128(x) * (__int128(m) * x + s) == __int128(v); };
    std::optional<int64_t> best;
    auto consider = [&](int64_t x) {
        if ((!best || x < *best) && solves(x)) best = x;
    };
    for (int64_t d = 1; d * d <= limit; ++d) {
        if (limit % d != 0) continue;
        for (int64_t x : {d, limit / d}) {
            consider(x);
            consider(-x);
        }
    }
    return best;
}

// The equation left without X, 0 = rest: true for every number or for none.
void verdictWithoutX(Steps& out, const TwoNumberProblem& p, int64_t rest)
{
    out.line(" 0  =  ", rest, rest == 0 ? "     :True for every X" : "     :False for every X");
    out.blank();
    if (rest != 0) {
        out.line(kNoSolution);
        return;
    }
    out.line(" 1st number  =  any number X");
    out.line(" 2nd number  =  ", int64_t(p.multiple), "(X)", p.less ? " - " : " + ", int64_t(p.amount));
}

// Stops at the verdict when M = -1 leaves no X to divide by.
void sumSteps(Steps& out, const TwoNumberProblem& p, int64_t n1, int64_t n2)
{
    const int64_t k = p.amount;
    const int64_t m = p.multiple;
    const int64_t v = p.value;
    const int64_t m1 = m + 1;
    const char* sign = p.less ? " - " : " + ";
    out.line(" X + (", m, " X", sign, k, ")  =  ", v, "     :Sum");
    out.line(" ", m1, " X", sign, k, "  =  ", v, "     :Combine terms");
    if (p.less)
        out.line(" ", m1, " X - ", k, " + ", k, "  =  ", v, "  + ", k, "     :Add ", k, " to both sides");
    else
        out.line(" ", m1, " X + ", k, " - ", k, "  =  ", v, " - ", k, "     :Subtract ", k, " from both sides");
    const int64_t rest = p.less ? v + k : v - k;
    out.line(" ", m1, " X  =  ", rest);
    if (m1 == 0) {
        verdictWithoutX(out, p, rest);
        return;
    }
    out.line(" ", m1, " X / ", m1, "  =  ", rest, " / ", m1, "     :Divide both sides by ", m1);
    out.line(" X  =  ", n1);
    out.blank();
    out.line(" 1st number  =  ", n1);
    out.line(" 2nd number  =  ", m, "(", n1, ")", sign, k, " = ", n2);
}

void productSteps(Steps& out, const TwoNumberProblem& p, int64_t n1, int64_t n2)
{
    const int64_t k = p.amount;
    const int64_t m = p.multiple;
    const int64_t v = p.value;
    const char* sign = p.less ? " - " : " + ";
    out.line(" X * (", m, " X", sign, k, ")  =  ", v, "     :Product");
    out.line(" ", m, " X^2", sign, k, "X  =  ", v, "     :Distribute");
    if (m == 0 && k == 0) {
        verdictWithoutX(out, p, v);
        return;
    }
    out.line(" ", m, " X^2", sign, k, "X  -  ", v, " = 0", "     :Bring ", v, " over to other side");
    // M X^2 + s X - V = (X - N1)(M X + q): synthetic division gives q = M N1 + s, which is the
    // 2nd number; it equals V / N1 whenever N1 is not 0 and stays defined for a product of 0.
    const int64_t q = n2;
    if (n1 < 0) {
        const int64_t a = -n1;
        if (q < 0)
            out.line(" (X + ", a, ") * (", m, "X - ", -q, ") = 0", "     :Factors to");
        else
            out.line(" (X + ", a, ") * (", m, "X + ", q, ") = 0", "     :Factors to");
        out.line(" ", "X + ", a, "  =  0", "     :Set proper term = 0");
        out.line(" ", "X + ", a, " - ", a, "  =  0 - ", a, "     :Subtract ", a, " from both sides");
    } else {
        out.line(" (X - ", n1, ") * (", m, "X + ", q, ") = 0", "     :Factors to");
        out.line(" ", "X - ", n1, "  =  0", "     :Set proper term = 0");
        out.line(" ", "X - ", n1, " + ", n1, "  =  0 + ", n1, "     :Add ", n1, " to both sides");
    }
    out.line(" X  =  ", n1, "     :Solve for X");
    out.blank();
    out.line(" 1st number  =  ", n1);
    out.line(" 2nd number  =  ", m, "(", n1, ")", sign, k, " = ", n2);
}

} // namespace

QString solveTwoNumbers(const TwoNumberProblem& p)
{
    // Held in 64 bits: no whole answer of 32-bit inputs overflows there.
    const int64_t s = p.less ? -int64_t(p.amount) : int64_t(p.amount);
    // Without a term in X (the sum with M = -1, the product with M = 0 and k = 0) the steps end
    // in 0 = V - s, true for every number or for none.
    const bool withoutX = p.product ? p.multiple == 0 && s == 0 : p.multiple == -1;
    std::optional<int64_t> x;
    if (!withoutX) {
        x = firstSolution(p, s);
        if (!x) return kNoSolution;
    }
    const int64_t n1 = x.value_or(0);
    const int64_t n2 = int64_t(p.multiple) * n1 + s;

    Steps out;
    out.line(" Let X  =  1st number");
    out.line(" Let ", int64_t(p.multiple), " X", p.less ? " - " : " + ", int64_t(p.amount), "  =  2nd number");
    out.blank();
    if (p.product)
        productSteps(out, p, n1, n2);
    else
        sumSteps(out, p, n1, n2);
    return out.text();
}

} // namespace word
