// Two to four numbers in a given ratio with a given sum or product.
#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "tools/word/WordProblems.h"
#include "tools/word/WordSteps.h"

namespace word {
namespace {

QString ratioTerm(double x) { return rt::str(x); }
// Rounded to 6 places, halves to the even neighbour.
QString d6(double x) { return rt::str(rt::round(x, 6)); }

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

    double x = 0;
    if (!p.product) {
        double sum = p.terms[0];
        for (int i = 1; i < n; ++i) sum = rt::add(sum, p.terms[i]);
        x = rt::div(double(v), sum);
        out.line(" ", joined(p.terms, QStringLiteral("X"), QStringLiteral(" + ")), " = ", v, "   :setup equation");
        out.line(" (", joined(p.terms, {}, QStringLiteral(" + ")), ") * X = ", v, "   :factor out X");
        out.line(" ", ratioTerm(sum), " * X = ", v, "   :combine");
        out.line(" X = ", d6(x), "   :divide both sides by ", ratioTerm(sum));
        out.blank();
    } else {
        double product = p.terms[0];
        for (int i = 1; i < n; ++i) product = rt::mul(product, p.terms[i]);
        const double base = rt::div(double(v), product);
        // Only the real root of a non-negative base is taken, whatever the degree.
        x = n == 2 ? rt::sqrt(base) : rt::pow(base, 1.0 / n);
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
    }
    for (int i = 0; i < n; ++i)
        out.line(" ", ratioTerm(p.terms[i]), "X = ", ordinal(i + 1), " number = (", ratioTerm(p.terms[i]), " * ", d6(x), ")  =  ",
                 d6(rt::mul(p.terms[i], x)));
    return out.text(true);
}

} // namespace word
