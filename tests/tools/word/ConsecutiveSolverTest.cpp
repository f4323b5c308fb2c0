// Consecutive integers: the worked steps of sums and products, the answers without a solution,
// and the answers of the mended faults (a product of 0, values whose search overflowed 32 bits).
#include "WordTestSupport.h"
#include "kit/Checks.h"
#include "tools/word/WordProblems.h"

#include <gtest/gtest.h>

using word::Consecutive;
using word::ConsecutiveProblem;
using wordtest::linesOf;

namespace {

// The two flags stand side by side and are easy to swap: the first chooses a product over a sum,
// the second the "Pos" search over the "Neg" one. In the answers below, "Pos" finds first numbers
// of 0 or more and "Neg" those of 0 or less.
ConsecutiveProblem problem(int count, Consecutive type, bool product, bool positive, int32_t value)
{
    return {count, type, product, positive, value};
}

// The layout is one "Let" line for each number, a blank, the working, a blank and one closing line
// for each number. Here 2X + 1 = 15 leads to 2X = 14 and X = 7, and 7 + 8 = 15.
TEST(ConsecutiveSteps, SumOfTwoIntegers)
{
    EXPECT_EQ(linesOf(word::solveConsecutive(problem(2, Consecutive::Integers, false, true, 15))),
              (QStringList{" Let X  =  1st number", " Let X + 1  =  2nd number", "",
                           " X + (X + 1)  =  15     :Sum", " 2X + 1  =  15     :Combine terms",
                           " 2X + 1 - 1  =  15 - 1     :Subtract 1 from both sides", " 2X  =  14",
                           " 2X / 2  =  14 / 2     :Divide both sides by 2", " X  =  7", "",
                           " 1st number  =  (X)  =  7", " 2nd number  =  (X + 1)  =  8"}));
}

// The constant is the sum of the offsets, 0 + 2 + 4 + 6 + 8 = 20, so 5X = 60 - 20 = 40 and X = 8.
TEST(ConsecutiveSteps, SumOfFiveEvenIntegers)
{
    // Four and five numbers have a single blank before "=" in the sum line.
    EXPECT_EQ(linesOf(word::solveConsecutive(problem(5, Consecutive::Even, false, true, 60))),
              (QStringList{" Let X  =  1st number", " Let X + 2  =  2nd number", " Let X + 4  =  3rd number",
                           " Let X + 6  =  4th number", " Let X + 8  =  5th number", "",
                           " X + (X + 2) + (X + 4) + (X + 6) + (X + 8) =  60     :Sum",
                           " 5X + 20  =  60     :Combine terms",
                           " 5X + 20 - 20  =  60 - 20     :Subtract 20 from both sides", " 5X  =  40",
                           " 5X / 5  =  40 / 5     :Divide both sides by 5", " X  =  8", "",
                           " 1st number  =  (X)  =  8", " 2nd number  =  (X + 2)  =  10",
                           " 3rd number  =  (X + 4)  =  12", " 4th number  =  (X + 6)  =  14",
                           " 5th number  =  (X + 8)  =  16"}));
}

// The sum, combine and subtract lines of the other counts and steps.
TEST(ConsecutiveSteps, SumLinesOfEachCode)
{
    struct Case {
        ConsecutiveProblem p;
        QStringList lines;  // from the sum line to the subtract line
    };
    // Odd and even numbers use the same step of 2, so their equations have the same form and
    // parity matters just for accepting the answer. A negative value keeps its sign in the
    // subtract line: "-12 - 12".
    const Case cases[] = {
        {problem(3, Consecutive::Integers, false, true, 12),
         {" X + (X + 1) + (X + 2)  =  12     :Sum", " 3X + 3  =  12     :Combine terms",
          " 3X + 3 - 3  =  12 - 3     :Subtract 3 from both sides"}},
        {problem(3, Consecutive::Odd, false, true, 15),
         {" X + (X + 2) + (X + 4)  =  15     :Sum", " 3X + 6  =  15     :Combine terms",
          " 3X + 6 - 6  =  15 - 6     :Subtract 6 from both sides"}},
        {problem(4, Consecutive::Integers, false, true, 10),
         {" X + (X + 1) + (X + 2) + (X + 3) =  10     :Sum", " 4X + 6  =  10     :Combine terms",
          " 4X + 6 - 6  =  10 - 6     :Subtract 6 from both sides"}},
        {problem(4, Consecutive::Even, false, false, -12),
         {" X + (X + 2) + (X + 4) + (X + 6) =  -12     :Sum", " 4X + 12  =  -12     :Combine terms",
          " 4X + 12 - 12  =  -12 - 12     :Subtract 12 from both sides"}},
        {problem(5, Consecutive::Integers, false, true, 15),
         {" X + (X + 1) + (X + 2) + (X + 3) + (X + 4) =  15     :Sum", " 5X + 10  =  15     :Combine terms",
          " 5X + 10 - 10  =  15 - 10     :Subtract 10 from both sides"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.first().toStdString());
        const QStringList out = linesOf(word::solveConsecutive(c.p));
        // The "Let" lines fill the indexes 0 to count - 1 and the blank is at count, so the sum
        // line is at count + 1 and the subtract line at count + 3. The size must exceed count + 3
        // for the slice to hold all three lines.
        ASSERT_GT(out.size(), c.p.count + 3);
        EXPECT_EQ(out.mid(c.p.count + 1, 3), c.lines);
    }
}

TEST(ConsecutiveSteps, ProductOfTwoIntegers)
{
    // The root 3 divides X^2 + X - 12 and leaves X + 4, since the second coefficient is 1 + 3. For
    // the "Neg" root -4 it is 1 - 4 = -3, which gives "X + -3".
    EXPECT_EQ(linesOf(word::solveConsecutive(problem(2, Consecutive::Integers, true, true, 12))),
              (QStringList{" Let X  =  1st number", " Let X + 1  =  2nd number", "",
                           " (X) * (X + 1)  =  12     :Product", " X^2 + X  =  12     :Distribute",
                           " X^2 + X - 12  =  0     :Subtract 12 from both sides",
                           " (X - 3) * (X + 4)  =  0     :Factors to", " X - 3  =  0     :Set proper term = 0",
                           " X  =  3     :Solve for X", "", " 1st number  =  (X)  =  3",
                           " 2nd number  =  (X + 1)  =  4"}));
    // With "Neg" the quotient is negative and written after the plus.
    const QStringList neg = linesOf(word::solveConsecutive(problem(2, Consecutive::Integers, true, false, 12)));
    // Two "Let" lines, a blank, six steps, a blank and two closing lines make 12. The fixed
    // indexes below rely on that layout.
    ASSERT_EQ(neg.size(), 12);
    EXPECT_EQ(neg[6], " (X + 4) * (X + -3)  =  0     :Factors to");
    EXPECT_EQ(neg[7], " X + 4  =  0     :Set proper term = 0");
    EXPECT_EQ(neg[8], " X  =  -4     :Solve for X");
    EXPECT_EQ(neg[10], " 1st number  =  (X)  =  -4");
    EXPECT_EQ(neg[11], " 2nd number  =  (X + 1)  =  -3");
}

TEST(ConsecutiveSteps, ProductOfThreeOddIntegers)
{
    // X(X + 2)(X + 4) expands to X^3 + 6X^2 + 8X. Because the value is negative, 105 is added to
    // both sides. Dividing by the root -7 gives 1, then 6 - 7 = -1, then 8 + 7 = 15, and the
    // remainder 105 - 105 = 0 confirms the root.
    EXPECT_EQ(linesOf(word::solveConsecutive(problem(3, Consecutive::Odd, true, false, -105))),
              (QStringList{" Let X  =  1st number", " Let X + 2  =  2nd number", " Let X + 4  =  3rd number", "",
                           " (X) * (X + 2) * (X + 4) =  -105     :Product",
                           " X^3 + 6X^2 + 8X =  -105     :Distribute",
                           " X^3 + 6X^2 + 8X + 105  =  0     :Add 105 to both sides",
                           " (X + 7) * (X^2 + -1X + 15)  =  0     :Factors to",
                           " X + 7  =  0     :Set proper term = 0", " X  =  -7     :Solve for X", "",
                           " 1st number  =  (X)  =  -7", " 2nd number  =  (X + 2)  =  -5",
                           " 3rd number  =  (X + 4)  =  -3"}));
}

// The factor line of the longer products: the quotient's coefficients from synthetic division.
TEST(ConsecutiveSteps, FactorLinesOfFourAndFiveNumbers)
{
    struct Case {
        ConsecutiveProblem p;
        const char* distribute;
        const char* factor;
    };
    // For 120 the root is 2, and each coefficient is the one above plus 2 times the previous
    // result: 1, 6 + 2 = 8, 11 + 16 = 27, 6 + 54 = 60. The remainder is -120 + 120 = 0. A root of
    // 0 leaves the coefficients unchanged, as the first case shows.
    const Case cases[] = {
        {problem(4, Consecutive::Integers, true, true, 0), " X^4 + 6X^3 + 11X^2 + 6X =  0     :Distribute",
         " (X - 0) * (X^3 + 6X^2 + 11X + 6)  =  0     :Factors to"},
        {problem(4, Consecutive::Integers, true, true, 120), " X^4 + 6X^3 + 11X^2 + 6X =  120     :Distribute",
         " (X - 2) * (X^3 + 8X^2 + 27X + 60)  =  0     :Factors to"},
        {problem(4, Consecutive::Even, true, true, 384), " X^4 + 12X^3 + 44X^2 + 48X =  384     :Distribute",
         " (X - 2) * (X^3 + 14X^2 + 72X + 192)  =  0     :Factors to"},
        {problem(5, Consecutive::Integers, true, true, 720),
         " X^5 + 10X^4 + 35X^3 + 50X^2 + 24X =  720     :Distribute",
         " (X - 2) * (X^4 + 12X^3 + 59X^2 + 168X + 360)  =  0     :Factors to"},
        {problem(5, Consecutive::Odd, true, true, 945),
         " X^5 + 20X^4 + 140X^3 + 400X^2 + 384X =  945     :Distribute",
         " (X - 1) * (X^4 + 21X^3 + 161X^2 + 561X + 945)  =  0     :Factors to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        const QStringList out = linesOf(word::solveConsecutive(c.p));
        // The product line is at count + 1, followed by the distributed form, the move to one side
        // and the factors. The factor line at count + 4 is the last one read, so the size must be
        // greater than that.
        ASSERT_GT(out.size(), c.p.count + 5);
        EXPECT_EQ(out[c.p.count + 2], c.distribute);
        EXPECT_EQ(out[c.p.count + 4], c.factor);
    }
}

// The numbers found (the closing lines) or the no-solution text.
struct Answer {
    // p holds the complete input of the solver, so one case can be understood and run without the
    // others.
    ConsecutiveProblem p;
    QStringList numbers;  // empty: no solution
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Answer. A failing case then prints briefly, for example "2OP Pos 8" for two odd numbers with the
// product 8.
void PrintTo(const Answer& a, std::ostream* out)
{
    *out << a.p.count << (a.p.type == Consecutive::Integers ? "I" : a.p.type == Consecutive::Odd ? "O" : "E")
         << (a.p.product ? "P" : "S") << (a.p.positive ? " Pos " : " Neg ") << a.p.value;
}

// One parameterised test serves both groups of cases, the worked ones and the ones at the edges of
// 32 bits. At the edge, 46340 x 46341 = 2147441940 still fits, while 46341 x 46342 is already
// beyond 2147483647.
class ConsecutiveAnswers : public testing::TestWithParam<Answer> {};

TEST_P(ConsecutiveAnswers, FindTheFirstNumberInTheRange)
{
    const Answer& a = GetParam();
    const QString out = word::solveConsecutive(a.p);
    if (a.numbers.isEmpty()) {
        // The no-solution text has to be the whole output: no "Let" lines or partial steps may
        // come before it.
        EXPECT_EQ(out, word::kNoSolution);
        return;
    }
    QStringList found;
    // The closing lines are the last count lines, and the number follows the last "  =  " of each:
    // " 2nd number  =  (X + 1)  =  8" gives "8". This depends on the text having no line break
    // after its final line.
    for (const QString& line : linesOf(out).mid(linesOf(out).size() - a.p.count)) found << line.section("  =  ", -1);
    EXPECT_EQ(found, a.numbers);
    EXPECT_FALSE(kit::looksBroken(out)) << out.toStdString();
}

// Three even numbers with the sum 24 give 3X + 6 = 24 and X = 6. Five integers with the sum 5 give
// 5X + 10 = 5 and X = -1, which "Pos" rejects and "Neg" accepts. The product 7 falls between 1 x 2
// x 3 = 6 and 2 x 3 x 4 = 24, so it has no answer.
INSTANTIATE_TEST_SUITE_P(
    Worked, ConsecutiveAnswers,
    testing::Values(
        Answer{problem(3, Consecutive::Even, false, true, 24), {"6", "8", "10"}},
        // The only candidate, 6, is even.
        Answer{problem(3, Consecutive::Odd, false, true, 24), {}},
        Answer{problem(2, Consecutive::Integers, false, true, -7), {}},
        Answer{problem(2, Consecutive::Integers, false, false, -7), {"-4", "-3"}},
        Answer{problem(5, Consecutive::Integers, false, true, 5), {}},
        Answer{problem(5, Consecutive::Integers, false, false, 5), {"-1", "0", "1", "2", "3"}},
        // The range is 0 .. 0 and the first number would be -1 (or -4).
        Answer{problem(3, Consecutive::Integers, false, true, 0), {}},
        Answer{problem(3, Consecutive::Integers, false, false, 0), {}},
        Answer{problem(5, Consecutive::Even, false, false, 0), {}},
        Answer{problem(2, Consecutive::Odd, false, false, -8), {"-5", "-3"}},
        Answer{problem(2, Consecutive::Integers, true, true, 12), {"3", "4"}},
        Answer{problem(2, Consecutive::Integers, true, false, 12), {"-4", "-3"}},
        Answer{problem(3, Consecutive::Odd, true, false, -105), {"-7", "-5", "-3"}},
        // The first match, 2, is even: no odd answer, although none is looked for further.
        Answer{problem(2, Consecutive::Odd, true, true, 8), {}},
        Answer{problem(2, Consecutive::Even, true, true, 8), {"2", "4"}},
        Answer{problem(4, Consecutive::Integers, true, true, 0), {"0", "1", "2", "3"}},
        Answer{problem(3, Consecutive::Integers, true, true, 7), {}}));

// A product or sum of 0 and answers at the ends of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndThirtyTwoBitEdges, ConsecutiveAnswers,
    testing::Values(
        // A product of 0 has the first number 0; its quotient comes from synthetic division.
        Answer{problem(2, Consecutive::Integers, true, true, 0), {"0", "1"}},
        Answer{problem(3, Consecutive::Integers, true, false, 0), {"0", "1", "2"}},
        // The scan overflowed past the answer or before it from the low end of the range, or
        // walked a billion candidates to reach it.
        Answer{problem(5, Consecutive::Integers, false, true, 2147483647), {}},
        Answer{problem(2, Consecutive::Integers, false, false, -2000000001), {"-1000000001", "-1000000000"}},
        Answer{problem(2, Consecutive::Odd, false, false, -2147483647 - 1), {"-1073741825", "-1073741823"}},
        Answer{problem(2, Consecutive::Integers, false, true, 2147483647), {"1073741823", "1073741824"}},
        Answer{problem(5, Consecutive::Even, true, true, 5592406), {}},
        Answer{problem(5, Consecutive::Even, true, true, 2147483647), {}},
        Answer{problem(2, Consecutive::Integers, true, true, 2147441940), {"46340", "46341"}},
        Answer{problem(2, Consecutive::Integers, true, false, 2147441940), {"-46341", "-46340"}},
        Answer{problem(3, Consecutive::Integers, true, false, -2147483647 - 1), {}}));

TEST(ConsecutiveSteps, ProductOfZeroShowsItsFactors)
{
    // X = 0 solves X(X + 1) = 0, and dividing by it leaves X + 1. The zero is still written out,
    // in the subtract line as well as in the factor.
    const QStringList two = linesOf(word::solveConsecutive(problem(2, Consecutive::Integers, true, true, 0)));
    ASSERT_EQ(two.size(), 12);
    EXPECT_EQ(two[5], " X^2 + X - 0  =  0     :Subtract 0 from both sides");
    EXPECT_EQ(two[6], " (X - 0) * (X + 1)  =  0     :Factors to");
    const QStringList three = linesOf(word::solveConsecutive(problem(3, Consecutive::Even, true, false, 0)));
    ASSERT_EQ(three.size(), 14);
    // With "Neg" the zero root is written "X + 0" instead of "X - 0". The quotient X^2 + 6X + 8 is
    // (X + 2)(X + 4) multiplied out, which shows that the root 0 took away the plain X factor.
    EXPECT_EQ(three[7], " (X + 0) * (X^2 + 6X + 8)  =  0     :Factors to");
}

// The value is the lowest 32-bit integer, written as -2147483647 - 1 because 2147483648 by itself
// does not fit in an int. Subtracting the constant 2 passes that limit, so the steps need a wider
// type although the answer itself fits.
TEST(ConsecutiveSteps, LargeValuesWrittenInFull)
{
    // The step values are whole numbers beyond 32 bits here: V - k = -2147483650.
    const QStringList out =
        linesOf(word::solveConsecutive(problem(2, Consecutive::Odd, false, false, -2147483647 - 1)));
    ASSERT_EQ(out.size(), 12);
    EXPECT_EQ(out[6], " 2X  =  -2147483650");
    // Half of -2147483650 is -1073741825, an odd number as the problem demands. With its successor
    // -1073741823 it adds up to -2147483648.
    EXPECT_EQ(out[8], " X  =  -1073741825");
}

} // namespace
