#pragma once
// Rolls of two six-sided dice: the tally of totals 2 to 12, the predicted counts from the fixed
// table of probabilities, and the automatic roll's interval.
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

namespace stats {

inline constexpr int kFirstSum = 2;
inline constexpr int kLastSum = 12;

// The stored probability of a total (0.0278 for 2 ... 0.1667 for 7) and the percentage shown
// for it (2.78 ... 16.67).
double sumProbability(int sum);
double sumPercent(int sum);

struct DiceTally {
    // count[s]: rolls with total s; entries 0 and 1 stay 0.
    std::array<int32_t, 13> count{};
    // The number of rolls counted; Overflow past the 32-bit range.
    int32_t total() const;
};

// The faces of the last roll of a batch (0 when the batch made none).
struct LastRoll {
    int die1 = 0;
    int die2 = 0;
    int total() const { return die1 + die2; }
};

// Rolls `rolls` times (nothing for 0 or fewer) with the program's generator, counting each
// total. A count past the 32-bit range raises Overflow; `last` then holds the last roll counted.
void rollBatch(DiceTally& tally, int32_t rolls, LastRoll& last);

// The automatic roll's interval in ms for a batch size; a negative size keeps `current`.
int rollInterval(int32_t rolls, int current);

// count / total x 100 rounded to 2 places, then " %"; raises Overflow when total is 0.
QString actualPercentText(int32_t count, int32_t total);
// total x p(sum) rounded to a whole number, halves to even.
QString predictedText(int32_t total, int sum);
QString predictedPercentText(int sum);

// The chart grid: one row per total, columns total, actual count, predicted count.
QVector<QVector<double>> diceChartGrid(const DiceTally& tally, int32_t total);

} // namespace stats
