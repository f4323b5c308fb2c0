#pragma once
// The multiplication and division drill without its window: problems from a generator seeded
// once, the per-number statistics of right and wrong answers, the history lines, the chart's
// scale and the printed report.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <random>

namespace conversions {

struct DrillProblem {
    int16_t first = 0;
    int16_t second = 0;
    int16_t product = 0;
    bool division = false;
    QString text;        // "7  •  8" or "56  ÷  7"
    int16_t expected = 0;  // the product, or for division the second factor
};

class DrillSession {
public:
    // The generator is seeded once; every problem then takes the next two draws, so problems made
    // within one second differ as much as any others.
    explicit DrillSession(uint32_t seed);
    void reseed(uint32_t seed) { m_engine.seed(seed); }

    // Two factors from 1 to highest (1 to 12), each floor(r * highest + 1) of a draw r in [0, 1).
    DrillProblem makeProblem(int16_t highest, bool division);
    // Counts one right or wrong answer for both factors of the problem; true when right.
    bool judge(const DrillProblem& problem, int16_t answer);
    void reset();

    int right(int number) const { return m_stats[size_t(number)][0]; }
    int wrong(int number) const { return m_stats[size_t(number)][1]; }
    // The largest counter of all twelve numbers (0 when nothing was counted).
    int largestCount() const;

    // "66.7": right x 100 / (right + wrong), one place, halves to even; empty when never asked.
    QString percentText(int number) const;
    // The lines of the printed report, with the history as given.
    QStringList reportLines(const QStringList& history) const;

private:
    std::mt19937 m_engine;
    std::array<std::array<int, 2>, 13> m_stats{};
};

// "7  *  8  =  56" or, when wrong, "7  *  8  <>  54"; for division "56  /  7  =  8".
QString historyLine(const DrillProblem& problem, int16_t answer, bool right);

} // namespace conversions
