// Arabic-Indic (٠-٩) and Persian (۰-۹) digits and the Arabic decimal separator (٫), typed with
// real keys or pasted, reach a number box as 0-9 and the locale's separator: the box shows what it
// holds, and a window reads the same number whichever digits were typed. A paste that is refused
// says what the box does not take.
#include "kit/Kit.h"
#include "PasteCheck.h"
#include "shell/Catalogue.h"
#include "shell/NumericBox.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The payment of a loan at the typed rate over 30 years on 100000 (the financial tool as it opens).
QString paymentAt(kit::App& app, ModuleWindow* w, const QString& rateKeys)
{
    kit::retype(w, "txtVal_0", rateKeys);
    kit::retype(w, "txtVal_1", "30");
    kit::retype(w, "txtVal_2", "100000");
    app.dialogs().clear();
    kit::click(w, "cmdCalc");
    return kit::text(w, "lblOut");
}

TEST(NativeDigits, TypedIntoTheRateBoxAsTheirDigits)
{
    struct Row {
        const char* locale;
        const char* keys;   // real key presses
        const char* shown;  // the rate box afterwards
    };
    const Row rows[] = {
        {"ar_EG", "٦٫٥", "6.5"},
        {"ar_EG", "٦.٥", "6.5"},
        {"ar_EG", "٦{KEYPAD.}٥", "6.5"},
        {"fa_IR", "۶٫۵", "6.5"},
        {"fa_IR", "۶.۵", "6.5"},
        {"en_US", "٦٫٥", "6.5"},
        {"en_US", "۶.۵", "6.5"},
        {"de_DE", "٦٫٥", "6,5"},
        // A second separator is dropped, as a second "." is.
        {"ar_EG", "٦٫٥٫١", "6.51"},
        {"fa_IR", "۰٫۱۲۳۴۵۶۷۸۹", "0.123456789"},
        {"ar_EG", "٠٫٩٨٧٦٥٤٣٢١", "0.987654321"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.keys);
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(33);
        const QString typedAscii = paymentAt(*app, w, QString::fromUtf8(row.shown));
        const QString typedNative = paymentAt(*app, w, QString::fromUtf8(row.keys));
        EXPECT_EQ(kit::text(w, "txtVal_0"), QString::fromUtf8(row.shown));
        EXPECT_EQ(typedNative, typedAscii);
        EXPECT_TRUE(app->dialogs().messages.empty());
    }
    // And the number read is the one typed.
    auto app = kit::appIn("ar_EG");
    ModuleWindow* w = app->open(33);
    EXPECT_TRUE(paymentAt(*app, w, QString::fromUtf8("٦٫٥")).startsWith("The monthly payments will be 632.07"));
}

TEST(NativeDigits, PastedAsTheirDigitsOrRefusedSayingWhy)
{
    struct Row {
        const char* locale;
        const char* pasted;
        const char* kept;     // the rate box afterwards; "7" (as it was) where refused
        const char* refused;  // what the message names; empty where the paste is taken
    };
    const Row rows[] = {
        {"ar_EG", "٦٫٥", "6.5", ""},
        {"fa_IR", "۶٫۵", "6.5", ""},
        {"fa_IR", "-۰٫۲۵", "-0.25", ""},
        {"en_US", "١٢٣", "123", ""},
        {"de_DE", "٦٫٥", "6,5", ""},
        // The Arabic group separator, as any other, is no part of a number.
        {"ar_EG", "١٬٢٣٤", "7", "digits grouped with \"٬\""},
        {"fa_IR", "۱٬۲۳۴٫۵", "7", "digits grouped with \"٬\""},
        {"en_US", "١٬٢٣٤", "7", "\"٬\""},
        {"en_US", "1,000", "7", "digits grouped with \",\""},
        {"de_DE", "1.234", "7", "digits grouped with \".\""},
        {"ar_EG", "٦٫٥٫١", "7", "a second decimal point"},
        {"en_US", "6.5.1", "7", "a second decimal point"},
        {"en_US", "12%", "7", "\"%\""},
        {"en_US", "1 2", "7", "a space"},
        {"en_US", "1\t2", "7", "a tab"},
        {"en_US", "1\n2", "7", "a line break"},
        {"ar_EG", "\u200f٦", "7", "the invisible character U+200F"},
        {"en_US", "１２", "7", "\"１\""},
        {"en_US", "1😀", "7", "\"😀\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.pasted + "\"");
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(33);
        kit::retype(w, "txtVal_0", "7");
        // The paste goes into the box as a click into it finds it: its text selected.
        kit::retype(w, "txtVal_1", "30");
        expectPaste(*app, w, "txtVal_0", row.pasted, row.kept, row.refused);
    }
}

// Every number box of every window: native digits and the Arabic separator typed or pasted give
// the box what 0-9 and "." give it, whatever the box's own keys take.
class NativeDigitsInEveryBox : public testing::TestWithParam<int> {};

TEST_P(NativeDigitsInEveryBox, TakeThemAsTheirDigits)
{
    const int module = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    auto app = kit::appIn("ar_EG");
    ASSERT_TRUE(app->open(module));
    for (const QString& windowClass : findModule(module)->windows) {
        QPointer<ModuleWindow> window = OpenWindow(windowClass);
        ASSERT_TRUE(window);
        for (NumericBox* found : window->findChildren<NumericBox*>()) {
            const QPointer<NumericBox> box = found;
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            const QString name = box->objectName();
            const QString original = box->text();
            SCOPED_TRACE(windowClass.toStdString() + "/" + name.toStdString());
            const auto typed = [&](const QString& keys) {
                if (!window || !box) return QStringLiteral("(closed)");
                box->clear();
                kit::type(window, name, keys);
                return box ? box->text() : QStringLiteral("(closed)");
            };
            const auto pasted = [&](const QString& text) {
                if (!window || !box) return QStringLiteral("(closed)");
                box->clear();
                kit::paste(window, name, text);
                return box ? box->text() : QStringLiteral("(closed)");
            };
            const QString ascii = typed(QStringLiteral("70.5"));
            EXPECT_EQ(typed(QString::fromUtf8("٧٠٫٥")), ascii);
            EXPECT_EQ(typed(QString::fromUtf8("۷۰٫۵")), ascii);
            const QString asciiPasted = pasted(QStringLiteral("70.5"));
            EXPECT_EQ(pasted(QString::fromUtf8("٧٠٫٥")), asciiPasted);
            EXPECT_EQ(pasted(QString::fromUtf8("۷۰.۵")), asciiPasted);
            if (!window) break;
            // Left as it was, so that leaving it for the next box finds nothing new.
            if (box) box->setText(original);
        }
        app->main().area()->closeAllSubWindows();
        kit::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, NativeDigitsInEveryBox, testing::Range(1, 68));

} // namespace
