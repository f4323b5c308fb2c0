// The sentences of the trigonometric-functions tool for angles, ratios and zero.
#include "kit/Checks.h"
#include "kit/TextSigns.h"
#include "platform/RuntimeError.h"
#include "tools/triangles_geometry/Dms.h"
#include "tools/triangles_geometry/TrigFunctions.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace sct;

namespace {

// "@" stands for the degree sign, "|" for a line break in the More Info text.
QString sctText(const char* text)
{
    QString s = QString::fromUtf8(text);
    // "||" therefore gives an empty line between two entries, and the expected texts can be
    // written as plain one-line strings.
    s.replace(u'@', kDegreeSign).replace(u'|', QStringLiteral("\r\n"));
    return s;
}

} // namespace

// 30 is too large to be a sine or cosine, so those two inverse lines shrink to their bare names.
// Every number has an arctangent, so that line is still filled: arctan 30 = 88.0908 degrees. The
// reciprocals follow from the values, as in 1 / 0.5 = 2.
TEST(SCTCalc, AngleOfThirtyDegrees)
{
    const SctResult r = sctCalculate(30);
    EXPECT_EQ(r.radians, "Pi / 6  ( 0.5236 )   Radians");
    EXPECT_EQ(r.values[0], sctText(" The Sine of 30@ = 0.5"));
    EXPECT_EQ(r.values[1], sctText(" The Cosine of 30@ = 0.866"));
    EXPECT_EQ(r.values[2], sctText(" The Tangent of 30@ = 0.5774"));
    EXPECT_EQ(r.values[3], " ArcSine");
    EXPECT_EQ(r.values[4], " ArcCosine");
    EXPECT_EQ(r.values[5], sctText(" The angle who's Tangent is 30 = 88.0908@"));
    EXPECT_EQ(r.moreInfo, sctText("30@||CoSecant (CSC) = 1/SIN = 2||Secant (SEC) = 1/COS = 1.1547||CoTangent (COT) = 1/TAN = 1.7321"));
    EXPECT_TRUE(r.showMore);
    EXPECT_FALSE(r.focusInput);
}

// A nonzero value from -1 to 1, both ends included, is read as a ratio: the inverse lines are
// filled and the three function lines shrink to their names. The radians line still treats it as
// degrees, so 0.5 × π / 180 gives 0.00873. A negative cosine gives an obtuse angle, 180 - 60 = 120
// for -0.5.
TEST(SCTCalc, RatiosGiveTheirAngles)
{
    const struct {
        double x;
        const char *radians, *sine, *cosine, *tangent;
    } cases[] = {
        {0.5, "0.00873   Radians", " The angle who's Sine is 0.5 = 30@", " The angle who's Cosine is 0.5 = 60@",
         " The angle who's Tangent is 0.5 = 26.5651@"},
        {-0.5, "-0.00873   Radians", " The angle who's Sine is -0.5 = -30@", " The angle who's Cosine is -0.5 = 120@",
         " The angle who's Tangent is -0.5 = -26.5651@"},
        {0.25, "0.00436   Radians", " The angle who's Sine is 0.25 = 14.4775@", " The angle who's Cosine is 0.25 = 75.5225@",
         " The angle who's Tangent is 0.25 = 14.0362@"},
        {1, "0.01745   Radians", " The angle who's Sine is 1 = 90@", " The angle who's Cosine is 1 = 0@",
         " The angle who's Tangent is 1 = 45@"},
        {-1, "-0.01745   Radians", " The angle who's Sine is -1 = -90@", " The angle who's Cosine is -1 = 180@",
         " The angle who's Tangent is -1 = -45@"},
    };
    for (const auto& c : cases) {
        const SctResult r = sctCalculate(c.x);
        EXPECT_EQ(r.radians, c.radians) << c.x;
        EXPECT_EQ(r.values[0], " Sine") << c.x;
        EXPECT_EQ(r.values[1], " Cosine") << c.x;
        EXPECT_EQ(r.values[2], " Tangent") << c.x;
        EXPECT_EQ(r.values[3], sctText(c.sine)) << c.x;
        EXPECT_EQ(r.values[4], sctText(c.cosine)) << c.x;
        EXPECT_EQ(r.values[5], sctText(c.tangent)) << c.x;
        // For a ratio the additional text stops after its first line, which is why showMore is
        // false and the focus goes back to the input.
        EXPECT_EQ(r.moreInfo, sctText("@||").prepend(QString::number(c.x))) << c.x;
        EXPECT_FALSE(r.showMore) << c.x;
        EXPECT_TRUE(r.focusInput) << c.x;
    }
}

// Zero is both an angle and a ratio, so all six lines are filled. Cosecant and cotangent would
// divide by a zero sine or tangent and are given as "Undefined".
TEST(SCTCalc, ZeroHasFixedSentences)
{
    const SctResult r = sctCalculate(0);
    EXPECT_EQ(r.radians, "0   Radians");
    const char* expected[] = {" The Sine of 0@ = 0", " The Cosine of 0@ = 1", " The Tangent of 0@ = 0",
                              " The angle who's Sine is 0 = 0@", " The angle who's Cosine is 0 = 90@",
                              " The angle who's Tangent is 0 = 0@"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.values[i], sctText(expected[i]));
    EXPECT_EQ(r.moreInfo, sctText("0@||CoSecant (CSC) = 1/SIN = Undefined||Secant (SEC) = 1/COS = 1||"
                            "CoTangent (COT) = 1/TAN = Undefined"));
    EXPECT_TRUE(r.showMore);
}

// Angles close to 90 must still give a finite tangent, so 89.5 and 90.5 sit on either side of it
// with opposite signs. Where the tangent is infinite, the additional text ends after the secant
// and has no cotangent entry. Even multiples such as 180 give a tangent of 0 and an undefined
// cotangent.
TEST(SCTCalc, TangentIsInfiniteOnlyAtOddMultiplesOfNinety)
{
    const QString infinite = sctText(" The Tangent of any multiple of 90@ approaches infinity");
    const struct {
        double x;
        const char* tangent;  // null: the infinity sentence
        const char* moreInfo;
    } cases[] = {
        {90, nullptr, "90@||CoSecant (CSC) = 1/SIN = 1||Secant (SEC) = 1/COS = Undefined||"},
        {270, nullptr, "270@||CoSecant (CSC) = 1/SIN = -1||Secant (SEC) = 1/COS = Undefined||"},
        {-90, nullptr, "-90@||CoSecant (CSC) = 1/SIN = -1||Secant (SEC) = 1/COS = Undefined||"},
        {450, nullptr, "450@ = 90@||CoSecant (CSC) = 1/SIN = 1||Secant (SEC) = 1/COS = Undefined||"},
        {180, " The Tangent of 180@ = 0",
         "180@||CoSecant (CSC) = 1/SIN = Undefined||Secant (SEC) = 1/COS = -1||CoTangent (COT) = 1/TAN = Undefined"},
        {360, " The Tangent of 360@ = 0",
         "360@||CoSecant (CSC) = 1/SIN = Undefined||Secant (SEC) = 1/COS = 1||CoTangent (COT) = 1/TAN = Undefined"},
        {-540, " The Tangent of -540@ = 0",
         "-540@ = -180@||CoSecant (CSC) = 1/SIN = Undefined||Secant (SEC) = 1/COS = -1||CoTangent (COT) = 1/TAN = Undefined"},
        {89.5, " The Tangent of 89.5@ = 114.5887",
         "89.5@||CoSecant (CSC) = 1/SIN = 1||Secant (SEC) = 1/COS = 114.593||CoTangent (COT) = 1/TAN = 0.0087"},
        {90.5, " The Tangent of 90.5@ = -114.5887",
         "90.5@||CoSecant (CSC) = 1/SIN = 1||Secant (SEC) = 1/COS = -114.593||CoTangent (COT) = 1/TAN = -0.0087"},
        {89.4, " The Tangent of 89.4@ = 95.4895",
         "89.4@||CoSecant (CSC) = 1/SIN = 1.0001||Secant (SEC) = 1/COS = 95.4947||CoTangent (COT) = 1/TAN = 0.0105"},
    };
    for (const auto& c : cases) {
        const SctResult r = sctCalculate(c.x);
        EXPECT_EQ(r.values[2], c.tangent ? sctText(c.tangent) : infinite) << c.x;
        EXPECT_EQ(r.moreInfo, sctText(c.moreInfo)) << c.x;
        EXPECT_TRUE(r.showMore) << c.x;
    }
    // Sine and cosine of the straight angle show 0, not a tiny remainder or "-0".
    EXPECT_EQ(sctCalculate(180).values[0], sctText(" The Sine of 180@ = 0"));
    EXPECT_EQ(sctCalculate(360).values[0], sctText(" The Sine of 360@ = 0"));
    EXPECT_EQ(sctCalculate(90).values[1], sctText(" The Cosine of 90@ = 0"));
}

// Whole turns are taken off towards zero, so the remainder keeps the sign of the angle: 1000 - 720
// = 280 and -1000 + 720 = -280. Exact multiples of 360 are shown without a second angle. Fractions
// are rounded to three places, 2.12345 to 2.123.
TEST(SCTCalc, FirstLineNamesTheCoterminalAngle)
{
    const struct {
        double x;
        const char* line;
    } cases[] = {
        {400, "400@ = 40@"},      {-400, "-400@ = -40@"},  {-740, "-740@ = -20@"}, {-1000, "-1000@ = -280@"},
        {1000, "1000@ = 280@"},   {720, "720@"},           {-720, "-720@"},        {360, "360@"},
        {-360, "-360@"},          {1080, "1080@"},         {2.12345, "2.123@"},    {400.1, "400.1@ = 40.1@"},
    };
    for (const auto& c : cases) EXPECT_EQ(sctFirstLine(c.x), sctText(c.line) + sctText("||")) << c.x;
}

// Special angles from 45 up to a full turn are shown as fractions of Pi, as 330 / 180 = 11 / 6.
// The same form is not used for 10, for the negative -30 or for 390, which is 30 past a full turn;
// these show just the number.
TEST(SCTCalc, SpecialAnglesInRadians)
{
    EXPECT_EQ(sctRadians(10), "0.17453   Radians");
    EXPECT_EQ(sctRadians(45), "Pi / 4  ( 0.7854 )   Radians");
    EXPECT_EQ(sctRadians(180), "Pi  ( 3.14159 )   Radians");
    EXPECT_EQ(sctRadians(330), "11 Pi / 6  ( 5.75959 )   Radians");
    EXPECT_EQ(sctRadians(360), "2 Pi  ( 6.28319 )   Radians");
    EXPECT_EQ(sctRadians(-30), "-0.5236   Radians");
    EXPECT_EQ(sctRadians(390), "6.80678   Radians");
}

// The limit applies after rounding: 2147483647.4 goes down to 2147483647 and passes, while
// 2147483647.5 goes to the even 2147483648 and is refused. On the negative side -2147483647 is
// accepted and -2147483648 is refused, so the accepted range is the same both ways.
TEST(SCTCalc, AnglesBeyondTheThirtyTwoBitRangeAreRefused)
{
    // The whole number of degrees must fit a 32-bit integer; halves go to the even neighbour.
    const struct {
        double x;
        bool refused;
    } cases[] = {
        {1e308, true},          {1e20, true},          {1e10, true},         {-3e9, true},
        {2147483648, true},     {-2147483648, true},   {2147483647.5, true}, {2147483647, false},
        {-2147483647, false},   {2147483647.4, false}, {-2147483646.5, false}, {1e9, false},
    };
    for (const auto& c : cases) {
        // errorOf gives 0 when nothing is raised, so one comparison serves both the refused and
        // the accepted values.
        EXPECT_EQ(kit::errorOf([&] { sctCalculate(c.x); }), c.refused ? rt::ErrOverflow : 0) << c.x;
        // Calculates again only for accepted values, because outside errorOf a refused one would
        // raise its error straight into the test.
        if (!c.refused) {
            EXPECT_FALSE(sctCalculate(c.x).values[0].isEmpty()) << c.x;
        }
    }
}
