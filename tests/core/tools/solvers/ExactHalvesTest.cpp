// Solver answers whose exact value is a half of the last place shown: the box rounds that value
// (halves to the even neighbour, as Round does; the scientific form away from 0) and the tooltip
// writes its fifteen digits, never the digits of the nearest double, which lies a little above or
// below the half.
#include "platform/NumberRoutines.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/GasLaws.h"
#include "tools/solvers/HeatCalc.h"
#include "tools/solvers/Ohms.h"
#include "tools/solvers/Optics.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

// The box texts of "symbol=text" words, the unknown left empty.
QStringList halvesTexts(const solver::Tool& tool, const QString& given)
{
    QStringList texts;
    for (size_t i = 0; i < tool.rows.size(); ++i) texts << QString();
    for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        const int row = tool.rowOf(word.left(eq));
        if (row < 0) ADD_FAILURE() << "no row " << word.toStdString();
        else texts[row] = word.mid(eq + 1);
    }
    return texts;
}

// "text | tooltip" of an answer, or the kind of outcome.
std::string halvesShown(const solver::Tool& tool, const char* letter, const QString& given)
{
    const solver::Outcome o = solver::calculate(tool, QString::fromLatin1(letter), halvesTexts(tool, given));
    if (o.kind != solver::Outcome::Answer) return "kind " + std::to_string(int(o.kind));
    return (o.text + QStringLiteral(" | ") + o.tooltip).toStdString();
}

TEST(ExactHalves, NamedCasesRoundTheExactValue)
{
    struct Case {
        const solver::Tool& tool;
        const char* letter;
        const char* given;
        const char* shown;
    };
    const Case cases[] = {
        // V = 2.00011 * 0.5 is 1.000055: its double lies below, Round on the value gives 1.00006.
        {ohmsTool(), "B", "I=2.00011 R=0.5", "1.00006 | 1.000055"},
        // 2.000065 to five places is 2.00006 (the even neighbour); its double lies above.
        {heat::heatTool(), "A", "M1=1 Hfus=2.000065", "2.00006 | 2.000065"},
        // The scientific form rounds halves away from 0.
        {ohmsTool(), "B", "I=0.000001234565 R=1", "1.23457E-6 | 1.234565E-06"},
        {ohmsTool(), "B", "I=-0.000001234565 R=1", "-1.23457E-6 | -1.234565E-06"},
        // Five places without the scientific form: 3.5E-5 goes to the even 4E-05.
        {colligative::colligativeTool(), "A", "Xa=0.000035 Po=1", "4E-05 | 3.5E-05"},
        {colligative::colligativeTool(), "A", "Xa=0.000025 Po=1", "2E-05 | 2.5E-05"},
        // Boyle: 0.00015 * 2.675 / 1.000055 is 0.00040122793246371449..., its double writes ...715.
        {gases::gasesTool(), "A", "V1=1.000055 P2=0.00015 V2=2.675", "4.01228E-4 | 0.000401227932463714"},
        // The speed of light is the whole number 299792458: over 37 m/s it is 8102498.864864864...,
        // whose double writes ...487 to fifteen digits.
        {lightTool(), "B", "Vs=37", "8.1025E+6 | 8102498.86486486"},
        // The largest double: its fifteen digits lie above it and are written all the same.
        {ohmsTool(), "B", "I=1.7976931348623157E308 R=1", "1.79769E+308 | 1.79769313486232E+308"},
        // A root is no half: the double is kept.
        {ohmsTool(), "D", "P=2 R=1", "1.41421 | 1.4142135623731"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(halvesShown(c.tool, c.letter, QString::fromLatin1(c.given)), c.shown) << c.letter << ": " << c.given;
}

// k / 10^places as a decimal text with the trailing zeros dropped ("1.0001", "0.5", "3").
std::string decimalOf(long long k, int places)
{
    long long scale = 1;
    for (int p = 0; p < places; ++p) scale *= 10;
    std::string fraction = std::to_string(k % scale);
    fraction.insert(0, size_t(places) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(k / scale) + (fraction.empty() ? "" : "." + fraction);
}

// V = I * R made a half of the fifth place in several magnitudes, against the text the value
// itself gives: n + 1/2 hundred-thousandths shows the even one of n and n + 1.
TEST(ExactHalves, SweepOfHalvesAgainstTheExactValue)
{
    struct Family {
        const char* r;   // R typed
        long long base;  // I = base + odd * step, in units of 10^-7
        long long step;
        long long vBase; // V = vBase + j + 1/2, in units of 10^-5
    };
    const Family families[] = {{"0.5", 20000, 100, 100},
                               {"0.05", 200000, 1000, 100},
                               {"2.5", 4000, 20, 100},
                               {"0.5", 20000000000, 100, 100000000}};
    int wrong = 0;
    for (const Family& f : families) {
        for (long long j = 0; j < 750; ++j) {
            const std::string i = decimalOf(f.base + (2 * j + 1) * f.step, 7);
            // The value lies halfway between n and n + 1 hundred-thousandths; the even one is shown.
            const long long n = f.vBase + j;
            const std::string expected = decimalOf(n % 2 == 0 ? n : n + 1, 5) + " | " + decimalOf(10 * n + 5, 6);
            const std::string shown = halvesShown(ohmsTool(), "B", QString::fromStdString("I=" + i + " R=" + f.r));
            if (shown != expected && ++wrong <= 5)
                ADD_FAILURE() << "I=" << i << " R=" << f.r << ": " << shown << ", not " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
