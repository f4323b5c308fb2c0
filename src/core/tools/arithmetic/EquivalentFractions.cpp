/*
 * Finds equivalent fractions from the texts of four boxes, in three ways: reducing A/B, bringing
 * it to a given denominator, or dividing a fraction by a factor. Each way checks for blanks before
 * it reads numbers and returns a refusal as a message, while unreadable or out-of-range numbers
 * raise run-time errors. The manual way takes two calls: manualRefusal has to come first, because
 * divideByFactor does not test the denominator itself.
 */
#include "tools/arithmetic/EquivalentFractions.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/WholeNumber.h"
#include "tools/arithmetic/Fractions.h"

#include <numeric>

namespace arith {

namespace {

// A box's whole number (blank is 0); text that is more than a number raises Type mismatch.
int16_t read16(const QString& text) { return rt::toInt16(rt::wholeVal(text)); }

EquivalentResult refuse(const QString& message, bool plain = false)
{
    EquivalentResult r;
    r.message = message;
    r.plainBox = plain;
    return r;
}

// n/d to `places` decimals, a half rounded as the quotient it is (23/320 = 0.071875 is 0.07188).
QString decimalText(int32_t n, int32_t d, int places)
{
    return rt::shownRoundedText(rt::exactQuotient(n, d), places);
}

const QString kNoEquivalent = QStringLiteral("No equivalent fraction possible");

} // namespace

EquivalentResult lowestTerms(const FractionPair& boxes)
{
    if (boxes.a.isEmpty() || boxes.b.isEmpty()) return refuse(QStringLiteral("You need a known fraction to start"));
    int32_t n = read16(boxes.a);
    int32_t d = read16(boxes.b);
    if (d == 0) return refuse(QStringLiteral("Denominator can't be zero"));
    // The call changes n and d in place and returns what it divided out: 6/9 becomes 2/3 with
    // factor 3. The results below therefore all use the reduced pair.
    const int32_t factor = reduce(n, d);
    EquivalentResult r;
    r.c = static_cast<int16_t>(n);
    r.d = static_cast<int16_t>(d);
    if (isMixed(n, d)) r.mixed = mixedText(n, d, 3);
    r.decimal = decimalText(n, d, 8);
    r.factor = QString(QChar(0x00F7)) + QLatin1Char(' ') + QString::number(factor) + QStringLiteral("  -->");
    return r;
}

EquivalentResult toDenominator(const FractionPair& boxes)
{
    if (boxes.a.isEmpty() || boxes.b.isEmpty())
        return refuse(QStringLiteral("You must have both numerator and denominator for known"));
    if (!boxes.c.isEmpty()) return refuse(QStringLiteral("Unknown Numerator must be blank"));
    if (boxes.d.isEmpty()) return refuse(QStringLiteral("Unknown Denominator must not be black"));
    const int16_t typedA = read16(boxes.a);
    const int16_t typedB = read16(boxes.b);
    const int16_t d = read16(boxes.d);
    if (typedB == 0 || d == 0) return refuse(QStringLiteral("Denominator can't be zero"));
    // A/B in lowest terms: 6/9 reaches 4/6 through 2/3.
    const int32_t common = std::gcd(int32_t(typedA), int32_t(typedB));
    // The common divisor is at least 1 because typedB is not 0, so both divisions are exact and
    // defined, even for a numerator of 0.
    const int32_t a = typedA / common;
    const int32_t b = typedB / common;
    EquivalentResult r;
    r.d = d;
    if (b < d) {
        if (d % b != 0) return refuse(kNoEquivalent);
        // The check above makes d / b whole: 6/9 to denominator 12 is 2/3, then 12 / 3 * 2 = 8.
        // The product can still pass 16 bits, as 3/1 to denominator 20000 needs 60000, which
        // raises Overflow.
        r.c = rt::toInt16(rt::mul(rt::div(d, b), a));
    } else {
        // Only lowering (B > D) needs a numerator that a whole factor divides; 1 never is one.
        if (typedA == 1 && b > d) return refuse(QStringLiteral("No equivalent fraction possible with 1 in the numerator"));
        if (b % d != 0) return refuse(kNoEquivalent);
        // Equal denominators come here too, with k = 1: 6/9 to denominator 3 gives 2. As a and b
        // share no factor, a k that divides b can divide a only when it is 1 or -1; 2/3 to
        // denominator 1 has k = 3 and is refused.
        const int32_t k = b / d;
        if (a % k != 0) return refuse(kNoEquivalent);
        r.c = rt::toInt16(rt::div(a, k));
    }
    r.decimal = decimalText(r.c, r.d, 6);
    return r;
}

QString manualRefusal(const FractionPair& boxes)
{
    if (boxes.a.isEmpty() || boxes.b.isEmpty()) return QStringLiteral("You need a known fraction to start");
    // The value is dropped; the read is there so that bad text in A raises its error now, before a
    // factor is asked for.
    read16(boxes.a);
    const QString zero = QStringLiteral("Denominator can't be zero");
    if (read16(boxes.b) == 0) return zero;
    // With C and D both filled, C/D is the fraction divided: its denominator is checked as B's is,
    // before a factor is asked for.
    if (!boxes.c.isEmpty() && !boxes.d.isEmpty() && read16(boxes.d) == 0) return zero;
    return {};
}

EquivalentResult divideByFactor(const FractionPair& boxes, int16_t factor)
{
    // The pair to divide is A/B only when C and D are both blank. With both filled it is C/D, so a
    // result can be divided again; one filled alone is refused.
    const bool known = boxes.c.isEmpty() && boxes.d.isEmpty();
    if (!known && (boxes.c.isEmpty() || boxes.d.isEmpty())) return refuse(QStringLiteral("Num and Denom must be blank"));
    const int16_t n = read16(known ? boxes.a : boxes.c);
    const int16_t d = read16(known ? boxes.b : boxes.d);
    // This must precede the remainders below, since an integer remainder by 0 is undefined.
    if (factor == 0) rt::raise(rt::ErrDivisionByZero);
    if (n % factor != 0 || d % factor != 0) {
        const QString text = known ? QStringLiteral("Both Num and Denom not divisible by ")
                                   : QStringLiteral("Both Num and Demom not divisible by ");
        return refuse(text + QString::number(factor), !known);
    }
    EquivalentResult r;
    // The division is exact after the check above, yet -32768 by -1 gives 32768, which does not
    // fit 16 bits, so the conversion still matters.
    r.d = rt::toInt16(static_cast<double>(d) / factor);
    r.c = rt::toInt16(static_cast<double>(n) / factor);
    r.decimal = decimalText(r.c, r.d, 5);
    return r;
}

} // namespace arith
