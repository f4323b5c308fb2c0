// Numbers typed into a box that its window keeps in the settings file read back the same in
// another locale: the file holds them in one form (digits 0-9, "." as decimal point), and a value
// an older run wrote in its own locale's form ("-1,25") is read as that locale meant it.
#include "kit/Kit.h"
#include "platform/Settings.h"

#include <QDateEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(NumberSettings, TypedInOneLocaleReadInAnother)
{
    struct Row {
        const char* writer;  // the locale the number is typed in
        int module;
        const char* box;
        const char* keys;
        const char* section;
        const char* key;
        const char* stored;  // as the settings file keeps it
        const char* reader;  // the locale the window opens in next
        const char* shown;   // the box then
    };
    const Row rows[] = {
        {"de_DE", 17, "txtDays", "28", "Cycle", "numdays", "28", "en_US", "28"},
        {"en_US", 17, "txtDays", "7", "Cycle", "numdays", "7", "de_DE", "7"},
        {"de_DE", 17, "txtNCycles", "25", "Cycle", "numcycles", "25", "fr_FR", "25"},
        {"ar_EG", 17, "txtDays", "١٤", "Cycle", "numdays", "14", "en_US", "14"},
        {"ar_EG", 39, "txtMD", "٣", "Crypto", "MD", "3", "en_US", "3"},
        {"fa_IR", 39, "txtAS", "۱۷", "Crypto", "AS", "17", "de_DE", "17"},
        {"fa_IR", 45, "txtRolls", "۵۰۰", "Dice", "NumRolls", "500", "en_US", "500"},
        {"de_DE", 28, "txtMean", "-1,25", "Norm", "MN", "-1.25", "en_US", "-1.25"},
        {"fa_IR", 28, "txtSD", "۲٫۵", "Norm", "SD", "2.5", "de_DE", "2,5"},
        {"ar_EG", 15, "txtRoot", "٣", "rad", "root", "3", "en_US", "3"},
        {"de_DE", 51, "txtScalar", "1,5", "Matrix", "Scalar", "1.5", "en_US", "1.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.writer) + " " + row.box + " " + row.keys + ", read in " + row.reader);
        auto app = kit::appIn(row.writer);
        ModuleWindow* w = app->open(row.module);
        kit::retype(w, row.box, QString::fromUtf8(row.keys));
        app->exit();
        app.reset();
        EXPECT_EQ(rt::GetSetting(row.section, row.key, "(none)"), QString::fromUtf8(row.stored));
        app = kit::appIn(row.reader, kit::StoredSettings::Kept);
        EXPECT_EQ(kit::text(app->open(row.module), row.box), QString::fromUtf8(row.shown));
        EXPECT_TRUE(app->dialogs().messages.empty());
    }
}

TEST(NumberSettings, OlderValuesInTheirWritersFormSurvive)
{
    struct Row {
        const char* section;
        const char* key;
        const char* written;  // by an older run, in its locale's form
        int module;
        const char* box;
        const char* inEnglish;  // the box under en_US
        const char* inGerman;   // and under de_DE
    };
    const Row rows[] = {
        // The cycle's count boxes hold digits alone: a fraction there is no count they take.
        {"Cycle", "numdays", "7,5", 17, "txtDays", "1", "1"},
        {"Cycle", "numcycles", "12", 17, "txtNCycles", "12", "12"},
        {"Cycle", "numdays", "٧", 17, "txtDays", "7", "7"},
        {"Crypto", "MD", "٣", 39, "txtMD", "3", "3"},
        {"Dice", "NumRolls", "۵۰۰", 45, "txtRolls", "500", "500"},
        {"Norm", "MN", "-1,25", 28, "txtMean", "-1.25", "-1,25"},
        // Not a number in any form: the window's default.
        {"Cycle", "numdays", "1,2,3", 17, "txtDays", "1", "1"},
    };
    for (const Row& row : rows) {
        for (const char* reader : {"en_US", "de_DE"}) {
            SCOPED_TRACE(std::string(row.section) + "/" + row.key + "=" + row.written + ", read in " + reader);
            kit::clearSettings();
            rt::SaveSetting(row.section, row.key, QString::fromUtf8(row.written));
            auto app = kit::appIn(reader, kit::StoredSettings::Kept);
            ModuleWindow* w = app->open(row.module);
            EXPECT_EQ(kit::text(w, row.box), QString::fromUtf8(reader == std::string("en_US") ? row.inEnglish : row.inGerman));
            EXPECT_TRUE(app->dialogs().messages.empty());
        }
    }
    // The cycle tool then counts with what was stored: "٨" is 8 days.
    kit::clearSettings();
    rt::SaveSetting("Cycle", "numdays", "٨");
    rt::SaveSetting("Cycle", "numcycles", "2");
    auto app = kit::appIn("en_US", kit::StoredSettings::Kept);
    ModuleWindow* w = app->open(17);
    kit::find<QDateEdit>(w, "DTPStart")->setDate(QDate(2024, 1, 1));
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "txtOut"), "01)    01/01/2024  -  01/08/2024\n02)    01/09/2024  -  01/16/2024");
}

} // namespace
