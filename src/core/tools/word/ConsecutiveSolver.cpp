// Consecutive integers with a given sum or product.
#include "tools/word/WordProblems.h"
#include "tools/word/WordSteps.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace word {
namespace {

// The numbers are X, X + d, ..., X + (n - 1)d.
struct Sequence {
    int n;
    int d;
    // Coefficients of P(X) = X (X + d) ... (X + (n - 1)d), highest power first.
    std::vector<int64_t> poly;
};

Sequence sequenceOf(const ConsecutiveProblem& p)
{
    Sequence s{p.count, p.type == Consecutive::Integers ? 1 : 2, {1}};
    for (int j = 1; j < s.n; ++j) {
        // Multiply by (X + j d).
        std::vector<int64_t> next(s.poly.size() + 1, 0);
        for (size_t i = 0; i < s.poly.size(); ++i) {
            next[i] += s.poly[i];
            next[i + 1] += s.poly[i] * j * s.d;
        }
        s.poly = next;
    }
    s.poly.push_back(0);  // P has no constant term: its last factor is X itself
    return s;
}

int64_t product(const Sequence& s, int64_t x)
{
    int64_t p = 1;
    for (int j = 0; j < s.n; ++j) p *= x + int64_t(j) * s.d;
    return p;
}

// "X^2" for power 2, "X" for 1, "" for 0.
QString power(size_t p)
{
    if (p == 0) return {};
    if (p == 1) return QStringLiteral("X");
    return QStringLiteral("X^%1").arg(p);
}

// "X^3 + 6X^2 + 8X": the multiplied-out product, without its zero constant.
QString polyText(const Sequence& s)
{
    const size_t degree = s.poly.size() - 1;
    QString text = power(degree);
    for (size_t i = 1; i < degree; ++i) text += QStringLiteral(" + %1%2").arg(s.poly[i] == 1 ? QString() : QString::number(s.poly[i]), power(degree - i));
    return text;
}

// The smallest X in the range of the problem whose sum or product equals the value.
std::optional<int64_t> firstMatch(const ConsecutiveProblem& p, const Sequence& s, int64_t k)
{
    const int64_t v = p.value;
    int64_t lo = p.positive ? 0 : -std::abs(v);
    int64_t hi = p.positive ? v : 0;
    if (!p.product) {
        // n X + k = V has one solution at most.
        const int64_t rest = v - k;
        if (rest % s.n != 0) return std::nullopt;
        const int64_t x = rest / s.n;
        if (x < lo || x > hi) return std::nullopt;
        return x;
    }
    if (v != 0) {
        // Every factor of a non-zero product is a non-zero whole number. With m^n > |V|, X >= m
        // makes every factor at least m, and X <= -(m + (n - 1)d) makes every factor at most -m;
        // either way the product exceeds |V|. So every solution lies strictly between them.
        int64_t m = 1;
        auto powerAbove = [&](int64_t base) {
            int64_t r = 1;
            for (int i = 0; i < s.n; ++i) r *= base;
            return r > std::abs(v);
        };
        while (!powerAbove(m)) ++m;
        lo = std::max(lo, -(m + int64_t(s.n - 1) * s.d) + 1);
        hi = std::min(hi, m - 1);
    }
    for (int64_t x = lo; x <= hi; ++x)
        if (product(s, x) == v) return x;
    return std::nullopt;
}

bool parityFits(const ConsecutiveProblem& p, int64_t n1)
{
    const bool odd = n1 % 2 != 0;
    if (p.type == Consecutive::Odd) return odd;
    if (p.type == Consecutive::Even) return !odd;
    return true;
}

// "X + 2" for the third number of step 1; "X" for the first.
QString termText(const Sequence& s, int j)
{
    return j == 0 ? QStringLiteral("X") : QStringLiteral("X + %1").arg(j * s.d);
}

void sumSteps(Steps& out, const Sequence& s, int64_t v, int64_t k, int64_t n1)
{
    QString se = QStringLiteral("X");
    for (int j = 1; j < s.n; ++j) se += QStringLiteral(" + (%1)").arg(termText(s, j));
    se += s.n <= 3 ? QStringLiteral("  =  ") : QStringLiteral(" =  ");
    const QString nx = QStringLiteral("%1X").arg(s.n);
    const QString kText = QString::number(k);
    out.line(" ", se, v, "     :Sum");
    out.line(" ", nx + " + " + kText + "  =  ", v, "     :Combine terms");
    out.line(" ", nx + " + " + kText + " - " + kText + "  =  ", v, " - " + kText + "     :Subtract " + kText + " from both sides");
    out.line(" ", nx + "  =  ", v - k);
    out.line(" ", nx + " / " + QString::number(s.n) + "  =  ", v - k,
             " / " + QString::number(s.n) + "     :Divide both sides by " + QString::number(s.n));
    out.line(" ", "X  =  ", n1);
    out.blank();
}

void productSteps(Steps& out, const ConsecutiveProblem& p, const Sequence& s, int64_t v, int64_t n1)
{
    QString pe = QStringLiteral("(X)");
    for (int j = 1; j < s.n; ++j) pe += QStringLiteral(" * (%1)").arg(termText(s, j));
    const QString equals = s.n == 2 ? QStringLiteral("  =  ") : QStringLiteral(" =  ");
    const QString poly = polyText(s);
    out.line(" ", pe + equals, v, "     :Product");
    out.line(" ", poly + equals, v, "     :Distribute");
    if (v < 0)
        out.line(" ", poly + " + ", -v, "  =  0     :Add ", -v, " to both sides");
    else
        out.line(" ", poly + " - ", v, "  =  0     :Subtract ", v, " from both sides");

    // Synthetic division of P(X) - V by (X - N1). Its coefficients equal V / N1 and the like
    // whenever N1 is not 0, and stay defined for a product of 0, whose first number is 0.
    const size_t degree = s.poly.size() - 1;
    std::vector<int64_t> quotient{1};
    for (size_t i = 1; i < degree; ++i) quotient.push_back(s.poly[i] + n1 * quotient.back());
    QString qt = QStringLiteral(") * (") + power(degree - 1);
    for (size_t i = 1; i < quotient.size(); ++i) qt += QStringLiteral(" + %1%2").arg(quotient[i]).arg(power(degree - 1 - i));
    const QString first = p.positive ? QStringLiteral("(X - %1").arg(n1) : QStringLiteral("(X + %1").arg(std::abs(n1));
    out.line(" ", first + qt + ")  =  0     :Factors to");
    if (p.positive)
        out.line(" ", "X - ", n1, "  =  0     :Set proper term = 0");
    else
        out.line(" ", "X + ", std::abs(n1), "  =  0     :Set proper term = 0");
    out.line(" ", "X  =  ", n1, "     :Solve for X");
    out.blank();
}

} // namespace

QString solveConsecutive(const ConsecutiveProblem& p)
{
    const Sequence s = sequenceOf(p);
    // The constant of the sum: d n (n - 1) / 2.
    const int64_t k = int64_t(s.d) * s.n * (s.n - 1) / 2;
    const std::optional<int64_t> x = firstMatch(p, s, k);
    // The first match decides: one of the wrong parity means no solution.
    if (!x || !parityFits(p, *x)) return kNoSolution;
    const int64_t n1 = *x;

    Steps out;
    for (int j = 0; j < s.n; ++j) out.line(" Let ", termText(s, j), "  =  ", ordinal(j + 1), " number");
    out.blank();
    if (p.product)
        productSteps(out, p, s, p.value, n1);
    else
        sumSteps(out, s, p.value, k, n1);
    for (int j = 0; j < s.n; ++j)
        out.line(" ", ordinal(j + 1), " number  =  (", termText(s, j), ")  =  ", n1 + int64_t(j) * s.d);
    return out.text();
}

} // namespace word
