// The shared fraction helpers: lowest terms against trial division on small numbers, and the
// texts of fractions and mixed numbers.
#include "tools/arithmetic/Fractions.h"

#include <gtest/gtest.h>

namespace {

// Every common factor tried from 2 up to the smaller part, each as often as it divides both.
int32_t reduceByTrial(int32_t& n, int32_t& d)
{
    int32_t factor = 1;
    const int32_t bound = std::min(n, d);
    for (int32_t i = 2; i <= bound; ++i) {
        while (n % i == 0 && d % i == 0) {
            n /= i;
            d /= i;
            factor *= i;
        }
    }
    return factor;
}

TEST(Fractions, ReduceMatchesTrialDivision)
{
    for (int32_t n = -3; n <= 120; ++n) {
        for (int32_t d = -3; d <= 120; ++d) {
            if (d == 0) continue;
            int32_t n1 = n, d1 = d, n2 = n, d2 = d;
            const int32_t f1 = arith::reduce(n1, d1);
            const int32_t f2 = reduceByTrial(n2, d2);
            ASSERT_EQ(n1, n2) << n << "/" << d;
            ASSERT_EQ(d1, d2) << n << "/" << d;
            ASSERT_EQ(f1, f2) << n << "/" << d;
        }
    }
    int32_t n = 2147483646, d = 1073741823;
    EXPECT_EQ(arith::reduce(n, d), 1073741823);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(d, 1);
}

TEST(Fractions, MixedNumbersAndTheirText)
{
    struct Case {
        int32_t n, d;
        bool mixed;
        const char* text;
    };
    const Case cases[] = {
        {7, 2, true, "3   1/2"}, {9, 4, true, "2   1/4"}, {6, 3, false, ""}, {1, 2, false, ""},
        {2, 2, false, ""},         {0, 5, false, ""},      {5, 1, false, ""}, {-7, 2, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(arith::isMixed(c.n, c.d), c.mixed) << c.n << "/" << c.d;
        if (c.mixed) {
            EXPECT_EQ(arith::mixedText(c.n, c.d, 3), c.text);
        }
    }
    EXPECT_FALSE(arith::isMixed(INT32_MIN, -1));
    EXPECT_EQ(arith::mixedText(7, 3, 2), "2  1/3");
    EXPECT_EQ(arith::fractionText(-1, 6), "-1/6");
}

} // namespace
