#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

namespace platformtest {
int errorOf(const std::function<void()>& call); // CheckedMathTest.cpp
}

using platformtest::errorOf;

namespace {

// Runs a test in another locale and puts the process's locale back afterwards.
class NumberTextGerman : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(saved); }

private:
    QLocale saved;
};

struct Good { const char* text; double want; };
struct Bad { const char* text; int error; };

void expectConversions(const std::vector<Good>& good, const std::vector<Bad>& bad)
{
    for (const Good& c : good) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(rt::toDouble(text), c.want) << c.text; }), 0) << c.text;
        EXPECT_TRUE(rt::isNumeric(text)) << c.text;
    }
    for (const Bad& c : bad) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(errorOf([&] { rt::toDouble(text); }), c.error) << '"' << c.text << '"';
        EXPECT_FALSE(rt::isNumeric(text)) << c.text;
    }
}

TEST(NumberText, StrictConversionEnglish)
{
    expectConversions(
        {
            {" 42 ", 42}, {"\t7", 7}, {"+5", 5}, {"-1.5", -1.5}, {".5", 0.5}, {"5.", 5},
            {"007", 7}, {"1e3", 1000}, {"1E-2", 0.01}, {"2.5e+2", 250}, {"-0", 0},
            {"1e-400", 0},
            {"&H7B", 123}, {"&hff", 255}, {"&HFFFF", -1}, {"&H8000", -32768}, {"&H7FFF", 32767},
            {"&H0000FFFF", -1}, {"&H10000", 65536}, {"&HFFFFFFFF", -1}, {"&H80000000", -2147483648.0},
            {"&O17", 15}, {"&o177777", -1}, {" &H10 ", 16},
            {"\xd9\xa3", 3}, // an Arabic-Indic digit three
        },
        {
            {"", 13}, {" ", 13}, {".", 13}, {"-", 13}, {"+", 13}, {"1e", 13}, {"1e+", 13},
            {"e5", 13}, {"1,", 13}, {",5", 13}, {"1,,5", 13}, {"1.5,3", 13}, {"1.2.3", 13},
            // A group separator is never read inside a number.
            {"1,5", 13}, {"1,234.5", 13}, {"1,23,4", 13}, {"-1,000", 13}, {"1,000e3", 13},
            {"12abc", 13}, {"- 5", 13}, {"--5", 13}, {"1 000", 13}, {"1 e3", 13}, {"$5", 13},
            {"(5)", 13}, {"5-", 13}, {"1d3", 13}, {"&H", 13}, {"&HG", 13}, {"&O8", 13},
            {"-&H10", 13}, {"&B101", 13},
            // Digits of scripts other than the Arabic: full-width and Devanagari three.
            {"\xef\xbc\x93", 13}, {"\xe0\xa5\xa9", 13},
            {"1E309", 6}, {"-1e309", 6}, {"&H100000000", 6},
        });
}

TEST_F(NumberTextGerman, StrictConversion)
{
    // "." is the decimal key too: a decimal point, except in a whole group of three after one to
    // three digits, which a German reader takes for a thousand and is refused.
    expectConversions(
        {{"1,5", 1.5}, {"-0,25e1", -2.5}, {"1.5", 1.5}, {" 3 ", 3}, {"1.", 1}, {"1.2345", 1.2345},
         {"0.125", 0.125}, {"1234.567", 1234.567}, {"12.34", 12.34}},
        {{"1.,5", 13}, {"1,2,3", 13}, {"1,5.3", 13}, {",", 13}, {"1.234", 13}, {"1.234,5", 13},
         {"-12.345", 13}, {"123.456.789", 13}, {"1.234E2", 13}});
}

TEST(NumberText, NarrowingConversions)
{
    struct Case { const char* text; int want; int error; };
    const Case int16Cases[] = {
        {"32767.4", 32767, 0}, {"32767.5", 0, 6}, {"-32768.5", -32768, 0}, {"-32769", 0, 6},
        {"2.5", 2, 0}, {"3.5", 4, 0}, {"-2.5", -2, 0}, {"&HFFFF", -1, 0}, {"&H10000", 0, 6},
        {"abc", 0, 13}, {"", 0, 13},
    };
    for (const Case& c : int16Cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(rt::toInt16(text), c.want) << c.text; }), c.error) << c.text;
    }
    const Case int32Cases[] = {
        {"2147483647.4", 2147483647, 0}, {"2147483647.5", 0, 6},
        {"-2147483648.5", -2147483647 - 1, 0}, {"&HFFFFFFFF", -1, 0}, {"&H10000", 65536, 0},
        {"1e10", 0, 6}, {"x", 0, 13},
    };
    for (const Case& c : int32Cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(rt::toInt32(text), c.want) << c.text; }), c.error) << c.text;
    }
    EXPECT_EQ(rt::toSingle(QStringLiteral("0.1")), 0.1f);
    EXPECT_EQ(errorOf([] { rt::toSingle(QStringLiteral("1e39")); }), 6);
    EXPECT_EQ(errorOf([] { rt::toSingle(QStringLiteral("1,5x")); }), 13);
}

TEST(NumberText, LeadingNumberParse)
{
    const Good cases[] = {
        {"12abc", 12}, {"1e3x", 1000}, {"-.5", -0.5}, {"abc", 0}, {"", 0}, {" 1 2 3", 123},
        {"\t-\n4 . 5", -4.5}, {"1.2.3", 1.2}, {"1e", 1}, {"1e+", 1}, {"2E-2", 0.02},
        {"+7", 7}, {"--5", 0}, {".", 0}, {"-", 0}, {"&H7B", 123}, {"&HFFFF", -1}, {"&H7Bxyz", 123},
        {"&O17", 15}, {"&H", 0}, {"&Z1", 0}, {"-0", 0}, {"1e-999", 0},
    };
    for (const Good& c : cases) {
        const double got = rt::val(QString::fromUtf8(c.text));
        EXPECT_EQ(got, c.want) << '"' << c.text << '"';
        EXPECT_FALSE(got == 0 && std::signbit(got)) << c.text << " gave -0";
    }
    EXPECT_EQ(errorOf([] { rt::val(QStringLiteral("1e999")); }), 6);
    EXPECT_EQ(errorOf([] { rt::val(QStringLiteral("&H123456789")); }), 6);
    // The number at the start is refused whole when a group separator stands inside it.
    for (const char* grouped : {"1,000", "1,5x", "-2,500.5", " 1 , 5"})
        EXPECT_EQ(errorOf([&] { rt::val(QString::fromLatin1(grouped)); }), 13) << grouped;
    EXPECT_EQ(rt::val(QStringLiteral("1.5,3")), 1.5);
}

TEST(NumberText, StandardText)
{
    const std::pair<double, const char*> cases[] = {
        {1.0 / 3, "0.333333333333333"}, {1e15, "1E+15"}, {1e14, "100000000000000"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1.5e-7, "1.5E-07"}, {-0.0, "0"}, {0, "0"},
        {123.5, "123.5"}, {-2.5, "-2.5"}, {0.1 + 0.2, "0.3"}, {1e100, "1E+100"},
        {123456789012345678.0, "1.23456789012346E+17"}, {2.0 / 3, "0.666666666666667"},
        {DBL_MAX, "1.79769313486232E+308"},
    };
    for (const auto& [x, want] : cases)
        EXPECT_EQ(rt::str(x), QString::fromUtf8(want)) << want;

    const std::pair<float, const char*> singles[] = {
        {1.0f / 3, "0.3333333"}, {-0.0f, "0"}, {1e7f, "1E+07"}, {0.1f, "0.1"}, {2.5f, "2.5"},
    };
    for (const auto& [x, want] : singles)
        EXPECT_EQ(rt::str(x), QString::fromUtf8(want)) << want;

    EXPECT_EQ(rt::str(-42), QStringLiteral("-42"));
    EXPECT_EQ(rt::str(123456789012LL), QStringLiteral("123456789012"));
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf([&] { rt::str(inf); }), 6);
    EXPECT_EQ(errorOf([] { rt::str(std::numeric_limits<double>::quiet_NaN()); }), 6);
}

TEST_F(NumberTextGerman, StandardTextUsesTheLocaleSeparator)
{
    EXPECT_EQ(rt::str(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(rt::str(1.5e-7), QStringLiteral("1,5E-07"));
    EXPECT_EQ(rt::str(1234.5f), QStringLiteral("1234,5"));
}

TEST(NumberText, RoundHalvesToEven)
{
    struct Case { double x; int places; double want; };
    const Case cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2},
        {2.675, 2, 2.68},  // 2.675 * 100 is exactly 267.5 in doubles: even 268
        {1.005, 2, 1},     // 1.005 * 100 is 100.49999999999999
        {0.285, 2, 0.28},  // 28.499999999999996
        {1.0 / 3, 5, 0.33333}, {123.456, 1, 123.5}, {-0.4, 0, 0}, {1e300, 2, 1e300},
        {4503599627370497.0, 0, 4503599627370497.0}, {0.5, 0, 0}, {1.5, 0, 2},
    };
    for (const Case& c : cases) {
        const double got = rt::round(c.x, c.places);
        EXPECT_EQ(got, c.want) << c.x << ", " << c.places;
        EXPECT_FALSE(got == 0 && std::signbit(got)) << c.x << " gave -0";
    }
    EXPECT_EQ(errorOf([] { rt::round(1.5, -1); }), 5);
}

TEST(NumberText, FormatPatterns)
{
    struct Case { double x; const char* pattern; const char* want; };
    const Case cases[] = {
        // scientific, as FormatNum uses it
        {123456.789, "0.0####E+0", "1.23457E+5"}, {200000, "0.0####E+0", "2.0E+5"},
        {100000.1, "0.0####E+0", "1.0E+5"}, {0.00099, "0.0####E+0", "9.9E-4"},
        {0.000123, "0.0####E+0", "1.23E-4"}, {-0.0005, "0.0#E+0", "-5.0E-4"},
        {299792458, "0.0####E+0", "2.99792E+8"}, {0.0000005, "0.0####E+0", "5.0E-7"},
        {999999.6, "0.0####E+0", "1.0E+6"}, {1.5e300, "0.0E+0", "1.5E+300"},
        {0, "0.0E+0", "0.0E+0"}, {1234.5, "0.00E+00", "1.23E+03"}, {1234, "0.00e-0", "1.23e3"},
        {0.0123, "0.00e-0", "1.23e-2"}, {-1.25, "0.0E+0", "-1.3E+0"},
        // whole numbers and zero padding
        {5, "0", "5"}, {2.5, "0", "3"}, {-2.5, "0", "-3"}, {0.5, "0", "1"}, {0.4, "0", "0"},
        {-0.4, "0", "0"}, {99.5, "0", "100"}, {1e20, "0", "100000000000000000000"},
        {7, "00", "07"}, {123, "00", "123"}, {5, "000", "005"}, {5, "#00", "05"},
        {123, "#00", "123"}, {0, "#", ""},
        // decimals; halves away from zero on the number as shown to 15 digits
        {1.25, "0.0", "1.3"}, {0.125, "0.00", "0.13"}, {2.675, "0.00", "2.68"},
        {9.995, "0.00", "10.00"}, {-0.001, "0.00", "0.00"}, {1.5e-10, "0.00", "0.00"},
        {0.5, "#.##", ".5"}, {5, "#.##", "5."}, {1.5, ".00", "1.50"}, {0.5, ".00", ".50"},
        {3.14159, "0.0##", "3.142"}, {3.1, "0.0##", "3.1"}, {3, "0.0##", "3.0"},
        // grouping and thousands scaling
        {1234567, "#,###", "1,234,567"}, {0, "#,###", ""}, {999, "#,###", "999"},
        {-1234, "#,###", "-1,234"}, {12345, "##,###", "12,345"}, {100, "##,###", "100"},
        {1234567890, "#,###,###,###", "1,234,567,890"}, {12, "#,###,###,###", "12"},
        {1234.5, "#,##0.00", "1,234.50"}, {-1234.5, "#,##0.00", "-1,234.50"},
        {0, "#,##0.00", "0.00"}, {0.004, "#,##0.00", "0.00"}, {1234567, "#,", "1235"},
        {1234567, "0,,.0", "1.2"},
        // percent
        {0.5, "0%", "50%"}, {0.125, "0%", "13%"}, {0.12345, "0.00%", "12.35%"}, {-0.07, "0%", "-7%"},
        // literals, escapes and sections
        {5, "\"x\"0", "x5"}, {5, "\\$0", "$5"}, {7, "0\" items\"", "7 items"}, {-5, "$0", "-$5"},
        {5, "\"#0%\"0", "#0%5"}, {5551234, "###-####", "555-1234"}, {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"}, {0, "0;(0);\"zero\"", "zero"}, {-5, "0;;\"zero\"", "-5"},
        // named formats
        {1234.567, "Fixed", "1234.57"}, {0.5, "fixed", "0.50"}, {1234.567, "Standard", "1,234.57"},
        {0.5, "Percent", "50.00%"}, {1234.5, "Scientific", "1.23E+03"},
        {1.0 / 3, "General Number", "0.333333333333333"}, {1e15, "", "1E+15"},
        {1234.5, "Currency", "$1,234.50"}, {-1234.5, "currency", "($1,234.50)"}, {-0.005, "Currency", "($0.01)"},
        {0.005, "Currency", "$0.01"}, {-0.004, "Currency", "$0.00"}, {2.675, "Currency", "$2.68"},
        {1234567.891, "Currency", "$1,234,567.89"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::format(c.x, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.want))
            << c.x << " with \"" << c.pattern << '"';

    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf([&] { rt::format(inf, QStringLiteral("0.00")); }), 6);
    EXPECT_EQ(errorOf([&] { rt::format(-inf, QStringLiteral("Currency")); }), 6);
    EXPECT_EQ(errorOf([] { rt::format(std::numeric_limits<double>::quiet_NaN(), QStringLiteral("0")); }), 6);
}

TEST_F(NumberTextGerman, FormatUsesTheLocaleSeparators)
{
    struct Case { double x; const char* pattern; const char* want; };
    const Case cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {123456.789, "0.0####E+0", "1,23457E+5"},
        {12345, "##,###", "12.345"},
        {1234.5, "Currency", "1.234,50\u00a0€"},
        {-1234.5, "Currency", "-1.234,50\u00a0€"},
        {-0.004, "Currency", "0,00\u00a0€"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::format(c.x, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.want)) << c.pattern;
}

} // namespace
