// The polar curves' own calculations, without a window.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/graphing/PolarCurves.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using polar::Form;

TEST(PolarCurves, StoredFormOtherThanCosIsSine)
{
    struct Case {
        const char* stored;
        Form form;
    } cases[] = {{"SIN", Form::Sin}, {"COS", Form::Cos}, {"cos", Form::Sin}, {"", Form::Sin}, {"TAN", Form::Sin}, {" COS", Form::Sin}};
    for (const auto& c : cases) EXPECT_EQ(polar::formFromSetting(c.stored), c.form) << c.stored;
    EXPECT_EQ(polar::settingText(Form::Sin), "SIN");
    EXPECT_EQ(polar::settingText(Form::Cos), "COS");
    EXPECT_EQ(polar::caption(Form::Sin), "S I N (");
    EXPECT_EQ(polar::caption(Form::Cos), "COS (");
    EXPECT_EQ(polar::toggled(Form::Sin), Form::Cos);
    EXPECT_EQ(polar::toggled(Form::Cos), Form::Sin);
}

double radius(const QVector<double>& row) { return std::hypot(row[0], row[1]); }

TEST(PolarCurves, PointsRunFromOneTo360Degrees)
{
    const auto rose = polar::curve(Form::Sin, 0, 1, 2);
    ASSERT_EQ(rose.size(), polar::kRows);
    for (const auto& row : rose) ASSERT_EQ(row.size(), 2);
    // t = 1 degree first: r = sin 2 degrees along the direction of 1 degree.
    EXPECT_NEAR(rose.front()[0], std::sin(2 * M_PI / 180) * std::cos(M_PI / 180), 1e-6);
    EXPECT_NEAR(rose.front()[1], std::sin(2 * M_PI / 180) * std::sin(M_PI / 180), 1e-6);
    // t = 45 degrees is the tip of a leaf.
    EXPECT_NEAR(rose[44][0], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(rose[44][1], std::sqrt(0.5), 1e-6);
    // t = 360 degrees is last, back at the pole.
    EXPECT_NEAR(radius(rose.back()), 0, 1e-5);

    const auto cardioid = polar::curve(Form::Cos, 1, 1, 1);
    EXPECT_NEAR(cardioid.back()[0], 2, 1e-9);
    EXPECT_NEAR(cardioid[179][0], 0, 1e-9);

    for (double c : {0.0, 1.0, 7.5}) {
        for (const auto& row : polar::curve(Form::Sin, 2, 0, c)) ASSERT_NEAR(radius(row), 2, 1e-12);
    }
}

TEST(PolarCurves, AngleUnitUsesPiToSixDecimals)
{
    // r = sin(180 degrees) is sin(3.141592), not 0, and the point lies just left of the pole.
    const auto grid = polar::curve(Form::Sin, 0, 1, 1);
    EXPECT_NEAR(grid[179][0], -std::sin(3.141592) * 1.0, 1e-15);
    EXPECT_GT(std::fabs(grid[179][0]), 6e-7);
}

TEST(PolarCurves, RangeRoundsHalvesToEven)
{
    struct Case {
        double a, b;
        int bound;
    } cases[] = {
        {0, 1, 2}, {1, 1, 3}, {2, 0, 3}, {0.5, 0.5, 2}, {0.25, 0.25, 1}, {0.1, 0.1, 0},
        {3, 0, 4},   // 4.5 goes to the even 4
        {-2, -3, 8}, // 7.5 goes to the even 8
        {0, -7, 10}, // 10.5 goes to the even 10
    };
    for (const auto& c : cases) {
        const auto r = polar::range(c.a, c.b);
        EXPECT_EQ(r.max, c.bound) << c.a << " " << c.b;
        EXPECT_EQ(r.min, -c.bound) << c.a << " " << c.b;
    }
}

TEST(PolarCurves, OverflowIsRaised)
{
    EXPECT_EQ(kit::errorOf([] { polar::range(30000, 0); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { polar::range(21844, 0); }), 0);
    EXPECT_EQ(kit::errorOf([] { polar::range(21845, 0); }), rt::ErrOverflow); // 32767.5 goes to 32768
    EXPECT_EQ(kit::errorOf([] { polar::curve(Form::Sin, 0, 1, 1e308); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { polar::curve(Form::Cos, 1e308, 1e308, 0); }), rt::ErrOverflow);
}

} // namespace
