// Two to four numbers in a given ratio with a given sum or product.
#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "tools/word/WordProblems.h"
#include "tools/word/WordSteps.h"

#include <functional>

namespace word {
namespace {

QString ratioTerm(double x) { return rt::str(x); }
// Rounded to 6 places, halves to the even neighbour; an exact value as the value it is.
QString d6(double x) { return rt::str(rt::round(x, 6)); }
QString d6(const mpq_class& x) { return rt::shownRoundedText(x, 6); }

// "R1X + R2X" style joins: each term, its suffix, and the separator between them.
QString joined(const std::vector<double>& terms, const QString& suffix, const QString& separator)
{
    QStringList parts;
    for (double r : terms) parts << ratioTerm(r) + suffix;
    return parts.join(separator);
}

} // namespace

QString solveRatio(const RatioProblem& p)
{
    const auto n = int(p.terms.size());
    const int64_t v = p.value;
    Steps out;
    for (int i = 0; i < n; ++i) out.line(" Let ", ratioTerm(p.terms[i]), "X", " = ", ordinal(i + 1), " number");
    out.blank();
    // Each number as its term times X: "2X = 1st number = (2 * 5)  =  10".
    auto numbers = [&](const QString& xText, const std::function<QString(int)>& numberText) {
        for (int i = 0; i < n; ++i)
            out.line(" ", ratioTerm(p.terms[i]), "X = ", ordinal(i + 1), " number = (", ratioTerm(p.terms[i]), " * ", xText,
                     ")  =  ", numberText(i));
    };

    if (!p.product) {
        // On the terms typed as the decimals they are: each number is then a half where it is one.
        // The sum and quotient in doubles for their errors.
        double sum = p.terms[0];
        mpq_class exactSum = rt::shortestDecimal(p.terms[0]);
        for (int i = 1; i < n; ++i) {
            sum = rt::add(sum, p.terms[i]);
            exactSum += rt::shortestDecimal(p.terms[i]);
        }
        rt::div(double(v), sum);
        const mpq_class x = rt::exactQuotient(v, exactSum);
        out.line(" ", joined(p.terms, QStringLiteral("X"), QStringLiteral(" + ")), " = ", v, "   :setup equation");
        out.line(" (", joined(p.terms, {}, QStringLiteral(" + ")), ") * X = ", v, "   :factor out X");
        out.line(" ", ratioTerm(rt::shownDouble(exactSum)), " * X = ", v, "   :combine");
        out.line(" X = ", d6(x), "   :divide both sides by ", ratioTerm(rt::shownDouble(exactSum)));
        out.blank();
        numbers(d6(x), [&](int i) { return d6(mpq_class(rt::shortestDecimal(p.terms[i]) * x)); });
    } else {
        double product = p.terms[0];
        for (int i = 1; i < n; ++i) product = rt::mul(product, p.terms[i]);
        const double base = rt::div(double(v), product);
        // Only the real root of a non-negative base is taken, whatever the degree.
        const double x = n == 2 ? rt::sqrt(base) : rt::pow(base, 1.0 / n);
        QStringList xs;
        for (int i = 0; i < n; ++i) xs << QStringLiteral("X");
        const QString power = QString::number(n);
        out.line(" ", joined(p.terms, QStringLiteral("X"), QStringLiteral(" * ")), " = ", v, "   :setup equation");
        out.line(" (", joined(p.terms, {}, QStringLiteral(" * ")), ") * (", xs.join(QStringLiteral(" * ")), ") = ", v,
                 "   :rearrange");
        out.line(" ", ratioTerm(product), " * X^", power, " = ", v, "   :combine");
        out.line(" X^", power, " = ", d6(base), "   :divide both sides by ", ratioTerm(product));
        if (n == 2)
            out.line(" sqrt(X^2) = sqrt(", d6(base), ")   :take square root of both sides");
        else
            out.line(" (X^", power, ")^(1/", power, ") = (", d6(base), ")^(1/", power, ")   :take ",
                     n == 3 ? "cube" : "fourth", " root of both sides");
        out.line(" X = ", d6(x));
        out.blank();
        numbers(d6(x), [&](int i) { return d6(rt::mul(p.terms[i], x)); });
    }
    return out.text(true);
}

} // namespace word
