// Ratio and mixture problems: the worked steps, the run-time errors the frame reports, the two
// mixture checks, and the mended pounds read back from scientific notation.
#include "WordTestSupport.h"
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/word/WordProblems.h"

#include <gtest/gtest.h>

using wordtest::linesOf;

namespace {

// The terms are taken by value and moved into the problem. They may be fractions or negative,
// while the value they must add or multiply to is a whole number.
word::RatioProblem ratio(std::vector<double> terms, bool product, int32_t value) { return {std::move(terms), product, value}; }

TEST(RatioSteps, SumOfTwo)
{
    // Every line ends with a line break, the last one too.
    EXPECT_EQ(linesOf(word::solveRatio(ratio({2, 3}, false, 20))),
              (QStringList{" Let 2X = 1st number", " Let 3X = 2nd number", "", " 2X + 3X = 20   :setup equation",
                           " (2 + 3) * X = 20   :factor out X", " 5 * X = 20   :combine",
                           " X = 4   :divide both sides by 5", "", " 2X = 1st number = (2 * 4)  =  8",
                           " 3X = 2nd number = (3 * 4)  =  12", ""}));
}

TEST(RatioSteps, ProductOfTwo)
{
    // The terms multiply to 6, so X^2 = 150 / 6 = 25 and X = 5. The numbers 10 and 15 multiply
    // back to 150.
    EXPECT_EQ(linesOf(word::solveRatio(ratio({2, 3}, true, 150))),
              (QStringList{" Let 2X = 1st number", " Let 3X = 2nd number", "", " 2X * 3X = 150   :setup equation",
                           " (2 * 3) * (X * X) = 150   :rearrange", " 6 * X^2 = 150   :combine",
                           " X^2 = 25   :divide both sides by 6", " sqrt(X^2) = sqrt(25)   :take square root of both sides",
                           " X = 5", "", " 2X = 1st number = (2 * 5)  =  10", " 3X = 2nd number = (3 * 5)  =  15", ""}));
}

TEST(RatioSteps, ThreeAndFourTerms)
{
    // Three "Let" lines, a blank, four steps, a blank, three numbers and the empty piece after the
    // final break make 13. The quotient 10 / 3 is shown to six places.
    const QStringList sum = linesOf(word::solveRatio(ratio({1, 1, 1}, false, 10)));
    ASSERT_EQ(sum.size(), 13);
    EXPECT_EQ(sum[4], " 1X + 1X + 1X = 10   :setup equation");
    EXPECT_EQ(sum[5], " (1 + 1 + 1) * X = 10   :factor out X");
    EXPECT_EQ(sum[7], " X = 3.333333   :divide both sides by 3");
    EXPECT_EQ(sum[11], " 1X = 3rd number = (1 * 3.333333)  =  3.333333");
    // 819 x 31097 / 1664 is 15305.5546875, a half at the seventh place: to the even neighbour.
    const QStringList halves = linesOf(word::solveRatio(ratio({131, 819, 714}, false, 31097)));
    ASSERT_EQ(halves.size(), 13);
    // The number is worked out from the unrounded X. Multiplying the displayed 18.688101 by 819
    // would give 15305.554719 instead.
    EXPECT_EQ(halves[10], " 819X = 2nd number = (819 * 18.688101)  =  15305.554688");

    // The terms multiply to 8, so X^3 = 64 / 8 = 8 and X = 2. The numbers are 2, 4 and 8. A
    // product has two more steps than a sum, hence 15 lines instead of 13.
    const QStringList cube = linesOf(word::solveRatio(ratio({1, 2, 4}, true, 64)));
    ASSERT_EQ(cube.size(), 15);
    EXPECT_EQ(cube[4], " 1X * 2X * 4X = 64   :setup equation");
    EXPECT_EQ(cube[5], " (1 * 2 * 4) * (X * X * X) = 64   :rearrange");
    EXPECT_EQ(cube[6], " 8 * X^3 = 64   :combine");
    EXPECT_EQ(cube[7], " X^3 = 8   :divide both sides by 8");
    EXPECT_EQ(cube[8], " (X^3)^(1/3) = (8)^(1/3)   :take cube root of both sides");
    EXPECT_EQ(cube[9], " X = 2");
    EXPECT_EQ(cube[13], " 4X = 3rd number = (4 * 2)  =  8");

    // 1 x 1 x 2 x 0.5 = 1, so X^4 = 16 and X = 2. The fractional term keeps its decimal form, and
    // its number is 0.5 x 2 = 1.
    const QStringList fourth = linesOf(word::solveRatio(ratio({1, 1, 2, 0.5}, true, 16)));
    ASSERT_EQ(fourth.size(), 17);
    EXPECT_EQ(fourth[3], " Let 0.5X = 4th number");
    EXPECT_EQ(fourth[9], " (X^4)^(1/4) = (16)^(1/4)   :take fourth root of both sides");
    EXPECT_EQ(fourth[10], " X = 2");
    EXPECT_EQ(fourth[15], " 0.5X = 4th number = (0.5 * 2)  =  1");
}

// X^2 = 0 / 6 = 0 makes every number 0. With the terms -2 and 3 the division is 0 / -6, which is
// negative zero in floating point and would print with a minus sign if it were formatted directly.
TEST(RatioSteps, ProductOfZeroGivesZeros)
{
    const QStringList out = linesOf(word::solveRatio(ratio({2, 3}, true, 0)));
    ASSERT_EQ(out.size(), 13);
    EXPECT_EQ(out[8], " X = 0");
    EXPECT_EQ(out[11], " 3X = 2nd number = (3 * 0)  =  0");
    // A negative product of terms with the value 0 shows no "-0".
    EXPECT_FALSE(kit::looksBroken(word::solveRatio(ratio({-2, 3}, true, 0))));
}

TEST(RatioSteps, ErrorsTheFrameReports)
{
    struct Case {
        word::RatioProblem p;
        int error;
    };
    // Terms that cancel, 1 + -1, leave a divisor of 0: 5 / 0 is a division by zero, but 0 / 0
    // reports an overflow. For the terms 1, 2 and 4 with the value -8, X^3 would be -8 / 8 = -1,
    // whose root is refused. Two terms of 1e308 add up to more than a double can hold.
    const Case cases[] = {
        {ratio({1, -1}, false, 5), rt::ErrDivisionByZero},
        {ratio({1, -1}, false, 0), rt::ErrOverflow},
        {ratio({2, 0}, true, 6), rt::ErrDivisionByZero},
        // No real root is taken of a negative base, not even the cube root.
        {ratio({1, 2, 4}, true, -8), rt::ErrInvalidCall},
        {ratio({1, 2}, true, -8), rt::ErrInvalidCall},
        {ratio({1e308, 1e308}, false, 5), rt::ErrOverflow},
    };
    for (const Case& c : cases) EXPECT_EQ(kit::errorOf([&] { word::solveRatio(c.p); }), c.error);
}

// The order is the price of A, the price of B, the total pounds and the price of the mixture. All
// four are doubles, so the compiler does not notice a swap.
word::MixtureProblem mixture(double a, double b, double t, double m) { return {a, b, t, m}; }

TEST(MixtureSteps, WholePounds)
{
    // The total cost is 30 x 3 = 90. From 2X + 5(30 - X) = 90 follows -3X = -60, so X = 20 and 10
    // pounds of B remain. The closing line adds the two costs, 40 + 50, to prove the total.
    EXPECT_EQ(linesOf(word::solveMixture(mixture(2, 5, 30, 3))),
              (QStringList{" Let X = lbs of Product A", " Then 30 - X = lbs of Product B", "",
                           " 30 lbs * $3.00 per lb = $90.00   :total cost of mixture",
                           " (X) * 2 + (30 - X) * 5 = 90   :build total cost equation",
                           " 2X + 150 - 5X = 90   :distribute", " -3X + 150 = 90   :combine like terms",
                           " -3X + 150 - 150 = 90 - 150   :subtract 150 from both sides", " -3X = -60",
                           " -3X / -3 = -60 / -3   :divide both sides by -3", " X = 20   :solve for X", "",
                           " X = lbs of Product A = 20", " 30 - X = lbs of Product B = 10", "",
                           " 20 lbs A * $2.00 per lb = $40.00   cost due to Prod A",
                           " 10 lbs B * $5.00 per lb = $50.00   cost due to Prod B", " $40.00 + $50.00 = $90.00"}));
}

// Chosen lines (by index) of the steps of other mixtures.
TEST(MixtureSteps, PoundsAndCosts)
{
    // Each pair holds the index of an output line and its exact text. why names the case in a
    // failure.
    struct Case {
        const char* why;
        word::MixtureProblem p;
        std::vector<std::pair<int, QString>> lines;
    };
    // X is total x (mixture - B) / (A - B), so the first case gives 10 x -2 / -3 = 6.6667. The
    // exact halves are 35.5 x 0.54 / 0.96 = 19.96875, which goes up to 19.9688, and 56.1 x 0.2 /
    // 3.2 = 3.50625, which goes down to 3.5062: both end in an even digit.
    const Case cases[] = {
        {"X to four places", mixture(1, 4, 10, 2),
         {{10, " X = 6.6667   :solve for X"},
          {12, " X = lbs of Product A = 6.6667"},
          {13, " 10 - X = lbs of Product B = 3.3333"},
          {15, " 6.6667 lbs A * $1.00 per lb = $6.67   cost due to Prod A"}}},
        {"large X shown in scientific notation", mixture(1, 3, 300000, 2),
         {{10, " X = 1.5E+5   :solve for X"}, {12, " X = lbs of Product A = 150000"}}},
        // 123456.7 lbs, not the 123460 the scientific text reads back as, so the costs add up.
        {"large X costed in full", mixture(1, 3, 200000, 1.765433),
         {{10, " X = 1.2346E+5   :solve for X"},
          {12, " X = lbs of Product A = 123456.7"},
          {13, " 200000 - X = lbs of Product B = 76543.3"},
          {17, " $123,456.70 + $229,629.90 = $353,086.60"}}},
        {"all of product A", mixture(2, 5, 30, 2),
         {{12, " X = lbs of Product A = 30"},
          {13, " 30 - X = lbs of Product B = 0"},
          {16, " 0 lbs B * $5.00 per lb = $0.00   cost due to Prod B"}}},
        {"none of product A", mixture(2, 5, 30, 5), {{10, " X = 0   :solve for X"}, {12, " X = lbs of Product A = 0"}}},
        // The prices as typed: no binary residue in a difference, and a half at the fifth place of X
        // goes to the even neighbour.
        {"decimal prices", mixture(4.11, 4.97, 192, 4.3),
         {{6, " -0.86X + 954.24 = 825.6   :combine like terms"}, {8, " -0.86X = -128.64"}}},
        {"a half in X", mixture(8.54, 9.5, 35.5, 8.96),
         {{10, " X = 19.9688   :solve for X"}, {12, " X = lbs of Product A = 19.9688"}}},
        {"a half in X, rounded down", mixture(1.76, 4.96, 56.1, 4.76), {{10, " X = 3.5062   :solve for X"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const QString text = word::solveMixture(c.p);
        const QStringList out = linesOf(text);
        // The number of lines does not depend on the values, even when one product needs 0 pounds.
        // That is why fixed indexes can pick the lines: 10 for X, 12 and 13 for the pounds, 15 and
        // 16 for the costs and 17 for their sum.
        ASSERT_EQ(out.size(), 18);
        for (const auto& [index, line] : c.lines) EXPECT_EQ(out[index], line);
        EXPECT_FALSE(kit::looksBroken(text));
    }
}

TEST(MixtureChecks, PricesDifferAndTheMixturePriceLiesBetween)
{
    using word::MixtureCheck;
    struct Case {
        word::MixtureProblem p;
        MixtureCheck check;
    };
    // Equal prices are reported as such even when the mixture costs the same, since X would have
    // the coefficient 0. The limits themselves are allowed and mean one product alone. It makes no
    // difference whether A or B is the dearer one.
    const Case cases[] = {
        {mixture(2, 2, 10, 2), MixtureCheck::SamePrices},   {mixture(2, 5, 10, 5), MixtureCheck::Ok},
        {mixture(2, 5, 10, 2), MixtureCheck::Ok},           {mixture(2, 5, 10, 5.5), MixtureCheck::PriceOutside},
        {mixture(2, 5, 10, 1.5), MixtureCheck::PriceOutside}, {mixture(5, 2, 10, 3), MixtureCheck::Ok},
        {mixture(5, 2, 10, 6), MixtureCheck::PriceOutside},
    };
    for (const Case& c : cases) EXPECT_EQ(word::checkMixture(c.p), c.check);
}

TEST(MixtureSteps, OverflowIsARunTimeError)
{
    // The mixture's cost, 1e308 x 1.5, still fits in a double. The same pounds at B's price of 2
    // would come to 2e308, which does not, so an intermediate step is enough to raise the error.
    EXPECT_EQ(kit::errorOf([] { word::solveMixture(mixture(1, 2, 1e308, 1.5)); }), rt::ErrOverflow);
}

} // namespace
