// Heights reached under g = 9.8: a speed v in tenths rises h = v² / 2g, a finite decimal when v
// is a multiple of 0.7. Typed as decimals, every tool that meets such a case finds the tie
// (the time v / g, a speed of exactly 0) as the exact values give it.
#include "platform/ExactNumber.h"
#include "platform/NumberRoutines.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/Motion.h"
#include "tools/solvers/Optics.h"

#include <QString>
#include <gmpxx.h>
#include <gtest/gtest.h>

namespace {

// The decimal text of units / 10^places (units >= 0).
QString decimal(long long units, int places)
{
    QString digits = QString::number(units).rightJustified(places + 1, QLatin1Char('0'));
    digits.insert(digits.size() - places, QLatin1Char('.'));
    return digits;
}

// Texts by row, with one row left empty as the unknown.
QStringList rows(int count, std::initializer_list<std::pair<int, QString>> given)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QString();
    for (const auto& [row, text] : given) texts[row] = text;
    return texts;
}

// Whether Calculate gives exactly the double nearest `expected`.
bool gives(const solver::Tool& tool, const char* letter, const QStringList& texts, const mpq_class& expected)
{
    const solver::Outcome o = solver::calculate(tool, QString::fromLatin1(letter), texts);
    return o.kind == solver::Outcome::Answer && o.values[size_t(o.unknown)] == rt::nearestDouble(expected) &&
           o.text == FormatNum(rt::nearestDouble(expected), 5);
}

TEST(ProjectileHeights, TimesAndSpeedsAtTheTopAreExact)
{
    constexpr int kSpeeds = 1000; // v = 0.7 to 700 m/s
    int motionTime = 0, motionSpeed = 0, trajectoryTime = 0, energySpeed = 0, energyStart = 0, energyHeight = 0;
    for (long m = 1; m <= kSpeeds; ++m) {
        const QString v = decimal(7 * m, 1);    // 0.7 m
        const QString h = decimal(25 * m * m, 3); // m² / 40 = v² / 19.6
        const mpq_class time(m, 14);             // v / 9.8
        // Motion rows: Vi, Vf, a, d, t.
        motionTime += !gives(motionTool(), "C", rows(5, {{0, v}, {2, "-9.8"}, {3, h}}), time);
        motionSpeed += !gives(motionTool(), "D", rows(5, {{0, v}, {2, "-9.8"}, {3, h}}), 0);
        // Trajectory rows: Dx, Dy, T, G, Vi, A, Vx, Vy.
        trajectoryTime += !gives(trajectoryTool(), "B", rows(8, {{1, h}, {3, "-9.8"}, {7, v}}), time);
        // Energy rows: E, M, V1, H1, V2, H2.
        energySpeed += !gives(energyTool(), "C", rows(6, {{2, v}, {3, "0"}, {5, h}}), 0);
        energyStart += !gives(energyTool(), "C", rows(6, {{3, "0"}, {4, "0"}, {5, h}}), mpq_class(7 * m, 10));
        energyHeight += !gives(energyTool(), "C", rows(6, {{2, v}, {3, "0"}, {4, "0"}}), mpq_class(m * m, 40));
    }
    EXPECT_EQ(motionTime, 0) << "of " << kSpeeds << " times t from d = Vi t + a t²/2";
    EXPECT_EQ(motionSpeed, 0) << "of " << kSpeeds << " speeds Vf from Vf² = Vi² + 2ad";
    EXPECT_EQ(trajectoryTime, 0) << "of " << kSpeeds << " times T from Dy = Vy T + G T²/2";
    EXPECT_EQ(energySpeed, 0) << "of " << kSpeeds << " speeds V2 at the top";
    EXPECT_EQ(energyStart, 0) << "of " << kSpeeds << " speeds V1 that reach the top";
    EXPECT_EQ(energyHeight, 0) << "of " << kSpeeds << " heights H2 of the top";
}

} // namespace
