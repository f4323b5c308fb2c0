// Two lines in standard form with decimal coefficients, the second a decimal multiple of the
// first in its x and y terms: their slopes are exactly equal, so they never cross, against the
// lines whose terms are not proportional, which always do.
#include "../equations/DecimalTexts.h"

#include "tools/graphing/ExactLine.h"

#include <gtest/gtest.h>

namespace {

using sweep::decimal;
using sweep::typed;

TEST(ParallelDecimalLinesSweep, ProportionalTermsNeverCross)
{
    const char* entries[] = {"0.1", "0.3", "0.7", "1.1", "-0.2", "2.5", "0.05", "3", "0.9"};
    const char* factors[] = {"3", "0.3", "0.7", "-1.5", "0.01", "1.1", "1"};
    const char* constants[] = {"1", "0.3", "-2.7"};
    int parallelCrossing = 0, cases = 0;
    for (const char* x : entries)
        for (const char* y : entries)
            for (const char* k : factors)
                for (const char* c : constants) {
                    const mpq_class a = typed(x), b = typed(y), m = typed(k);
                    const graphing::ExactLine first = graphing::standardFormLine(a, b, typed("1"));
                    const graphing::ExactLine second =
                        graphing::standardFormLine(typed(decimal(m * a)), typed(decimal(m * b)), typed(c));
                    ++cases;
                    if (graphing::crossing(first, second)) ++parallelCrossing;
                    // Nudging the second x term by a hundredth turns it: they cross.
                    const graphing::ExactLine turned =
                        graphing::standardFormLine(typed(decimal(m * a + mpq_class(1, 100))), typed(decimal(m * b)), typed(c));
                    EXPECT_TRUE(graphing::crossing(first, turned).has_value());
                }
    EXPECT_GT(cases, 1500);
    EXPECT_EQ(parallelCrossing, 0);
}

} // namespace
