// Times the word-problem solvers on the inputs that search the most: the largest and smallest
// 32-bit values for every kind of consecutive-integer and two-number problem. Each must answer
// in well under a second; prints the slowest and fails when one takes 100 ms or more.
#include "tools/word/WordProblems.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

int main()
{
    // Extremes, a large prime and a value with many divisors.
    const int32_t values[] = {2147483647, -2147483647 - 1, -2147483647, 2147483629, 2095133040, 1, -1, 0};
    double slowest = 0;
    int runs = 0;
    auto time = [&](const std::function<void()>& solve) {
        QElapsedTimer timer;
        timer.start();
        solve();
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
        ++runs;
    };
    for (int32_t v : values) {
        for (int count = 2; count <= 5; ++count)
            for (auto type : {word::Consecutive::Integers, word::Consecutive::Odd, word::Consecutive::Even})
                for (bool product : {false, true})
                    for (bool positive : {false, true})
                        time([&] { word::solveConsecutive({count, type, product, positive, v}); });
        for (int32_t k : {0, 1, -2147483647 - 1, 2147483647})
            for (int32_t m : {0, 1, -1, 2147483647, -2147483647 - 1})
                for (bool less : {false, true})
                    for (bool product : {false, true}) time([&] { word::solveTwoNumbers({k, less, m, product, v}); });
    }
    std::printf("%d word problems solved; slowest %.3f ms\n", runs, slowest);
    return slowest < 100 ? 0 : 1;
}
