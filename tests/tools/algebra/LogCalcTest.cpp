// The logarithms calculation: formula texts of the six functions and their errors.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/algebra/LogCalc.h"

#include <gtest/gtest.h>

using namespace algebra;

// The cases give the type, x and base for logFormula and then the six texts it must return. The
// comparisons are exact, so the two spaces after "=" and the number of decimals count as much as
// the value.
TEST(LogCalc, FormulaTexts)
{
    struct Case {
        int type;
        double x;
        int16_t base;
        // A logarithm fills log and logAnswer, and base_ for LogNType; a power fills root,
        // exponent and powAnswer. The texts of the other family must come back empty.
        const char *base_, *log, *logAnswer, *root, *exponent, *powAnswer;
    };
    const Case cases[] = {
        {LnType, 1, 2, "", "Ln(1)", "=  0", "", "", ""},
        {LnType, 10, 2, "", "Ln(10)", "=  2.30258509", "", "", ""},
        {Log10Type, 1000, 2, "", "Log(1000)", "=  3", "", "", ""},
        {Log10Type, 0.5, 2, "", "Log(0.5)", "=  -0.30103", "", "", ""},
        {LogNType, 8, 2, "2", "Log(8)", "=  3", "", "", ""},
        {LogNType, 2, 16, "16", "Log(2)", "=  0.25", "", "", ""},
        // x above 100000 or below 0.001 is written in scientific form.
        {LnType, 1234567, 2, "", "Ln(1.235E+6)", "=  14.02623086", "", "", ""},
        {LnType, 0.0001, 2, "", "Ln(1.0E-4)", "=  -9.21034037", "", "", ""},
        // x to 3 places as the decimal typed: 2.0005 is a half, read 2 (its double lies above).
        {LnType, 2.0005, 2, "", "Ln(2)", "=  0.69339715", "", "", ""},
        {ExpType, 1, 2, "", "", "", "(e)", "1", "=  2.71828183"},
        {ExpType, -2, 2, "", "", "", "(e)", "-2", "=  0.13533528"},
        {Pow10Type, -1, 2, "", "", "", "(10)", "-1", "=  0.1"},
        {Pow10Type, 6, 2, "", "", "", "(10)", "6", "=  1.0E+6"},
        {PowNType, -3, 2, "", "", "", "(2)", "-3", "=  0.125"},
        {PowNType, 0.5, 9, "", "", "", "(9)", "0.5", "=  3"},
    };
    for (const Case& c : cases) {
        // One of the two traced texts is empty in every case, so both are needed to name a failing
        // one.
        SCOPED_TRACE(c.log);
        SCOPED_TRACE(c.powAnswer);
        const LogFormula f = logFormula(c.type, c.x, c.base);
        EXPECT_EQ(f.base, c.base_);
        EXPECT_EQ(f.log, c.log);
        EXPECT_EQ(f.logAnswer, c.logAnswer);
        EXPECT_EQ(f.root, c.root);
        EXPECT_EQ(f.exponent, c.exponent);
        EXPECT_EQ(f.powAnswer, c.powAnswer);
    }
}

// The powers are about 1E+400, 1E+434 and 1E+9031, while a double ends near 1.8E+308. 32767 is the
// largest int16_t base.
TEST(LogCalc, PowersBeyondADoubleOverflow)
{
    EXPECT_EQ(kit::errorOf([] { logFormula(Pow10Type, 400, 2); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { logFormula(ExpType, 1000, 2); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { logFormula(PowNType, 2000, 32767); }), rt::ErrOverflow);
    // A result too small for a double is no error. The 0 is the error code, not the power.
    EXPECT_EQ(kit::errorOf([] { logFormula(ExpType, -1000, 2); }), 0);
}
