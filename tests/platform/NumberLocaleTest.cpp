// Number text in every kind of locale: what a box's text reads as, what results look like, and
// what the settings file keeps. The locale is the program's default one, as on a user's machine.
#include "platform/GroupSeparators.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// A locale and what its number text looks like.
struct LocaleCase {
    const char* name;
    const char* point;    // the decimal separator boxes take and results show
    const char* grouped;  // 1234.5 with the pattern "#,##0.0"
    const char* amount;   // 1199.1 as currency: digits 0-9 as results show them, two decimals
                          // whatever the currency's own, in the locale's place for the symbol
};

// Besides the kit's locales: those that group with "." (es_ES, pt_BR), a no-break space (ru_RU)
// or an apostrophe (de_CH), and one whose own grouping is not in threes (hi_IN).
const LocaleCase kLocales[] = {
    {"en_US", ".", "1,234.5", "$1,199.10"},
    {"de_DE", ",", "1.234,5", "1.199,10\u00a0€"},
    {"fr_FR", ",", "1\u202f234,5", "1\u202f199,10\u00a0€"},
    {"ar_EG", ".", "1,234.5", "1,199.10\u00a0\u062c.\u0645.\u200f"},
    {"fa_IR", ".", "1,234.5", "\u200e\u0631\u06cc\u0627\u0644\u00a01,199.10"},
    {"C", ".", "1,234.5", "1,199.10"},
    {"es_ES", ",", "1.234,5", "1.199,10\u00a0€"},
    {"pt_BR", ",", "1.234,5", "R$\u00a01.199,10"},
    {"ru_RU", ",", "1\u00a0234,5", "1\u00a0199,10\u00a0\u20bd"},
    {"de_CH", ".", "1\u2019234.5", "1\u2019199.10\u00a0CHF"},
    {"hi_IN", ".", "1,234.5", "\u20b91,199.10"},
};

class NumberLocale : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().name))); }
    void TearDown() override { QLocale::setDefault(saved); }

    // Text written with "." as decimal point and "," between groups, in this locale's form.
    static QString local(const char* text)
    {
        QString out;
        for (QChar c : QString::fromUtf8(text)) {
            if (c == u'.') out += QString::fromUtf8(GetParam().point);
            else if (c == u',') out += rt::groupSeparator();
            else out += c;
        }
        return out;
    }

private:
    QLocale saved;
};

std::optional<double> read(const QString& text)
{
    try {
        return rt::toDouble(text);
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
}

TEST_P(NumberLocale, SeparatorsKeepTheDigitsBoxesTake)
{
    EXPECT_EQ(QString(rt::decimalPoint()), QString::fromUtf8(GetParam().point));
    EXPECT_NE(rt::groupSeparator(), QString(rt::decimalPoint()));
}

TEST_P(NumberLocale, BoxTextReadsAsItShows)
{
    // Both ways of reading take the locale's decimal separator and ".", which the key types.
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"2.5", 2.5}, {"-0.25E1", -2.5}, {".5", 0.5}, {"6", 6}, {"1.5E-3", 0.0015},
    };
    for (const Case& c : cases) {
        for (const QString& text : {local(c.text), QString::fromLatin1(c.text)}) {
            EXPECT_EQ(read(text), c.value) << text.toStdString();
            EXPECT_EQ(rt::val(text), c.value) << text.toStdString();
        }
    }
}

TEST_P(NumberLocale, TypedNumbersNeverReadGroupsInside)
{
    // "2.5" is never 25, "1.2345" never 12345, whatever separators the locale groups with.
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"2.5", 2.5}, {"1.2345", 1.2345}, {"1234.567", 1234.567}, {"0.001", 0.001}, {"-0.125", -0.125},
        {"1.2.3", std::nullopt}, {"2..5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(read(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(rt::val(QStringLiteral("2.5")), 2.5);
}

TEST_P(NumberLocale, GroupSeparatorsInsideANumberAreRefused)
{
    // Written with the locale's own group separator.
    for (const char* text : {"1,234", "1,234.5", "-12,345,678", "999,999E2"}) {
        const QString written = local(text);
        EXPECT_EQ(read(written), std::nullopt) << written.toStdString();
        EXPECT_TRUE(rt::holdsGroupSeparator(written)) << written.toStdString();
        bool refused = false;
        try {
            rt::val(written);
        } catch (const rt::RuntimeError& error) {
            refused = error.number() == 13;
        }
        EXPECT_TRUE(refused) << written.toStdString();
    }
    EXPECT_EQ(read(local("1,00,000")), std::nullopt);
    // "1,5" is fifteen to one reader and one and a half to another: refused unless "," is
    // the locale's decimal separator.
    const bool comma = rt::decimalPoint() == u',';
    EXPECT_EQ(read(QStringLiteral("1,5")), comma ? std::optional<double>(1.5) : std::nullopt);
    for (const char* plain : {"2.5", "1234.5", "0.125", "1.2345", "-7"})
        EXPECT_FALSE(rt::holdsGroupSeparator(local(plain))) << plain;
}

TEST_P(NumberLocale, ResultsReadBack)
{
    const double values[] = {6.5, -0.125, 0.1, 1234.5, 1e-7, 2.5e20};
    for (double x : values) {
        const QString shown = rt::str(x);
        for (QChar c : shown) EXPECT_TRUE(c.unicode() < 128) << shown.toStdString();
        EXPECT_EQ(read(shown), x) << shown.toStdString();
        EXPECT_EQ(rt::val(shown), x) << shown.toStdString();
    }
    // Grouped text is for reading only; no window reads one back.
    const QString grouped = rt::format(1234.5, QStringLiteral("#,##0.0"));
    EXPECT_EQ(grouped, QString::fromUtf8(GetParam().grouped));
    EXPECT_EQ(read(grouped), std::nullopt);
    EXPECT_EQ(rt::format(0.5, QStringLiteral("0.00")), local("0.50"));
}

TEST_P(NumberLocale, CurrencyKeepsDigitsTwoDecimalsAndGroupsOfThree)
{
    EXPECT_EQ(rt::format(1199.1, QStringLiteral("Currency")), QString::fromUtf8(GetParam().amount));
    struct Case { double x; const char* number; };
    const Case cases[] = {
        {10833.36, "10,833.36"}, {3900009.77, "3,900,009.77"}, {-1365651516.02, "1,365,651,516.02"},
        {0.5, "0.50"}, {-0.004, "0.00"}, {2.675, "2.68"}, {123, "123.00"},
    };
    for (const Case& c : cases) {
        const QString money = rt::format(c.x, QStringLiteral("Currency"));
        EXPECT_TRUE(money.contains(local(c.number))) << money.toStdString();
        EXPECT_FALSE(money.contains(local(c.number) + u'0')) << money.toStdString();
        for (QChar ch : money) EXPECT_FALSE(ch.isDigit() && ch.unicode() >= 128) << money.toStdString();
        // A debt is written in the locale's negative form; an amount that rounds to zero is none.
        const QString positive = rt::format(std::fabs(c.x), QStringLiteral("Currency"));
        EXPECT_EQ(money == positive, c.x >= 0 || c.x == -0.004) << money.toStdString();
    }
}

TEST_P(NumberLocale, SettingsReadBackInAnyLocale)
{
    // Stored in one form whatever the locale, and shown as the box would show it.
    EXPECT_EQ(rt::storedNumber(local("2.5")), QStringLiteral("2.5"));
    EXPECT_EQ(rt::storedNumber(local("-1.25E-3")), QStringLiteral("-1.25E-3"));
    EXPECT_EQ(rt::storedNumber(QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(rt::storedNumber(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(rt::shownNumber(QStringLiteral("2.5")), local("2.5"));
    // What older runs wrote in their own locale's form.
    EXPECT_EQ(rt::shownNumber(QStringLiteral("2,5")), local("2.5"));
    EXPECT_EQ(rt::shownNumber(QString::fromUtf8("2\u066b5")), local("2.5"));
    EXPECT_EQ(rt::shownNumber(QStringLiteral("90")), QStringLiteral("90"));
    EXPECT_EQ(rt::shownNumber(QStringLiteral("xyz")), QStringLiteral("xyz"));
    EXPECT_EQ(rt::shownNumber(QStringLiteral("1,2,3")), QStringLiteral("1,2,3"));
}

TEST_P(NumberLocale, ArabicScriptDigitsReadAsTheirDigits)
{
    // Arabic-Indic and Persian digits as 0-9, the Arabic decimal separator as the locale's own;
    // every other character, the Arabic group separator and other scripts' digits among them, as it is.
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(rt::asciiNumberChar(QChar(0x0660 + d)), QChar(u'0' + d)) << d;
        EXPECT_EQ(rt::asciiNumberChar(QChar(0x06F0 + d)), QChar(u'0' + d)) << d;
    }
    EXPECT_EQ(rt::asciiNumberChar(QChar(0x066B)), rt::decimalPoint());
    for (char16_t other : {u'0', u'9', u'.', u',', u'\u065f', u'\u066a', u'\u066c', u'\u06ef', u'\u06fa', u'\u0966', u'\uff11', u'a'})
        EXPECT_EQ(rt::asciiNumberChar(QChar(other)), QChar(other)) << int(other);

    // Read by both readers as the same text in 0-9 is.
    struct Case { const char* text; double value; };
    const Case numbers[] = {
        {"٦٫٥", 6.5}, {"۶٫۵", 6.5}, {"٦.٥", 6.5}, {"-٠٫٢٥", -0.25}, {"١٢٣٤٥٦٧٨٩٠", 1234567890},
        {"۱۲۳۴۵۶۷۸۹۰", 1234567890}, {"۱E۳", 1000}, {" ٧ ", 7}, {"1٢", 12},
    };
    for (const Case& c : numbers) {
        EXPECT_EQ(read(QString::fromUtf8(c.text)), c.value) << c.text;
        EXPECT_EQ(rt::val(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // Refused as the same text in 0-9 is, or as a character of no number.
    for (const char* text : {"٦٫٥٫١", "٫", "١٬٢٣٤", "०१", "１２", "٦%"})
        EXPECT_EQ(read(QString::fromUtf8(text)), std::nullopt) << text;
    const QString grouped = local("1,234").replace(u'1', u'\u0661').replace(u'2', u'\u06f2');
    EXPECT_EQ(read(grouped), std::nullopt) << grouped.toStdString();
    EXPECT_TRUE(rt::holdsGroupSeparator(grouped)) << grouped.toStdString();

    // Kept in the settings file in 0-9.
    EXPECT_EQ(rt::storedNumber(QString::fromUtf8("٦٫٥")), QStringLiteral("6.5"));
    EXPECT_EQ(rt::storedNumber(QString::fromUtf8("-۱۴")), QStringLiteral("-14"));
    EXPECT_EQ(rt::shownNumber(QString::fromUtf8("٦٫٥")), local("6.5"));
    EXPECT_EQ(rt::shownNumber(QString::fromUtf8("۱۴")), QStringLiteral("14"));
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberLocale, testing::ValuesIn(kLocales),
                         [](const testing::TestParamInfo<LocaleCase>& param) { return std::string(param.param.name); });

} // namespace
