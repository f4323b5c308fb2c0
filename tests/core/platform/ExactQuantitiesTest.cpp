// The exact quantities verdicts are made on: typed decimals as the values they spell, ties that
// doubles miss, and roots rounded once.
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberRoutines.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

mpq_class q(const char* text) { return mpq_class(text); }

TEST(ExactQuantities, WholeExactReadsTheTextAsTyped)
{
    EXPECT_EQ(rt::wholeExact(QStringLiteral("  ")), 0);
    EXPECT_EQ(rt::wholeExact(QStringLiteral("0.1")), q("1/10"));
    EXPECT_EQ(rt::wholeExact(QStringLiteral(" -2.5E-3 ")), q("-1/400"));
    for (const char* text : {"1-2", "5E", "NaN", "--5", "."}) {
        SCOPED_TRACE(text);
        try {
            rt::wholeExact(QString::fromLatin1(text));
            ADD_FAILURE() << "read";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrTypeMismatch);
        }
    }
}

TEST(ExactQuantities, ShortestDecimalGivesTheShortDecimalADoubleWasTypedAs)
{
    struct Case { double x; const char* exact; };
    for (const Case c : {Case{0.1, "1/10"}, {-14.7, "-147/10"}, {273.15, "5463/20"}, {1e-5, "1/100000"},
                         {0.0, "0"}, {-0.0, "0"}, {3.0, "3"}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(rt::shortestDecimal(c.x), q(c.exact));
    }
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, 300);
    EXPECT_EQ(rt::shortestDecimal(1e300), mpq_class(power));
    mpq_class subnormal(mpz_class(25), power * 100000000000);
    subnormal.canonicalize();
    EXPECT_EQ(rt::shortestDecimal(2.5e-310), subnormal);
    EXPECT_THROW(rt::shortestDecimal(std::numeric_limits<double>::infinity()), rt::RuntimeError);
}

TEST(ExactQuantities, TiesOfTypedDecimalsAreExactZeros)
{
    // (x − 0.15)²: b² − 4ac is 0, though in doubles it is −3.3E-18.
    EXPECT_EQ(rt::discriminant(q("1"), q("-3/10"), q("9/400")), 0);
    EXPECT_EQ(rt::discriminant(q("1"), q("-7/10"), q("49/400")), 0);
    EXPECT_GT(rt::discriminant(q("1"), q("-3"), q("2")), 0);
    // Proportional decimal rows.
    EXPECT_EQ(rt::determinant({{q("1/10"), q("3/10")}, {q("3/10"), q("9/10")}}), 0);
    EXPECT_EQ(rt::determinant({{q("1/10"), q("1/5"), q("3/10")}, {q("2/5"), q("1/2"), q("3/5")}, {q("7/10"), q("4/5"), q("9/10")}}), 0);
    EXPECT_EQ(rt::determinant({{q("0"), q("1")}, {q("1"), q("0")}}), -1);
    EXPECT_EQ(rt::determinant({{q("2"), q("0"), q("0")}, {q("0"), q("3"), q("0")}, {q("0"), q("0"), q("1/6")}}), 1);
}

TEST(ExactQuantities, NearestSqrtRoundsOnce)
{
    EXPECT_EQ(rt::nearestSqrt(q("9/400")), 0.15);
    EXPECT_EQ(rt::nearestSqrt(0), 0.0);
    EXPECT_EQ(rt::nearestSqrt(2), std::sqrt(2.0));
    EXPECT_EQ(rt::nearestSqrt(q("1/10")), std::sqrt(0.1)); // correctly rounded either way here
    EXPECT_THROW(rt::nearestSqrt(q("-1/10")), rt::RuntimeError);
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 700);
    EXPECT_THROW(rt::nearestSqrt(mpq_class(huge)), rt::RuntimeError);
    EXPECT_EQ(rt::nearestSqrt(mpq_class(mpz_class(1), huge)), 0.0); // √1E-700 lies below every double
}

TEST(ExactQuantities, ShownRoundedDecidesHalvesOnTheExactValue)
{
    // Halves go to the even neighbour as the value is, not as its double happens to lie.
    struct Case { const char* x; int places; double shown; };
    for (const Case c : {Case{"1/2000", 3, 0.0}, {"3/2000", 3, 0.002}, {"-3/2000", 3, -0.002}, {"-1/2000", 3, 0.0},
                         {"10000005/10000000", 6, 1.0}, {"4275/1000", 3, 4.275}, {"2091/2000", 3, 1.046},
                         {"5/2", 0, 2.0}, {"7/2", 0, 4.0}, {"1/3", 5, 0.33333}, {"0", 6, 0.0}}) {
        SCOPED_TRACE(c.x);
        mpq_class x = q(c.x);
        x.canonicalize();
        const double shown = rt::shownRounded(x, c.places);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(std::signbit(shown) && shown == 0);
    }
    // Away from 0, as money is written.
    for (const Case c : {Case{"1/200", 2, 0.01}, {"-1/200", 2, -0.01}, {"1/300", 2, 0.0}, {"5/2", 0, 3.0}, {"-5/2", 0, -3.0},
                         {"7/2", 0, 4.0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(rt::shownRounded(q(c.x), c.places, rt::Halves::AwayFromZero), c.shown);
    }
    // A double is rounded as the decimal it reads as: 8198.8705 is a half, which Round on the
    // double itself (8198.87050000000044...) would round up.
    EXPECT_EQ(rt::shownRounded(8198.8705, 3), 8198.87);
    EXPECT_EQ(rt::shownRounded(-8333.8425, 3), -8333.842);
    EXPECT_EQ(rt::shownRounded(0.0015, 3), 0.002);
    EXPECT_THROW(rt::shownRounded(q("1/2"), -1), rt::RuntimeError);
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
    EXPECT_THROW(rt::shownRounded(mpq_class(huge), 2), rt::RuntimeError);
}

TEST(ExactQuantities, ShownFormatNumDecidesOnTheExactValue)
{
    struct Case { const char* x; int n; const char* text; };
    for (const Case c : {Case{"123456789/1000", 5, "1.23457E+5"}, {"200000", 5, "2.0E+5"}, {"100000", 5, "100000"},
                         {"1/1000", 5, "0.001"}, {"99/100000", 5, "9.9E-4"}, {"0", 5, "0"}, {"1/8", 2, "0.12"},
                         {"-1/2000", 2, "-5.0E-4"}, {"5/2", 0, "2"}, {"1234567", 1, "1.2E+6"}, {"-1/250", 2, "0"},
                         // Halves of the scientific form go away from 0; 9.999995E+5 carries into 1.0E+6.
                         {"1234565", 5, "1.23457E+6"}, {"-1234565/10000000000", 5, "-1.23457E-4"},
                         {"9999995/10", 5, "1.0E+6"}, {"1/100000000000000000000000", 5, "1.0E-23"}}) {
        SCOPED_TRACE(c.x);
        mpq_class x = q(c.x);
        x.canonicalize();
        EXPECT_EQ(rt::shownFormatNum(x, int16_t(c.n)), QString::fromLatin1(c.text));
    }
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
    EXPECT_THROW(rt::shownFormatNum(mpq_class(huge), 5), rt::RuntimeError);
    // A double as the decimal it reads as: 0.0010005 is a half (its double lies above it),
    // 0.001086735 too (its double lies below); away from halves it writes as FormatNum does, down
    // to the smallest subnormal, and -0 writes "0".
    EXPECT_EQ(rt::shownFormatNum(0.0010005, 6), "0.001");
    EXPECT_EQ(rt::shownFormatNum(0.001086735, 8), "0.00108674");
    for (const double x : {4.9406564584124654E-324, 2.5E-310, -123.456789123, 1E300, 0.1, 1.0 / 3})
        EXPECT_EQ(rt::shownFormatNum(x, 6), FormatNum(x, 6)) << x;
    EXPECT_EQ(rt::shownFormatNum(-0.0, 6), "0");
}

TEST(ExactQuantities, ShownTextWritesFifteenDigitsOfTheExactValue)
{
    struct Case { const char* x; const char* text; };
    for (const Case c : {Case{"0", "0"}, {"1/3", "0.333333333333333"}, {"-2/3", "-0.666666666666667"},
                         {"1000055/1000000", "1.000055"}, {"7/200000", "3.5E-05"},
                         {"100000000000000000000/3", "3.33333333333333E+19"},
                         // Its double writes 0.000401227932463715.
                         {"40125/100005500", "0.000401227932463714"},
                         // Halves of the fifteenth digit go to the even neighbour, even where the
                         // fifteenth digit carries into a new power of ten.
                         {"2469135780246850/20000000000000000", "0.123456789012342"},
                         {"2469135780246870/20000000000000000", "0.123456789012344"},
                         {"-2469135780246870/20000000000000000", "-0.123456789012344"},
                         {"1999999999999999/2", "1E+15"}}) {
        SCOPED_TRACE(c.x);
        mpq_class x = q(c.x);
        x.canonicalize();
        EXPECT_EQ(rt::shownText(x), QString::fromLatin1(c.text));
    }
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
    EXPECT_THROW(rt::shownText(mpq_class(huge)), rt::RuntimeError);
    // The largest double's fifteen digits lie above it: it is written, not refused.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(rt::shownText(mpq_class(largest)), rt::str(largest));
}

TEST(ExactQuantities, ShownCurrencyRoundsCentsAwayFromZeroOnTheExactValue)
{
    // 1.005 and 2.675 lie below their halves as doubles; -0.125 is a half too.
    EXPECT_EQ(rt::shownCurrency(q("201/200")), "$1.01");
    EXPECT_EQ(rt::shownCurrency(q("107/40")), "$2.68");
    EXPECT_EQ(rt::shownCurrency(q("-1/8")), "($0.13)");
    EXPECT_EQ(rt::shownCurrency(q("1899/100")), "$18.99");
}

TEST(ExactQuantities, ShownRoundedSqrtDecidesHalvesOnTheSquare)
{
    struct Case { const char* x; int places; double shown; };
    for (const Case c : {Case{"9/400", 1, 0.2}, {"9/40000000000", 5, 0.00002}, {"49/40000000000", 5, 0.00004},
                         {"2", 5, 1.41421}, {"0", 5, 0.0}, {"1/4", 0, 0.0}, {"9/4", 0, 2.0}, {"25/4", 0, 2.0},
                         {"1002001/4", 0, 500.0}, {"1002002/4", 0, 501.0}, {"1002000/4", 0, 500.0}}) {
        SCOPED_TRACE(c.x);
        mpq_class x = q(c.x);
        x.canonicalize();
        EXPECT_EQ(rt::shownRoundedSqrt(x, c.places), c.shown);
    }
    EXPECT_THROW(rt::shownRoundedSqrt(q("-1/100"), 2), rt::RuntimeError);
}

} // namespace
