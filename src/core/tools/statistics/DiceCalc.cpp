/*
 * Rolls pairs of dice into a tally and turns the counts into percentages, predictions and chart
 * rows. DiceBatch divides a long run into parts that all go through rollBatch, carrying the last
 * roll and the progress between calls while the caller keeps the tally. The predictions come from
 * a fixed table of rounded probabilities and not from 36ths, so they can differ slightly from the
 * true odds.
 */
#include "tools/statistics/DiceCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <limits>

namespace stats {

namespace {

struct SumRow {
    double p;
    double percent;
};
// Index: total - 2.
const SumRow kSums[11] = {
    {0.0278, 2.78}, {0.0556, 5.56}, {0.0833, 8.33}, {0.1111, 11.11}, {0.1389, 13.89}, {0.1667, 16.67},
    {0.1389, 13.89}, {0.1111, 11.11}, {0.0833, 8.33}, {0.0556, 5.56}, {0.0278, 2.78},
};

// A generator value from 0 up to but not including 1 becomes 1 to 6 by truncation: 0.5 gives 4.
int face() { return int(rt::random().next() * 6 + 1); }

} // namespace

// The sum isn't checked; outside 2 to 12 the index leaves the table.
double sumProbability(int sum) { return kSums[sum - kFirstSum].p; }

double sumPercent(int sum) { return kSums[sum - kFirstSum].percent; }

int32_t DiceTally::total() const
{
    // Eleven 32-bit counts can exceed 32 bits together, yet their sum is exact in a double; the
    // range is checked once, at the conversion.
    double sum = 0;
    for (int s = kFirstSum; s <= kLastSum; ++s) sum += count[s];
    return rt::toInt32(sum);
}

void rollBatch(DiceTally& tally, int32_t rolls, LastRoll& last)
{
    for (int32_t i = 1; i <= rolls; ++i) {
        const int d1 = face();
        const int d2 = face();
        int32_t& count = tally.count[d1 + d2];
        // Tested before the increment, because signed overflow is undefined. The tally and the
        // last roll then still agree.
        if (count == std::numeric_limits<int32_t>::max()) rt::raise(rt::ErrOverflow);
        ++count;
        last = {d1, d2};
    }
}

void DiceBatch::rollPart(DiceTally& tally, int32_t most)
{
    // A request below 1 is raised to 1 so that each call on an unfinished batch makes progress. A
    // batch of 250000 with parts of 100000 rolls 100000, 100000 and 50000.
    const int32_t part = std::min(std::max(most, 1), m_size - m_rolled);
    if (part <= 0) return;
    rollBatch(tally, part, m_last);
    m_rolled += part;
}

int rollInterval(int32_t rolls, int current)
{
    if (rolls < 0) return current;
    if (rolls <= 99) return 500;
    if (rolls <= 999) return 1000;
    if (rolls <= 4999) return 3000;
    if (rolls <= 9999) return 5000;
    return 15000;
}

QString actualPercentText(int32_t count, int32_t total)
{
    // As the fraction it is (7 of 20000 is 0.035 %, a half); no rolls divide as rt::div does.
    return rt::shownRoundedText(rt::exactQuotient(count, total) * 100, 2) + QStringLiteral(" %");
}

QString predictedText(int32_t total, int sum)
{
    // The rolls times the listed probability, a decimal: 5000 times 0.1667 is 833.5, which reads 834.
    return rt::shownRoundedText(total * rt::shortestDecimal(sumProbability(sum)), 0);
}

QString predictedPercentText(int sum) { return rt::str(rt::round(sumPercent(sum), 2)) + QStringLiteral(" %"); }

QVector<QVector<double>> diceChartGrid(const DiceTally& tally, int32_t total)
{
    // The predicted column stays unrounded here, unlike the text of predictedText.
    QVector<QVector<double>> grid;
    for (int s = kFirstSum; s <= kLastSum; ++s)
        grid.append({double(s), double(tally.count[s]), double(total) * sumProbability(s)});
    return grid;
}

} // namespace stats
