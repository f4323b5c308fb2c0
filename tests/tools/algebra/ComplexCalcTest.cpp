// The complex-number calculation: answers and expression texts, signs, rounding and errors.
#include "kit/Checks.h"
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/algebra/ComplexCalc.h"

#include <gtest/gtest.h>

using namespace algebra;

namespace {
const QString kDash = QString(QChar(0x2013));
QString u(const char* text) { return QString::fromUtf8(text); }
} // namespace

TEST(ComplexCalc, OperationsGiveTheAnswerTextAndColour)
{
    struct Case {
        int op;
        double a1, b1, a2, b2;
        const char* expression;
        const char* answer;
        uint32_t colour;
    };
    const Case cases[] = {
        {CxAdd, 3, 4, 1, -2, "( 3 + 4 i )  +  ( 1 – 2 i )", "( 4 + 2 i )", 0xFF},
        {CxSubtract, 3, 4, 1, -2, "( 3 + 4 i )  –  ( 1 – 2 i )", "( 2 + 6 i )", 0xFFFF},
        {CxMultiply, 3, 4, 1, -2, "( 3 + 4 i )  ×  ( 1 – 2 i )", "( 11 – 2 i )", 0xFF00},
        {CxDivide, 3, 4, 1, -2, "( 3 + 4 i )  ÷  ( 1 – 2 i )", "( -1 + 2 i )", 0xFF0000},
        {CxAbsolute, 3, 4, 0, 0, "| 3 + 4 i |", "5", 0xFF00FF},
        {CxAbsolute, 1, -1, 0, 0, "| 1 – 1 i |", "1.41421", 0xFF00FF},
        {CxAdd, 2, 0, 0, 0, "( 2 + 0 i )  +  ( 0 + 0 i )", "( 2 + 0 i )", 0xFF},
        // Four places, halves to even; a zero imaginary part keeps the plus.
        {CxDivide, 1, 0, 3, 0, "( 1 + 0 i )  ÷  ( 3 + 0 i )", "( 0.3333 + 0 i )", 0xFF0000},
        {CxSubtract, -1.5, 0, 0, -2, "( -1.5 + 0 i )  –  ( 0 – 2 i )", "( -1.5 + 2 i )", 0xFFFF},
        // Inputs keep their 15 digits; a negative zero is written "0".
        {CxAdd, 1.0 / 3, -0.0, -0.0, 0, "( 0.333333333333333 + 0 i )  +  ( 0 + 0 i )", "( 0.3333 + 0 i )", 0xFF},
        {CxSubtract, 0, 0.00001, 0, 0, "( 0 + 1E-05 i )  –  ( 0 + 0 i )", "( 0 + 0 i )", 0xFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const ComplexResult r = complexOperate(c.op, c.a1, c.b1, c.a2, c.b2);
        EXPECT_EQ(r.expression, u(c.expression));
        EXPECT_EQ(r.answer, u(c.answer));
        EXPECT_EQ(r.colour, c.colour);
        EXPECT_FALSE(kit::looksBroken(r.answer));
    }
}

TEST(ComplexCalc, InputTextUsesTheEnDashForANegativeImaginaryPart)
{
    EXPECT_EQ(complexText(3, -4), "( 3 " + kDash + " 4 i )");
    EXPECT_EQ(complexText(-3, 4), "( -3 + 4 i )");
    EXPECT_EQ(complexText(0, 0), "( 0 + 0 i )");
}

TEST(ComplexCalc, ArithmeticErrors)
{
    // 0 ÷ 0 counts as an overflow, so dividing by 0 + 0 i is always one.
    EXPECT_EQ(kit::errorOf([] { complexOperate(CxDivide, 1, 1, 0, 0); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { complexOperate(CxDivide, 0, 0, 0, 0); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { complexOperate(CxMultiply, 1e200, 1e200, 1e200, 1e200); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { complexOperate(CxAbsolute, 1e200, 0, 0, 0); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { complexOperate(CxAdd, 1e308, 0, 1e308, 0); }), rt::ErrOverflow);
    // The modulus never reads number 2.
    EXPECT_EQ(kit::errorOf([] { complexOperate(CxAbsolute, 3, 4, 1e308, 1e308); }), 0);
}

// Dividing by a number that is not 0 + 0 i gives its quotient however small the divisor: its
// squared modulus (1E-400) is 0 in doubles, which once read as a division by zero.
TEST(ComplexCalc, TypedDivisorsDecideWhetherItDividesByZero)
{
    const auto divide = [](const char* a1, const char* b1, const char* a2, const char* b2) {
        return complexOperate(CxDivide, rt::exactNumber(a1), rt::exactNumber(b1), rt::exactNumber(a2), rt::exactNumber(b2));
    };
    EXPECT_EQ(divide("3", "2", "1E-200", "0").answer, "( 3E+200 + 2E+200 i )");
    EXPECT_EQ(divide("3", "2", "1E-200", "0").expression, u("( 3 + 2 i )  ÷  ( 1E-200 + 0 i )"));
    EXPECT_EQ(divide("3", "2", "0", "1E-200").answer, u("( 2E+200 – 3E+200 i )"));
    EXPECT_EQ(divide("3", "4", "1", "-2").answer, "( -1 + 2 i )");
    EXPECT_EQ(kit::errorOf([&] { divide("3", "2", "0", "0"); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([&] { divide("3", "2", "1E-310", "0"); }), rt::ErrOverflow);
}

// Parts that are halves at the fifth place, as the typed numbers make them, go to the even
// neighbour.
TEST(ComplexCalc, TypedPartsRoundAsTheyAre)
{
    struct Case {
        int op;
        const char *a1, *b1, *a2, *b2;
        QString answer;
    };
    const Case cases[] = {
        {CxAdd, "0.44185", "-0.7414", "9.4297", "0.43415", u("( 9.8716 – 0.3072 i )")},
        {CxSubtract, "1572.7", "0", "0.88665", "0", "( 1571.8134 + 0 i )"},
        {CxMultiply, "35.646", "0", "-20.575", "0", "( -733.4164 + 0 i )"},
        // The modulus as the root of the exact sum of squares: |1.000055| is a half, read 1.00006.
        {CxAbsolute, "1.000055", "0", "0", "0", "1.00006"},
        {CxAbsolute, "-0.6", "0.8", "0", "0", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        EXPECT_EQ(complexOperate(c.op, rt::exactNumber(c.a1), rt::exactNumber(c.b1), rt::exactNumber(c.a2), rt::exactNumber(c.b2))
                      .answer,
                  c.answer);
    }
}
