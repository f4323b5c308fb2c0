// The check every robustness test relies on: what counts as a value that is not a number. A
// check that flags too little lets "nan" through unseen; one that flags too much fails sound
// windows.
#include "kit/Checks.h"

#include <gtest/gtest.h>

TEST(LooksBroken, FlagsNotANumberAndNegativeZeroOnly)
{
    for (const char* text : {"nan", "NaN", "inf", "-inf", "1.#INF", "Y = inf", "-0", "x = -0", "(-0, 2)", "-0 units",
                             "-0" "\xC2\xB0", "Y =  -0 * X + 2", "-0.00", "( -0.0 , 1 )", "-0.0E+0",
                             "Y =  2 * X - 0", "Y =  2 * X - 0.000\r\nnext line", "a - 0\nb", "-0,00", "X(1) =  -0,0"})
        EXPECT_TRUE(kit::looksBroken(QString::fromUtf8(text))) << text;
    for (const char* text : {"", "0", "-0.5", "-0.05", "1E-05", "1e-07", "10-0", "x-0", "-05", "More Info", "Infinity",
                             "financial", "Click for information", "Cross at the pt: ( 0 , -1 )", "Y - 0 * X  =  2",
                             "10 - 0.5", "x - 05", "-0.001", "Y =  0 * X + 2", "-0,000009",
                             "X(1) =  -0,001"})
        EXPECT_FALSE(kit::looksBroken(QString::fromUtf8(text))) << text;
}
