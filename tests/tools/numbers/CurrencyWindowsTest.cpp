// Amounts of money in every locale, as the financial tool (module 33) and percents (module 24)
// show them: digits 0-9, two decimals and groups of three, within the locale's currency symbol.
#include "kit/Kit.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the financial tool and the percent tool once per row, in an app started in the row's
// locale, and compares the whole result text with the row's UTF-8 literals. A match therefore
// includes the no-break spaces and the invisible direction marks (U+200E before the Persian
// symbol, U+200F after the Egyptian one). Digits and groups of three stay the same even for hi_IN,
// whose own grouping would give 21,58,381.89, while the symbol, its side and the separators follow
// the locale.
struct CurrencyRow {
    const char* locale;
    const char* first;   // the amount's text where the locale puts its symbol
    // The total comes from the unrounded payment: 360 times 5,995.51 would be 2,158,383.60, not
    // the 2,158,381.89 the rows expect.
    const char* second;
};

TEST(CurrencyWindows, FinanceShowsEveryAmountInDigitsWithCents)
{
    // A loan of 1,000,000 at 6 % over 30 years.
    const CurrencyRow rows[] = {
        {"en_US", "$5,995.51", "$2,158,381.89"},
        {"de_DE", "5.995,51\u00a0€", "2.158.381,89\u00a0€"},
        {"es_ES", "5.995,51\u00a0€", "2.158.381,89\u00a0€"},
        {"ar_EG", "5,995.51\u00a0\u062c.\u0645.\u200f", "2,158,381.89\u00a0\u062c.\u0645.\u200f"},
        {"fa_IR", "\u200e\u0631\u06cc\u0627\u0644\u00a05,995.51", "\u200e\u0631\u06cc\u0627\u0644\u00a02,158,381.89"},
        {"hi_IN", "\u20b95,995.51", "\u20b92,158,381.89"},
        {"C", "5,995.51", "2,158,381.89"},
    };
    for (const CurrencyRow& row : rows) {
        SCOPED_TRACE(row.locale);
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(33);
        // Rate, years and amount are typed without a separator, so the same keys serve each
        // locale.
        kit::retype(w, "txtVal_0", "6");
        kit::retype(w, "txtVal_1", "30");
        kit::retype(w, "txtVal_2", "1000000");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblOut"), QStringLiteral("The monthly payments will be ") + QString::fromUtf8(row.first)
                                              + QStringLiteral("\r\nTotal amount paid will be ")
                                              + QString::fromUtf8(row.second));
        EXPECT_TRUE(app->dialogs().messages.empty());
    }
}

TEST(CurrencyWindows, PercentsShowTheAmountInDigitsWithCents)
{
    struct PercentRow {
        const char* locale;
        const char* percent;
        const char* whole;
        const char* answer;
    };
    const PercentRow rows[] = {
        {"en_US", "12.5", "86666.88", "$10,833.36"},
        {"ar_EG", "12.5", "86666.88", "10,833.36\u00a0\u062c.\u0645.\u200f"},
        {"fa_IR", "12.5", "86666.88", "\u200e\u0631\u06cc\u0627\u0644\u00a010,833.36"},
        {"fa_IR", "100", "3900009.77", "\u200e\u0631\u06cc\u0627\u0644\u00a03,900,009.77"},
        {"es_ES", "10", "12345", "1.234,50\u00a0€"},
        {"de_DE", "12.5", "86666.88", "10.833,36\u00a0€"},
        {"fr_FR", "10", "12345", "1\u202f234,50\u00a0€"},
        {"hi_IN", "100", "3900009.77", "\u20b93,900,009.77"},
    };
    for (const PercentRow& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.percent + " % of " + row.whole);
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(24);
        kit::click(w, "chkCurr");
        // The "." is typed under de_DE too, where the box turns it into ",". 12.5 % of 86666.88 is
        // exactly 10833.36, so that answer does not hang on rounding.
        kit::retype(w, "txtN_0", row.percent);
        kit::retype(w, "txtN_1", row.whole);
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblAns"), QString::fromUtf8(row.answer));
        EXPECT_TRUE(app->dialogs().messages.empty());
    }
}

} // namespace
