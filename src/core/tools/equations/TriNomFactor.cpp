#include "tools/equations/TriNomFactor.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace factoring {
namespace {

const QString kBreak = QStringLiteral("\r\n");

// The search start of the common factor: the smallest magnitude among the coefficients (the
// earlier one on a tie) as a 16-bit integer.
int16_t searchStart(std::initializer_list<double*> coefficients)
{
    double smallest = std::fabs(**coefficients.begin());
    for (double* c : coefficients) smallest = std::min(smallest, std::fabs(*c));
    return rt::toInt16(smallest);
}

// Divides the coefficients by every I from `upper` down to 2 that divides all of their
// magnitudes (as 32-bit integers), on the values reduced so far; the last such I is the factor.
int16_t takeOutCommonFactor(std::initializer_list<double*> coefficients)
{
    int16_t gcf = 1;
    for (int i = searchStart(coefficients); i >= 2; --i) {
        bool divides = true;
        for (double* c : coefficients)
            if (rt::toInt32(std::fabs(*c)) % i != 0) divides = false;
        if (!divides) continue;
        for (double* c : coefficients) *c /= i;
        gcf = static_cast<int16_t>(i);
    }
    return gcf;
}

// |typed| / gcf to 5 places, rounded from that value as the decimal typed divided by the factor:
// 2.00011 over 2 is 1.000055, a half that reads 1.00006.
QString magnitude5(double typed, int16_t gcf)
{
    return rt::shownRoundedText(mpq_class(abs(rt::shortestDecimal(typed)) / gcf), 5);
}

FactorText commonFactorBinomial(double a, double b)
{
    const double typedA = a, typedB = b;
    const int16_t gcf = takeOutCommonFactor({&a, &b});
    QString text = kBreak + kBreak + kBreak + QStringLiteral("Factoring out GCMF") + kBreak + kBreak;
    if (a >= 0) {
        if (gcf != 1) text += rt::str(int(gcf));
    } else {
        text += gcf == 1 ? QStringLiteral("-") : QStringLiteral("-") + rt::str(int(gcf));
    }
    const QString absA = magnitude5(typedA, gcf);
    const QString absB = magnitude5(typedB, gcf);
    bool plus;
    QString inner;
    if (a == 1 || a == -1) {
        plus = (a == 1) == (b >= 0);
    } else {
        plus = (a > 0) == (b >= 0);
        inner = absA;
    }
    text += QStringLiteral("X  *  ( ") + (inner.isEmpty() ? QString() : inner) + QStringLiteral("X ") +
            (plus ? QStringLiteral("+ ") : QStringLiteral("- ")) + absB + QStringLiteral(" )");
    return {text, kMagenta};
}

FactorText differenceOfSquares(double a, double c)
{
    const int16_t gcf = takeOutCommonFactor({&a, &c});
    QString text = kBreak + kBreak + kBreak + QStringLiteral("It IS the difference of two squares") + kBreak + kBreak;
    if (a >= 0) {
        if (gcf != 1) text += rt::str(int(gcf)) + QStringLiteral("  *  ");
    } else {
        text += gcf == 1 ? QStringLiteral(" -1  *  ") : QStringLiteral("-") + rt::str(int(gcf)) + QStringLiteral("  *  ");
    }
    const bool factors = (a > 0 && isPSq(a) && c < 0 && isPSq(std::fabs(c))) ||
                         (a < 0 && isPSq(std::fabs(a)) && c > 0 && isPSq(std::fabs(c)));
    if (!factors) {
        return {kBreak + kBreak + QStringLiteral("It IS NOT the difference of two squares.") + kBreak + kBreak +
                    QStringLiteral("Therefore it can not be factored."),
                kRed};
    }
    const QString s = rt::str(std::sqrt(std::fabs(c)));
    if (a == 1 || a == -1) {
        text += QStringLiteral("( X + ") + s + QStringLiteral(" )  *  ( X - ") + s + QStringLiteral(" )");
    } else {
        const QString r = rt::str(std::sqrt(std::fabs(a)));
        text += QStringLiteral("( ") + r + QStringLiteral(" X + ") + s + QStringLiteral(" )  *  ( ") + r +
                QStringLiteral(" X - ") + s + QStringLiteral(" )");
    }
    return {text, kMagenta};
}

using Pairs = std::vector<std::pair<double, double>>;

// Every d from 1 with value / d >= d that divides value (as a 32-bit integer), ascending.
template <typename Visit>
void forEachSmallDivisor(double value, Visit visit)
{
    for (int d = 1; d <= value; ++d) {
        if (d > 32767) rt::raise(rt::ErrOverflow);  // the 16-bit counter of the search
        if (value / d >= d && rt::toInt32(value) % d == 0) visit(d, value / d);
    }
}

bool isPrime16(double x) { return AmIPrime(rt::toInt16(x)); }

Pairs pairsOfA(double a)
{
    if (isPrime16(a)) return {{1, a}, {a, 1}};
    Pairs rows;
    forEachSmallDivisor(a, [&](int d, double e) {
        rows.emplace_back(d, e);
        rows.emplace_back(e, d);
    });
    return rows;
}

Pairs pairsOfC(double b, double c)
{
    // The count of the rows is taken with |c| as a 16-bit integer, so a c beyond it is refused
    // before any row is built.
    isPrime16(std::fabs(c));
    Pairs rows;
    const double sign = b < 0 ? -1 : 1;
    if (c > 0 && isPrime16(c)) return {{sign, sign * c}, {sign * c, sign}};
    if (c > 0) {
        forEachSmallDivisor(c, [&](int d, double e) {
            rows.emplace_back(sign * d, sign * e);
            rows.emplace_back(sign * e, sign * d);
        });
        return rows;
    }
    forEachSmallDivisor(std::fabs(c), [&](int d, double e) {
        rows.emplace_back(d, -e);
        rows.emplace_back(-d, e);
        rows.emplace_back(e, -d);
        rows.emplace_back(-e, d);
    });
    return rows;
}

// "( X  +  q", "( p X  -  |q|" and the like; `open` starts the binomial.
QString binomial(const QString& open, double p, double q)
{
    QString text = open;
    if (p != 1) text += rt::str(p) + QStringLiteral(" ");
    text += q >= 0 ? QStringLiteral("X  +  ") + rt::str(q) : QStringLiteral("X  -  ") + rt::str(std::fabs(q));
    return text;
}

FactorText trinomial(double a, double b, double c)
{
    // |a| is the start when it is the smallest; then |b|; else |c|: the earlier wins a tie.
    const int16_t gcf = takeOutCommonFactor({&a, &b, &c});
    const bool aIsNeg = a < 0;
    if (aIsNeg) {
        a = -a;
        b = -b;
        c = -c;
    }
    QString factorText;
    if (gcf != 1) factorText = (aIsNeg ? QStringLiteral(" -") : QStringLiteral(" ")) + rt::str(int(gcf)) + QStringLiteral("  *  ");
    else if (aIsNeg) factorText = QStringLiteral("-1  *  ");

    const Pairs rowsA = pairsOfA(a);
    const Pairs rowsC = pairsOfC(b, c);
    const int16_t combinations = rt::toInt16(double(rowsA.size()) * double(rowsC.size()));

    QString text = kBreak + QStringLiteral("There are  ") + rt::str(int(combinations)) +
                   QStringLiteral("   Possible Combinations") + kBreak + kBreak;
    bool factorable = false;
    for (const auto& [p, r] : rowsA) {
        for (const auto& [q, s] : rowsC) {
            const bool correct = r * q + s * p == b;
            factorable = factorable || correct;
            if (correct) text += QStringLiteral("correct --->   ");
            text += factorText + binomial(QStringLiteral("( "), p, q) + binomial(QStringLiteral(" )  *  ( "), r, s);
            text += correct ? QStringLiteral(" )   <--- correct") : QStringLiteral(" )");
            text += kBreak + kBreak;
        }
    }
    if (factorable) return {text + QStringLiteral("It is factorable. The correct factors are shown above."), kBlue};
    return {text + QStringLiteral("None of these give the proper middle term.") + kBreak +
                QStringLiteral("Therefore it is not factorable."),
            kRed};
}

} // namespace

bool isPSq(double p)
{
    // The whole range of the counter is walked, so p of 32767^2 or more overflows even when it
    // is a square.
    bool square = false;
    for (int i = 0; double(i) * i <= p; ++i) {
        if (double(i) * i == p) square = true;
        if (i == 32767) rt::raise(rt::ErrOverflow);
    }
    return square;
}

bool AmIPrime(int32_t checkMe)
{
    if (checkMe == 1) return true;
    if (checkMe <= 0) return false;
    // Trial division up to the square root answers the same as up to checkMe - 1.
    for (int64_t i = 2; i * i <= checkMe; ++i)
        if (checkMe % i == 0) return false;
    return true;
}

FactorText factor(double a, double b, double c)
{
    if (b == 0) return differenceOfSquares(a, c);
    if (c == 0) return commonFactorBinomial(a, b);
    return trinomial(a, b, c);
}

} // namespace factoring
