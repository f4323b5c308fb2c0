// A group separator is never read inside a number, whichever way the text reached the box: set by
// a screen reader through the accessibility interface (no key filter), or pasted (a paste the
// key filter would change is refused whole). Each row runs in its own locale.
#include "kit/BoxEntry.h"
#include "kit/Kit.h"
#include "PasteCheck.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {

using kit::setAccessibly;

// What a window shows after a calculation: the result box or label, or the message it gave.
struct SeparatorRow {
    const char* locale;
    const char* text;    // set into the box
    const char* result;  // shown; empty when the window refuses the text
};

const QString kNotANumber = QStringLiteral("Type mismatch");

TEST(GroupSeparators, PythagorasRefusesThemFromAScreenReader)
{
    const SeparatorRow rows[] = {
        {"en_US", "1,5", ""},
        {"C", "1,5", ""},
        {"hi_IN", "1,5", ""},
        {"en_US", "1,000.5", ""},
        {"de_DE", "1.234", ""},
        {"de_DE", "1.234,5", ""},
        {"es_ES", "12.345", ""},
        {"fr_FR", "1\u202f234", ""},
        {"de_CH", "1\u2019234", ""},
        // Decimals are read as they show, with the locale's separator or ".".
        {"en_US", "2.5", "6.5"},
        {"de_DE", "2,5", "6,5"},
        {"de_DE", "2.5", "6,5"},
        {"de_DE", "1.2345", "6,126"},
        {"hi_IN", "2.5", "6.5"},
        {"ar_EG", "2.5", "6.5"},
    };
    for (const SeparatorRow& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.text + "\"");
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(1);
        kit::retype(w, "txtB", "6");
        setAccessibly(w, "txtA", QString::fromUtf8(row.text));
        EXPECT_EQ(kit::text(w, "txtA"), QString::fromUtf8(row.text));
        app->dialogs().clear();
        kit::click(w, "cmdCalc");
        const QString result = QString::fromUtf8(row.result);
        if (result.isEmpty()) {
            kit::expectOnlyMessage(app->dialogs(), kNotANumber);
            EXPECT_EQ(kit::text(w, "txtC"), "");
        } else {
            EXPECT_TRUE(app->dialogs().messages.empty());
            EXPECT_EQ(kit::text(w, "txtC"), result);
        }
    }
}

TEST(GroupSeparators, DecimalToFractionRefusesThemFromAScreenReader)
{
    struct DecRow {
        const char* locale;
        const char* integer;
        const char* digits;
        const char* shown;  // the decimal and the fraction; empty when refused
    };
    const DecRow rows[] = {
        {"en_US", "1,5", "0", ""},
        {"C", "1,5", "5", ""},
        {"de_DE", "1.234", "5", ""},
        {"en_US", "0", "1,5", ""},
        {"en_US", "12", "5", "12.5  = |12  1/2"},
        {"de_DE", "1234", "5", "1234,5  = |1234  1/2"},
    };
    for (const DecRow& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.integer + "\" \"" + row.digits + "\"");
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(20);
        setAccessibly(w, "txtInt", QString::fromUtf8(row.integer));
        setAccessibly(w, "txtDec", QString::fromUtf8(row.digits));
        app->dialogs().clear();
        kit::click(w, "cmdCalc");
        const QString shown = QString::fromUtf8(row.shown);
        if (shown.isEmpty()) {
            kit::expectOnlyMessage(app->dialogs(), kNotANumber);
            EXPECT_EQ(kit::text(w, "lblDec"), "");
        } else {
            EXPECT_TRUE(app->dialogs().messages.empty());
            EXPECT_EQ(kit::text(w, "lblDec") + "|" + kit::text(w, "lblFract"), shown);
        }
    }
}

TEST(GroupSeparators, APasteThatWouldChangeIsRefusedWhole)
{
    struct PasteRow {
        const char* locale;
        const char* pasted;
        const char* kept;     // the box's text after the paste; empty when the paste is refused
        const char* refused;  // what the message says the box does not take
    };
    const PasteRow rows[] = {
        // A group separator between digits, a second decimal separator, a sign or a letter the box
        // does not take, a tab or line break inside the number.
        {"de_DE", "1.234,5", "", "digits grouped with \".\""},
        {"en_US", "1,5", "", "digits grouped with \",\""},
        {"en_US", "1,000.5", "", "digits grouped with \",\""},
        {"hi_IN", "1,00,000", "", "digits grouped with \",\""},
        {"fr_FR", "1\u202f234", "", "digits grouped with a space"},
        {"ru_RU", "1\u00a0234,5", "", "digits grouped with a space"},
        {"en_US", "2.5.1", "", "a second decimal point"},
        {"de_DE", "2,5.1", "", "a second decimal point"},
        {"en_US", "-5", "", "\"-\""},
        {"en_US", "2.5e3", "", "\"e\""},
        {"en_US", "1\t2", "", "a tab"},
        {"en_US", "1\n2", "", "a line break"},
        // Blanks alone paste nothing: the box keeps its text, as it does for a blank inside.
        {"en_US", "\t", "", "a tab"},
        {"en_US", "   ", "", "a space"},
        {"en_US", "\r\n", "", "a line break"},
        {"en_US", "abc", "", "\"a\""},
        // "." types the locale's separator, but "1.234" is a thousand to a German reader.
        {"de_DE", "1.234", "", "digits grouped with \".\""},
        {"es_ES", "12.345", "", "digits grouped with \".\""},
        // Pasted as the keys would type them: the value is the one pasted.
        {"en_US", "2.5", "2.5", ""},
        {"de_DE", "2,5", "2,5", ""},
        {"de_DE", "2.5", "2,5", ""},
        {"de_DE", "1.2345", "1,2345", ""},
        {"fr_FR", "2.5", "2,5", ""},
        {"ar_EG", "2\u066b5", "2.5", ""},
        {"en_US", " 2.5\r\n", "2.5", ""},
        {"en_US", "1234", "1234", ""},
    };
    for (const PasteRow& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.pasted + "\"");
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(1);
        kit::retype(w, "txtA", "7");
        kit::retype(w, "txtB", "6");
        // Over the whole text, as a paste into the box just clicked is; a refused one leaves "7".
        expectPaste(*app, w, "txtA", row.pasted, *row.kept ? row.kept : "7", row.refused);
    }
}

TEST(GroupSeparators, EditPasteIsRefusedAsCtrlVIs)
{
    auto app = kit::appIn("de_DE");
    ModuleWindow* w = app->open(20);
    kit::retype(w, "txtInt", "3");
    // The decimal-to-fraction boxes take digits only.
    const std::pair<const char*, const char*> refused[] = {
        {"1.234", "digits grouped with \".\""}, {"12,5", "\",\""}, {"-4", "\"-\""}};
    for (const auto& [pasted, reason] : refused) {
        SCOPED_TRACE(pasted);
        app->dialogs().clear();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        app->main().mnuEditPaste_Click();
        kit::settle();
        kit::expectOnlyMessage(app->dialogs(), "This box does not take " + QString::fromLatin1(reason) + ". Nothing was pasted.",
                               "Paste Error");
        EXPECT_EQ(kit::text(w, "txtInt"), "3");
    }
    app->dialogs().clear();
    QApplication::clipboard()->setText(QStringLiteral("45"));
    app->main().mnuEditPaste_Click();
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "txtInt"), "345");
}

} // namespace
