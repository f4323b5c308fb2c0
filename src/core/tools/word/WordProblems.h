#pragma once
// The four kinds of word problem the word-problem tool solves, each as a pure function from the
// filled-in sentence to the worked solution (lines separated by CR LF). Run-time errors (a value
// that cannot be computed) are raised to the caller.
#include <QString>
#include <cstdint>
#include <vector>

namespace word {

// The one-line answer of a problem without a whole-number solution.
inline const QString kNoSolution = QStringLiteral("There is no solution using the given conditions");

// Find `count` consecutive (odd, even) integers whose sum or product equals `value`.
enum class Consecutive { Integers, Odd, Even };
struct ConsecutiveProblem {
    int count = 2;                     // 2 to 5
    Consecutive type = Consecutive::Integers;
    bool product = false;              // sum otherwise
    bool positive = true;              // "Pos": the first number lies in 0 .. value; "Neg": -|value| .. 0
    int32_t value = 0;
};
QString solveConsecutive(const ConsecutiveProblem& problem);

// The 2nd of two numbers is `amount` more (less) than `multiple` times the 1st; their sum or
// product equals `value`.
struct TwoNumberProblem {
    int32_t amount = 0;
    bool less = false;
    int32_t multiple = 0;
    bool product = false;
    int32_t value = 0;
};
QString solveTwoNumbers(const TwoNumberProblem& problem);

// Two to four numbers in the ratio `terms` whose sum or product equals `value`.
struct RatioProblem {
    std::vector<double> terms;
    bool product = false;
    int32_t value = 0;
};
QString solveRatio(const RatioProblem& problem);

// Mixing product A at `priceA` per lb with product B at `priceB` per lb into `pounds` lbs of a
// mixture selling at `mixPrice` per lb.
struct MixtureProblem {
    double priceA = 0;
    double priceB = 0;
    double pounds = 0;
    double mixPrice = 0;
};
enum class MixtureCheck { Ok, SamePrices, PriceOutside };
// The two value checks that come before solving: different prices, the mixture price between them.
MixtureCheck checkMixture(const MixtureProblem& problem);
QString solveMixture(const MixtureProblem& problem);

} // namespace word
