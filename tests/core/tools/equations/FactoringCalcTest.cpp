// The factoring calculations: the binomial cases, the listing of trial combinations and the
// cubic factoring, against the worked examples.
#include "platform/RuntimeError.h"
#include "tools/equations/CubicFactor.h"
#include "tools/equations/TriNomFactor.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace factoring;

namespace {

// Expected opening of the result when c = 0 and b is not 0; the factored form follows it directly,
// so the trailing blank line belongs to the comparison.
const QString kGcmf = QStringLiteral("\r\n\r\n\r\nFactoring out GCMF\r\n\r\n");
const QString kSquares = QStringLiteral("\r\n\r\n\r\nIt IS the difference of two squares\r\n\r\n");
// Unlike the two strings above, this is the whole expected text: nothing is appended when no
// factoring is found.
const QString kNotSquares = QStringLiteral(
    "\r\n\r\nIt IS NOT the difference of two squares.\r\n\r\nTherefore it can not be factored.");

// One polynomial aX^2 + bX + c with b or c zero, and the exact text and colour expected for it.
// The spacing inside the text counts too.
struct BinomialCase {
    double a, b, c;
    QString text;
    uint32_t colour;
};

TEST(TriNomFactor, Binomials)
{
    // With c = 0 a common factor is taken out and a negative a takes the sign with it: 6X^2 + 9X
    // gives 3X(2X + 3), and -X^2 + 5X gives -X(X - 5). With b = 0 the squares route applies, even
    // for {5, 0, 0} where c is zero as well. There the common factor comes out first: -8X^2 + 18
    // is -2(4X^2 - 9), and 4 and 9 are squares. {2, 0, -9} has no such factor and 2 is not a
    // square, so it fails.
    const BinomialCase cases[] = {
        {6, 9, 0, kGcmf + "3X  *  ( 2X + 3 )", kMagenta},
        {-1, 5, 0, kGcmf + "-X  *  ( X - 5 )", kMagenta},
        {1, 5, 0, kGcmf + "X  *  ( X + 5 )", kMagenta},
        {8, 16, 0, kGcmf + "8X  *  ( X + 2 )", kMagenta},
        {-3, -6, 0, kGcmf + "-3X  *  ( X + 2 )", kMagenta},
        {1, -4, 0, kGcmf + "X  *  ( X - 4 )", kMagenta},
        {-1, -4, 0, kGcmf + "-X  *  ( X + 4 )", kMagenta},
        {5, -7, 0, kGcmf + "X  *  ( 5X - 7 )", kMagenta},
        {-5, 7, 0, kGcmf + "-X  *  ( 5X - 7 )", kMagenta},
        {2.5, 1, 0, kGcmf + "X  *  ( 2.5X + 1 )", kMagenta},
        // 2.00011 over the factor 2 is 1.000055, a half of the fifth place: the even 1.00006.
        {2.00011, 4, 0, kGcmf + "2X  *  ( 1.00006X + 2 )", kMagenta},
        {2, 0, -8, kSquares + "2  *  ( X + 2 )  *  ( X - 2 )", kMagenta},
        {4, 0, -9, kSquares + "( 2 X + 3 )  *  ( 2 X - 3 )", kMagenta},
        {-4, 0, 9, kSquares + " -1  *  ( 2 X + 3 )  *  ( 2 X - 3 )", kMagenta},
        {-8, 0, 18, kSquares + "-2  *  ( 2 X + 3 )  *  ( 2 X - 3 )", kMagenta},
        {3, 0, -12, kSquares + "3  *  ( X + 2 )  *  ( X - 2 )", kMagenta},
        {1, 0, -1, kSquares + "( X + 1 )  *  ( X - 1 )", kMagenta},
        {1, 0, 4, kNotSquares, kRed},
        {-1, 0, -4, kNotSquares, kRed},
        {2, 0, -9, kNotSquares, kRed},
        {5, 0, 0, kNotSquares, kRed},
    };
    for (const BinomialCase& c : cases) {
        const FactorText out = factor(c.a, c.b, c.c);
        // The coefficients are streamed because the rows share this line, and a failure would
        // otherwise not tell which row it was.
        EXPECT_EQ(out.text, c.text) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(out.colour, c.colour) << c.a << " " << c.b << " " << c.c;
    }
}

// The lines of a listing, without the header and the verdict.
QStringList trialLines(const QString& text)
{
    // Splitting on the blank line works because the header starts with a single line break and the
    // unfactorable verdict has only a single one inside, so each stays one piece. The text must
    // hold at least two pieces, or removeLast has nothing to remove.
    QStringList lines = text.split(QStringLiteral("\r\n\r\n"));
    lines.removeFirst();  // header
    lines.removeLast();   // verdict
    return lines;
}

TEST(TriNomFactor, ListsEveryTrialWithTheCorrectOnesMarked)
{
    const FactorText out = factor(1, 5, 6);
    EXPECT_EQ(out.colour, kBlue);
    EXPECT_TRUE(out.text.startsWith("\r\nThere are  8   Possible Combinations\r\n\r\n"));
    EXPECT_TRUE(out.text.endsWith("\r\n\r\nIt is factorable. The correct factors are shown above."));
    const QStringList once = {
        "( X  +  1 )  *  ( X  +  6 )",
        "( X  +  6 )  *  ( X  +  1 )",
        "correct --->   ( X  +  2 )  *  ( X  +  3 )   <--- correct",
        "correct --->   ( X  +  3 )  *  ( X  +  2 )   <--- correct",
    };
    // 6 is tried as 1*6, 6*1, 2*3 and 3*2, giving four lines. The leading 1 yields its pair 1*1
    // twice, so the same four lines come again and make up the 8 of the header.
    EXPECT_EQ(trialLines(out.text), once + once);
}

TEST(TriNomFactor, NegativeConstantGivesFourSignedPairsForEachDivisor)
{
    const FactorText out = factor(2, 1, -6);
    EXPECT_TRUE(out.text.startsWith("\r\nThere are  16   Possible Combinations"));
    const QStringList lines = trialLines(out.text);
    // Fatal on purpose: the indexed reads below, up to 15, would run past a shorter list.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[4], "correct --->   ( X  +  2 )  *  ( 2 X  -  3 )   <--- correct");
    EXPECT_EQ(lines[15], "correct --->   ( 2 X  -  3 )  *  ( X  +  2 )   <--- correct");
    EXPECT_EQ(lines[0], "( X  +  1 )  *  ( 2 X  -  6 )");
    // The filter counts lines, not occurrences, so a marked line counts once though it holds the
    // word twice. The factorable verdict also contains the word, which is why it must be stripped
    // first.
    EXPECT_EQ(lines.filter("correct").size(), 2);
}

struct PrefixCase {
    double a, b, c;
    QString firstLine;
};

TEST(TriNomFactor, CommonFactorAndSignGoInFrontOfEveryLine)
{
    // The factor is divided out before the trials: -2X^2 - 6X - 4 becomes X^2 + 3X + 2, whose
    // first trial 1, 2 already fits. For -X^2 + 5X - 6 the trials work on X^2 - 5X + 6, so both
    // signs are minus, and 1 + 6 = 7 leaves the first line unmarked.
    const PrefixCase cases[] = {
        {-2, -6, -4, "correct --->    -2  *  ( X  +  1 )  *  ( X  +  2 )   <--- correct"},
        {4, 8, 4, "correct --->    4  *  ( X  +  1 )  *  ( X  +  1 )   <--- correct"},
        {-1, 5, -6, "-1  *  ( X  -  1 )  *  ( X  -  6 )"},
        {1, -4, 3, "correct --->   ( X  -  1 )  *  ( X  -  3 )   <--- correct"},
        {1, 2, -3, "( X  +  1 )  *  ( X  -  3 )"},
        {1, 2, -1, "( X  +  1 )  *  ( X  -  1 )"},
    };
    for (const PrefixCase& c : cases) {
        const QStringList lines = trialLines(factor(c.a, c.b, c.c).text);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), c.firstLine) << c.a << " " << c.b << " " << c.c;
    }
    // c = -1 gives its pair in all four sign arrangements, twice.
    EXPECT_EQ(trialLines(factor(1, 2, -1).text).size(), 8);
    // Every line of -2x^2 - 6x - 4 is correct: a and c give their pair twice.
    EXPECT_EQ(trialLines(factor(-2, -6, -4).text).filter("<--- correct").size(), 4);
}

TEST(TriNomFactor, NoTrialWithTheMiddleTermIsNotFactorable)
{
    // The constant 1 allows only 1*1, and (X + 1)(X + 1) has the middle term 2X, not X.
    const FactorText out = factor(1, 1, 1);
    EXPECT_EQ(out.colour, kRed);
    EXPECT_TRUE(out.text.endsWith(
        "\r\n\r\nNone of these give the proper middle term.\r\nTherefore it is not factorable."));
    EXPECT_EQ(trialLines(out.text).filter("correct").size(), 0);
}

TEST(TriNomFactor, PrimeTestAndPerfectSquares)
{
    // 1 counts as prime here, against the usual definition; zero and negative numbers do not.
    // 32767 is the largest 16-bit signed value and is 7 * 31 * 151.
    EXPECT_TRUE(AmIPrime(1));
    EXPECT_TRUE(AmIPrime(2));
    EXPECT_TRUE(AmIPrime(32749));
    EXPECT_FALSE(AmIPrime(0));
    EXPECT_FALSE(AmIPrime(-7));
    EXPECT_FALSE(AmIPrime(32767));
    EXPECT_TRUE(isPSq(0));
    EXPECT_TRUE(isPSq(1));
    // The largest root still answered in these tests: the square of 32767 is expected to overflow
    // in the range test below.
    EXPECT_TRUE(isPSq(32766.0 * 32766));
    EXPECT_FALSE(isPSq(2));
    EXPECT_FALSE(isPSq(-4));
}

TEST(TriNomFactor, BeyondTheIntegerRangesRaisesOverflow)
{
    const double cases[][3] = {
        {1, 1, 40000},          // |c| as a 16-bit integer
        {1, 1, -32768},         // made positive
        {40000, 80000, 0},      // the common-factor search starts beyond 16 bits
        {1, 0, -32767.0 * 32767},  // the square test's counter
    };
    for (const auto& c : cases) {
        try {
            // The result is dropped because only the exception matters. If the call returns, the
            // next line records a failure and the loop goes on to the remaining rows.
            factor(c[0], c[1], c[2]);
            ADD_FAILURE() << "no error for " << c[0] << " " << c[1] << " " << c[2];
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrOverflow);
        }
    }
}

struct CubicCase {
    int16_t a, b, c, d;
    QString zeros, factor, info;
};

TEST(CubicFactor, TextsForEachNumberOfZeros)
{
    // Zeros are listed once each in ascending order, so the double zero 1 of X^3 - 3X + 2 appears
    // once and its second factor is left as the quotient 1X - 1. With one zero, the discriminant
    // of the quadratic quotient picks the info text: 6X^2 + X - 1 has D = 1 + 24 = 25, while X^2 +
    // 2X + 4 has 4 - 16 = -12 and no real factors.
    const CubicCase cases[] = {
        {1, -6, 11, -6, "Has 3 integral zeros at X = 1, 2, 3", "( X - 1 ) * ( X - 2 ) * ( X - 3 )", "Factors Completely"},
        {2, -4, -2, 4, "Has 3 integral zeros at X = -1, 1, 2", "2 * ( X + 1 ) * ( X - 1 ) * ( X - 2 )",
         "Factors Completely"},
        {-1, 6, -11, 6, "Has 3 integral zeros at X = 1, 2, 3", "-1 * ( X - 1 ) * ( X - 2 ) * ( X - 3 )",
         "Factors Completely"},
        {-2, 12, -22, 12, "Has 3 integral zeros at X = 1, 2, 3", "-2 * ( X - 1 ) * ( X - 2 ) * ( X - 3 )",
         "Factors Completely"},
        {1, 0, 0, -8, "Has 1 integral zero at X = 2", "( X - 2 ) * ( X^2 + 2X  + 4 )  R 0",
         "Will not factor to real values"},
        {3, 0, 0, -24, "Has 1 integral zero at X = 2", "3 * ( X - 2 ) * ( X^2 + 2X  + 4 )  R 0",
         "Will not factor to real values"},
        {6, -5, -2, 1, "Has 1 integral zero at X = 1", "( X - 1 ) * ( 6X^2 + X  - 1 )  R 0",
         "May still factor to non-integral factors. D = 25"},
        {1, -1, 1, -1, "Has 1 integral zero at X = 1", "( X - 1 ) * ( X^2 + 0X  + 1 )  R 0",
         "Will not factor to real values"},
        {1, 0, -3, 2, "Has 2 integral zeros at X = -2, 1", "( X + 2 ) * ( X - 1 ) * ( 1X - 1 )  R 0",
         "Completely Factored"},
        {2, 3, -8, -12, "Has 2 integral zeros at X = -2, 2", "( X + 2 ) * ( X - 2 ) * ( 2X + 3 )  R 0",
         "Completely Factored"},
        {1, 0, 0, 2, "No Integral Zeros", "May have non-integral factors", "No way to solve without using cubic formula"},
        {5, 0, 0, 10, "No Integral Zeros", "May have non-integral factors", "No way to solve without using cubic formula"},
        // With d = 0 the zeros of the quotient are found too, not only x = 0.
        {1, 0, -1, 0, "Has 3 integral zeros at X = -1, 0, 1", "( X + 1 ) * ( X - 0 ) * ( X - 1 )", "Factors Completely"},
        {1, -1, 0, 0, "Has 2 integral zeros at X = 0, 1", "( X - 0 ) * ( X - 1 ) * ( 1X + 0 )  R 0", "Completely Factored"},
        {1, 0, 1, 0, "Has 1 integral zero at X = 0", "( X - 0 ) * ( X^2 + 0X  + 1 )  R 0",
         "Will not factor to real values"},
        {1, 0, 0, 0, "Has 1 integral zero at X = 0", "( X - 0 ) * ( X^2 + 0X  + 0 )  R 0",
         "May still factor to non-integral factors. D = 0"},
    };
    for (const CubicCase& c : cases) {
        const CubicFactoring out = factorCubic(c.a, c.b, c.c, c.d);
        EXPECT_EQ(out.zeros, c.zeros) << c.a << " " << c.b << " " << c.c << " " << c.d;
        EXPECT_EQ(out.factor, c.factor) << c.a << " " << c.b << " " << c.c << " " << c.d;
        EXPECT_EQ(out.info, c.info) << c.a << " " << c.b << " " << c.c << " " << c.d;
    }
}

TEST(CubicFactor, QuotientOfTheOneZeroCase)
{
    const CubicFactoring out = factorCubic(1, 0, 0, -8);
    ASSERT_EQ(out.zerosFound.size(), 1u);
    // Dividing by X - 2 step by step: 1, then 0 + 1*2 = 2, 0 + 2*2 = 4, and -8 + 4*2 = 0 as the
    // remainder.
    EXPECT_EQ(out.quotient, (std::array<int16_t, 4>{1, 2, 4, 0}));
}

TEST(CubicFactor, SixteenBitOverflowsRaise)
{
    // The limit is 32767: 200 * x passes it once x reaches 164, +32768 has no 16-bit form, and 181
    // * 182 = 32942 is just over, where 181 * 181 = 32761 would still fit.
    const int16_t cases[][4] = {
        {1, 0, 200, 200},      // c * x beyond 16 bits inside the search
        {-32768, 0, 0, 1},     // the magnitude of the leading coefficient
        {181, 0, 0, 182},      // a * d
    };
    for (const auto& c : cases) {
        try {
            factorCubic(c[0], c[1], c[2], c[3]);
            ADD_FAILURE() << "no error for " << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrOverflow);
        }
    }
}

} // namespace
