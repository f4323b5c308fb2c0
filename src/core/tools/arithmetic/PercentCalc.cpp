#include "tools/arithmetic/PercentCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

namespace arith {

namespace {

const char* const kLetters[] = {"P", "W", "C", "I"};
const char* const kNeedBoth[] = {"Must have a value for Whole and Percent", "Must have a value for Part and Percent",
                                 "Must have a value for Part and Whole", "Must have a value for both numbers"};

PercentResult refuse(const QString& message, int focus)
{
    PercentResult r;
    r.message = message;
    r.focus = focus;
    return r;
}

} // namespace

QString percentLetter(int kind) { return QString::fromLatin1(kLetters[kind]); }

int percentKind(const QString& letter)
{
    for (int k = 0; k < 4; ++k)
        if (letter == QLatin1String(kLetters[k])) return k;
    return -1;
}

PercentResult solvePercent(int kind, const QString& first, const QString& second, bool currency)
{
    if (first.isEmpty() || second.isEmpty()) return refuse(QString::fromLatin1(kNeedBoth[kind]), -1);
    const double a = rt::toDouble(first);
    const double b = rt::toDouble(second);
    double x = 0;
    switch (kind) {
    case PercentPart:
        x = rt::mul(b, rt::div(a, 100));
        break;
    case PercentWhole: {
        const double p = rt::div(b, 100);
        if (p == 0) return refuse(QStringLiteral("Percentage can't equal zero"), 3);
        x = rt::div(a, p);
        break;
    }
    case PercentOf:
        if (b == 0) return refuse(QStringLiteral("Whole can't equal zero"), 5);
        x = rt::mul(rt::div(a, b), 100);
        break;
    default:
        if (a == 0) return refuse(QStringLiteral("'From' value can't equal zero"), 6);
        x = rt::mul(rt::div(rt::sub(b, a), a), 100);
        break;
    }
    PercentResult r;
    if (kind == PercentOf || kind == PercentChange)
        r.answer = rt::str(rt::round(x, 2)) + QStringLiteral(" %");
    else
        r.answer = currency ? rt::format(x, QStringLiteral("Currency")) : rt::str(rt::round(x, 3));
    return r;
}

} // namespace arith
