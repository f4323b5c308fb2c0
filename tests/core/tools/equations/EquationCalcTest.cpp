// Completing the square and the cubic formula, checked against roots worked out by hand.
#include "platform/RuntimeError.h"
#include "tools/equations/CompleteSquare.h"
#include "tools/equations/CubicCalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using equations::SquareStep;

// The emphasised step that starts with `prefix`, or "" when none does.
QString stepStarting(const equations::SquareDerivation& d, const QString& prefix)
{
    for (const SquareStep& step : d.steps)
        if (step.emphasis && step.text.startsWith(prefix)) return step.text;
    return QString();
}

TEST(CompleteTheSquare, ArrivesAtTheRootsWithTheVerdictsColour)
{
    const struct {
        double a, b, c;
        SquareStep::Colour verdict;
        const char* x1;
        const char* x2;
    } cases[] = {
        {1, -2, -3, SquareStep::Real, "        x1 = 3", "        x2 = -1"},           // (x - 3)(x + 1)
        {2, -4, -6, SquareStep::Real, "        x1 = 3", "        x2 = -1"},           // the same, times 2
        {1, 0, -4, SquareStep::Real, "        x1 = 2", "        x2 = -2"},
        {4, 4, 1, SquareStep::Real, "        x1 = -0.5", "        x2 = -0.5"},       // (2x + 1)^2
        {1, 2, 5, SquareStep::Imaginary, "        x1 = -1 + 2 i", "        x2 = -1 - 2 i"},
        {1, 0, 1, SquareStep::Imaginary, "        x1 = 0 + 1 i", "        x2 = 0 - 1 i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        const auto d = equations::completeTheSquare(c.a, c.b, c.c);
        ASSERT_FALSE(d.error.has_value());
        EXPECT_EQ(stepStarting(d, "        x1 = "), c.x1);
        EXPECT_EQ(stepStarting(d, "        x2 = "), c.x2);
        // Plain up to the verdict, then every step in the verdict's colour.
        const auto verdict = std::find_if(d.steps.begin(), d.steps.end(),
                                          [](const SquareStep& s) { return s.text.contains("therefore roots are"); });
        ASSERT_NE(verdict, d.steps.end());
        EXPECT_TRUE(std::all_of(d.steps.begin(), verdict, [](const SquareStep& s) { return s.colour == SquareStep::Plain; }));
        EXPECT_TRUE(std::all_of(verdict, d.steps.end(), [&](const SquareStep& s) { return s.colour == c.verdict; }));
    }
}

TEST(CompleteTheSquare, AnOverflowEndsTheStepsWithItsError)
{
    const auto d = equations::completeTheSquare(1, 1E200, 1);
    ASSERT_TRUE(d.error.has_value());
    EXPECT_EQ(d.error->number(), rt::ErrOverflow);
    EXPECT_FALSE(d.steps.isEmpty());
    EXPECT_EQ(stepStarting(d, "        x1 = "), "");
}

TEST(CubicRoots, FindsTheRootsOfKnownFactors)
{
    using K = equations::CubicRoots;
    const struct {
        double a, b, c, d;
        K::Kind kind;
        std::array<double, 3> real;  // the real roots, ascending (one or three)
        double re, im;               // the complex pair of OneReal
    } cases[] = {
        {1, -6, 11, -6, K::ThreeReal, {1, 2, 3}, 0, 0},     // (x - 1)(x - 2)(x - 3)
        {2, 0, -2, 0, K::ThreeReal, {-1, 0, 1}, 0, 0},      // 2x (x - 1)(x + 1)
        {1, -6, 12, -8, K::Identical, {2, 2, 2}, 0, 0},     // (x - 2)^3
        {1, 0, 0, -1, K::OneReal, {1, 0, 0}, -0.5, std::sqrt(3.0) / 2},  // x^3 - 1
        {2, 1, 8, 4, K::OneReal, {-0.5, 0, 0}, 0, 2},       // (2x + 1)(x^2 + 4)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
        const K r = equations::cubicRoots(c.a, c.b, c.c, c.d);
        ASSERT_EQ(r.kind, c.kind);
        if (c.kind == K::OneReal) {
            EXPECT_NEAR(r.x1, c.real[0], 1E-9);
            EXPECT_NEAR(r.re, c.re, 1E-9);
            EXPECT_NEAR(r.im, c.im, 1E-9);
            continue;
        }
        std::array<double, 3> found{r.x1, r.x2, r.x3};
        if (c.kind == K::Identical) found = {r.x1, r.x1, r.x1};
        std::sort(found.begin(), found.end());
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(found[i], c.real[i], 1E-9) << i;
    }
}

TEST(CubicRoots, WritesTheKindAndTheRootsToSixPlaces)
{
    const auto texts = equations::cubicTexts(equations::cubicRoots(1, 0, 0, -1));
    EXPECT_EQ(texts.x1, "X(1) =  1");
    EXPECT_EQ(texts.x2, "X(2) =  ( -0.5 + 0.866025 i )");
    EXPECT_EQ(texts.x3, "X(3) =  ( -0.5 - 0.866025 i )");
}

TEST(CubicRoots, AnOverflowingPowerRaisesOverflow)
{
    try {
        equations::cubicRoots(1E-300, 1E300, 0, 0);
        ADD_FAILURE() << "no error raised";
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(error.number(), rt::ErrOverflow);
    }
}

} // namespace
