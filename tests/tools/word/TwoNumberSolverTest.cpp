// Two numbers: the worked steps of the four codes, the answers without a solution, the steps
// without a term in X, a product of 0 and a first candidate whose square overflowed.
#include "WordTestSupport.h"
#include "kit/Checks.h"
#include "tools/word/WordProblems.h"

#include <gtest/gtest.h>

using word::TwoNumberProblem;
using wordtest::linesOf;

namespace {

TwoNumberProblem more(int32_t k, int32_t m, bool product, int32_t v) { return {k, false, m, product, v}; }
TwoNumberProblem less(int32_t k, int32_t m, bool product, int32_t v) { return {k, true, m, product, v}; }

// Every line of the four codes' worked steps.
TEST(TwoNumberSteps, EachCode)
{
    struct Case {
        const char* code;
        TwoNumberProblem p;
        QStringList lines;
    };
    const Case cases[] = {
        {"MoreAndSum", more(4, 3, false, 24),
         {" Let X  =  1st number", " Let 3 X + 4  =  2nd number", "",
          " X + (3 X + 4)  =  24     :Sum", " 4 X + 4  =  24     :Combine terms",
          " 4 X + 4 - 4  =  24 - 4     :Subtract 4 from both sides", " 4 X  =  20",
          " 4 X / 4  =  20 / 4     :Divide both sides by 4", " X  =  5", "", " 1st number  =  5",
          " 2nd number  =  3(5) + 4 = 19"}},
        {"LessAndSum", less(2, 3, false, 18),
         {" Let X  =  1st number", " Let 3 X - 2  =  2nd number", "",
          " X + (3 X - 2)  =  18     :Sum", " 4 X - 2  =  18     :Combine terms",
          " 4 X - 2 + 2  =  18  + 2     :Add 2 to both sides", " 4 X  =  20",
          " 4 X / 4  =  20 / 4     :Divide both sides by 4", " X  =  5", "", " 1st number  =  5",
          " 2nd number  =  3(5) - 2 = 13"}},
        {"MoreAndProductWithANegativeFirstNumber", more(3, 2, true, 20),
         {" Let X  =  1st number", " Let 2 X + 3  =  2nd number", "",
          " X * (2 X + 3)  =  20     :Product", " 2 X^2 + 3X  =  20     :Distribute",
          " 2 X^2 + 3X  -  20 = 0     :Bring 20 over to other side",
          " (X + 4) * (2X - 5) = 0     :Factors to", " X + 4  =  0     :Set proper term = 0",
          " X + 4 - 4  =  0 - 4     :Subtract 4 from both sides", " X  =  -4     :Solve for X", "",
          " 1st number  =  -4", " 2nd number  =  2(-4) + 3 = -5"}},
        {"LessAndProductWithAPositiveFirstNumber", less(1, 2, true, 15),
         {" Let X  =  1st number", " Let 2 X - 1  =  2nd number", "",
          " X * (2 X - 1)  =  15     :Product", " 2 X^2 - 1X  =  15     :Distribute",
          " 2 X^2 - 1X  -  15 = 0     :Bring 15 over to other side",
          " (X - 3) * (2X + 5) = 0     :Factors to", " X - 3  =  0     :Set proper term = 0",
          " X - 3 + 3  =  0 + 3     :Add 3 to both sides", " X  =  3     :Solve for X", "",
          " 1st number  =  3", " 2nd number  =  2(3) - 1 = 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(linesOf(word::solveTwoNumbers(c.p)), c.lines);
    }
}

TEST(TwoNumberSteps, FactorLines)
{
    struct Case {
        TwoNumberProblem p;
        const char* factor;
    };
    const Case cases[] = {
        // A positive quotient with a negative first number.
        {more(7, 2, true, -6), " (X + 2) * (2X + 3) = 0     :Factors to"},
        // A negative quotient with a positive first number keeps its own sign after the plus.
        {less(7, 1, true, -10), " (X - 2) * (1X + -5) = 0     :Factors to"},
        // A product of 0 has the first number 0 and the quotient of synthetic division.
        {more(3, 2, true, 0), " (X - 0) * (2X + 3) = 0     :Factors to"},
        {less(3, 2, true, 0), " (X - 0) * (2X + -3) = 0     :Factors to"},
        // The first candidate's square does not overflow before -225 is reached.
        {more(0, 1, true, 50625), " (X + 225) * (1X - 225) = 0     :Factors to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        const QStringList out = linesOf(word::solveTwoNumbers(c.p));
        ASSERT_EQ(out.size(), 13);
        EXPECT_EQ(out[6], c.factor);
    }
}

struct PairAnswer {
    TwoNumberProblem p;
    const char* first;  // null: no solution
    const char* second;
};

void PrintTo(const PairAnswer& a, std::ostream* out)
{
    *out << (a.p.less ? "L" : "M") << (a.p.product ? "P" : "S") << " k=" << a.p.amount << " M=" << a.p.multiple
         << " V=" << a.p.value;
}

class TwoNumberAnswers : public testing::TestWithParam<PairAnswer> {};

TEST_P(TwoNumberAnswers, TheSmallestWholeFirstNumber)
{
    const PairAnswer& a = GetParam();
    const QString out = word::solveTwoNumbers(a.p);
    if (!a.first) {
        EXPECT_EQ(out, word::kNoSolution);
        return;
    }
    const QStringList lines = linesOf(out);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral(" 1st number  =  ") + a.first);
    EXPECT_EQ(lines.last().section(" = ", -1), a.second);
    EXPECT_FALSE(kit::looksBroken(out)) << out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Worked, TwoNumberAnswers,
    testing::Values(PairAnswer{more(4, 3, false, 24), "5", "19"}, PairAnswer{more(3, 2, true, 20), "-4", "-5"},
                    PairAnswer{more(7, 2, true, -6), "-2", "3"},
                    // The whole solution -8 lies outside -4 .. 4.
                    PairAnswer{more(20, 1, false, 4), nullptr, nullptr},
                    // 2x + 1 = 4 has no whole solution.
                    PairAnswer{more(1, 1, false, 4), nullptr, nullptr},
                    PairAnswer{more(1, 1, true, 7), nullptr, nullptr}, PairAnswer{less(-2, 0, false, 7), "5", "2"},
                    // M = 0 in a product leaves k X = V.
                    PairAnswer{more(3, 0, true, -12), "-4", "3"}, PairAnswer{less(2, 0, true, 7), nullptr, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    ZeroAndThirtyTwoBitEdges, TwoNumberAnswers,
    testing::Values(PairAnswer{more(3, 2, true, 0), "0", "3"}, PairAnswer{more(0, 1, true, 50625), "-225", "-225"},
                    PairAnswer{more(0, 1, true, 2147395600), "-46340", "-46340"},
                    PairAnswer{more(0, 1, true, 2147483647), nullptr, nullptr},
                    PairAnswer{more(0, 2147483647, false, 0), "0", "0"},
                    PairAnswer{less(1, 2147483647, true, -2147483647 - 1), nullptr, nullptr},
                    PairAnswer{more(2147483647, 2147483647, false, -1), "-1", "0"}));

// Without a term in X (a sum with M = -1, a product with M = 0 and k = 0) the steps end in 0 = 0,
// true for every number, or 0 = V - k, true for none; no number is given as the answer.
TEST(TwoNumberSteps, WithoutXEveryNumberOrNone)
{
    const QString none = word::kNoSolution;
    struct Case {
        TwoNumberProblem p;
        QStringList lines;
    };
    const Case cases[] = {
        {more(0, -1, false, 0),
         {" Let X  =  1st number", " Let -1 X + 0  =  2nd number", "", " X + (-1 X + 0)  =  0     :Sum",
          " 0 X + 0  =  0     :Combine terms", " 0 X + 0 - 0  =  0 - 0     :Subtract 0 from both sides",
          " 0 X  =  0", " 0  =  0     :True for every X", "", " 1st number  =  any number X",
          " 2nd number  =  -1(X) + 0"}},
        {more(4, -1, false, 5),
         {" Let X  =  1st number", " Let -1 X + 4  =  2nd number", "", " X + (-1 X + 4)  =  5     :Sum",
          " 0 X + 4  =  5     :Combine terms", " 0 X + 4 - 4  =  5 - 4     :Subtract 4 from both sides",
          " 0 X  =  1", " 0  =  1     :False for every X", "", none}},
        {less(3, -1, false, -3),
         {" Let X  =  1st number", " Let -1 X - 3  =  2nd number", "", " X + (-1 X - 3)  =  -3     :Sum",
          " 0 X - 3  =  -3     :Combine terms", " 0 X - 3 + 3  =  -3  + 3     :Add 3 to both sides",
          " 0 X  =  0", " 0  =  0     :True for every X", "", " 1st number  =  any number X",
          " 2nd number  =  -1(X) - 3"}},
        {more(0, 0, true, 0),
         {" Let X  =  1st number", " Let 0 X + 0  =  2nd number", "", " X * (0 X + 0)  =  0     :Product",
          " 0 X^2 + 0X  =  0     :Distribute", " 0  =  0     :True for every X", "",
          " 1st number  =  any number X", " 2nd number  =  0(X) + 0"}},
        {less(0, 0, true, 5),
         {" Let X  =  1st number", " Let 0 X - 0  =  2nd number", "", " X * (0 X - 0)  =  5     :Product",
          " 0 X^2 - 0X  =  5     :Distribute", " 0  =  5     :False for every X", "", none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        EXPECT_EQ(linesOf(word::solveTwoNumbers(c.p)), c.lines);
    }
    // At the ends of the 32-bit range the last step keeps its whole values.
    const int32_t lowest = -2147483647 - 1;
    EXPECT_EQ(linesOf(word::solveTwoNumbers(more(lowest, -1, false, lowest))).mid(6, 2),
              QStringList({" 0 X  =  0", " 0  =  0     :True for every X"}));
    EXPECT_EQ(linesOf(word::solveTwoNumbers(more(0, -1, false, lowest))).mid(6, 2),
              QStringList({" 0 X  =  -2147483648", " 0  =  -2147483648     :False for every X"}));
}

TEST(TwoNumberSteps, StepValuesBeyond32Bits)
{
    // M + 1 and V - k no longer overflow: they are written in full.
    const QStringList out = linesOf(word::solveTwoNumbers(more(2147483647, 2147483647, false, -1)));
    ASSERT_EQ(out.size(), 12);
    EXPECT_EQ(out[6], " 2147483648 X  =  -2147483648");
    EXPECT_EQ(out[11], " 2nd number  =  2147483647(-1) + 2147483647 = 0");
}

} // namespace
