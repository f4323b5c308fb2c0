/*
 * Answers four percentage questions with exact rationals, so rounding happens once, when the
 * answer is turned into text. A blank box is refused before any text is read as a number, and a
 * zero divisor before the division that would use it. A refusal carries a message and a box to
 * focus; an answer leaves both at their defaults.
 */
#include "tools/arithmetic/PercentCalc.h"

#include "platform/ExactNumber.h"
#include "platform/ExactShown.h"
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
    // kind indexes the message table unchecked, so it must be 0 to 3; the -1 that percentKind
    // gives for an unknown letter must not get here.
    if (first.isEmpty() || second.isEmpty()) return refuse(QString::fromLatin1(kNeedBoth[kind]), -1);
    // The answer is worked out on the decimals typed and rounded as the value it is: 50 % of
    // 0.001 is 0.0005, a half that rounds to 0.
    const mpq_class a = rt::exactNumber(first);
    const mpq_class b = rt::exactNumber(second);
    mpq_class x;
    switch (kind) {
    case PercentPart:
        x = b * a / 100;
        break;
    case PercentWhole:
        if (sgn(b) == 0) return refuse(QStringLiteral("Percentage can't equal zero"), 3);
        // Part 30 at 15 percent: 30 / (15 / 100) = 200.
        x = a / (b / 100);
        break;
    case PercentOf:
        if (sgn(b) == 0) return refuse(QStringLiteral("Whole can't equal zero"), 5);
        x = a / b * 100;
        break;
    default:
        // The divisor here is the first box, hence focus 6 (2 * 3) where the two cases above point
        // at their second box, 2k + 1.
        if (sgn(a) == 0) return refuse(QStringLiteral("'From' value can't equal zero"), 6);
        // From 40 to 50: (50 - 40) / 40 * 100 = 25; a fall gives a negative percent.
        x = (b - a) / a * 100;
        break;
    }
    PercentResult r;
    if (kind == PercentOf || kind == PercentChange)
        r.answer = rt::shownRoundedText(x, 2) + QStringLiteral(" %");
    else if (currency)
        r.answer = rt::shownCurrency(x);
    else
        r.answer = rt::shownRoundedText(x, 3);
    return r;
}

} // namespace arith
