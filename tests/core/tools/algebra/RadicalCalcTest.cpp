// The radicals calculation: factor, radicand, decimal value and tooltips; the cover positions.
#include "tools/algebra/RadicalCalc.h"

#include <gtest/gtest.h>

using namespace algebra;

// Runs simplifyRadical and the two cover position functions against tables of expected results. In
// the first test a row gives x, the root index n and the seven fields wanted of the returned
// Radical, which the loop compares one by one. The second test uses a text length as the index
// into two arrays of positions. The tests share no state, so a row can be added to either one
// alone.
TEST(RadicalCalc, Simplifications)
{
    struct Case {
        int32_t x, n;
        const char *factor, *factorTip, *out, *outTip, *actual;
        bool italic;
        const char* actualTip;
    };
    // An even index puts ± before the value, while an odd one carries the sign itself. A negative
    // x under an even index adds i and sets italic. 72 root 2 is 6² · 2, so the factor is 6, 2
    // remains and the value is 8.48528. The type tip is in mixed case just where a negative x has
    // a factor beyond the sign or i: -16 root 3 gives " Real ", -5 root 3 " REAL ".
    const Case cases[] = {
        {72, 2, "6", " Factor ", "2", " Remaining Value ", "Actual Value =  ± 8.48528", false, " REAL "},
        {16, 2, "4", " Factor ", "", " Perfect Root ", "Actual Value =  ± 4", false, " REAL "},
        {1, 2, "", " No Perfect Factors ", "", " Perfect Root ", "Actual Value =  ± 1", false, " REAL "},
        {0, 2, "", " No Perfect Factors ", "0", " Remaining Value ", "Actual Value =  ± 0", false, " REAL "},
        {-8, 2, "2 i", " Factor ", "2", " Remaining Value ", "Actual Value =  ± 2.82843 i", true, " Imaginary "},
        {-16, 3, "-2", " Factor ", "2", " Remaining Value ", "Actual Value =  -2.51984", false, " Real "},
        {-5, 3, "-1", " Factor out -1 ", "5", " Remaining Value ", "Actual Value =  -1.70998", false, " REAL "},
        {-5, 2, "i", " No Perfect Factors ", "5", " Remaining Value ", "Actual Value =  ± 2.23607 i", true, " IMAGINARY "},
        {-1, 2, "i", " No Perfect Factors ", "", " Perfect Root ", "Actual Value =  ± 1 i", true, " IMAGINARY "},
        {-1, 3, "-1", " Factor out -1 ", "", " Perfect Root ", "Actual Value =  -1", false, " REAL "},
        {20, 5, "", " No Perfect Factors ", "20", " Remaining Value ", "Actual Value =  1.82056", false, " REAL "},
        {27, 3, "3", " Factor ", "", " Perfect Root ", "Actual Value =  3", false, " REAL "},
        {2147483647, 2, "", " No Perfect Factors ", "2147483647", " Remaining Value ", "Actual Value =  ± 46340.95", false,
         " REAL "},
        // (-2)^31: the power of the factor is beyond 32 bits but still divides.
        {-2147483647 - 1, 31, "-2", " Factor ", "", " Perfect Root ", "Actual Value =  -2", false, " Real "},
        // A root whose powers leave the range of a double: no factor.
        {1000, 2000, "", " No Perfect Factors ", "1000", " Remaining Value ", "Actual Value =  ± 1.00346", false, " REAL "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " root " + std::to_string(c.n));
        const Radical r = simplifyRadical(c.x, c.n);
        EXPECT_EQ(r.factor, QString::fromUtf8(c.factor));
        EXPECT_EQ(r.factorTip, c.factorTip);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.outTip, c.outTip);
        EXPECT_EQ(r.actual, QString::fromUtf8(c.actual));
        EXPECT_EQ(r.italic, c.italic);
        EXPECT_EQ(r.actualTip, c.actualTip);
    }
}

TEST(RadicalCalc, CoverPositions)
{
    // The index is the length. Both covers start at 2200, the output one lies further on for
    // lengths 1 to 7, and from 8 they coincide.
    const int input[] = {2200, 2500, 2650, 2800, 2950, 3150, 3300, 3450, 3650, 3800, 4100, 4100};
    const int output[] = {2200, 2600, 2750, 2900, 3050, 3200, 3350, 3500, 3650, 3800, 4100, 4100};
    // 11 is the last index of both arrays, and the length of -2147483648, the longest 32-bit
    // integer.
    for (int length = 0; length <= 11; ++length) {
        EXPECT_EQ(inputCoverLeft(length), input[length]) << length;
        EXPECT_EQ(outputCoverLeft(length), output[length]) << length;
    }
}
