#pragma once
// Rolls of two six-sided dice: the tally of totals 2 to 12, the predicted counts from the fixed
// table of probabilities, and the automatic roll's interval.
#include <QString>
#include <QVector>
#include <algorithm>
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

// A batch rolled a part at a time, so that a window stays answering between its parts: with the
// same generator, rolling every part leaves the counts and the last roll of one rollBatch.
class DiceBatch {
public:
    // How many rolls one part makes as a rule: a few hundredths of a second of rolling.
    static constexpr int32_t kPart = 100000;

    explicit DiceBatch(int32_t rolls = 0) : m_size(std::max(rolls, 0)) {}
    // Rolls the next part of at most `most` rolls (nothing once the batch is done); a count past
    // the 32-bit range raises Overflow, as rollBatch does.
    void rollPart(DiceTally& tally, int32_t most = kPart);
    bool done() const { return m_rolled >= m_size; }
    int32_t size() const { return m_size; }
    int32_t rolled() const { return m_rolled; }
    const LastRoll& last() const { return m_last; }

private:
    int32_t m_size;
    int32_t m_rolled = 0;
    LastRoll m_last;
};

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
