// The Add/Subtract prompt of the date-difference tool (module 18) reads its answer as every box
// does: no key filter stands before it, so a group separator inside the number is refused with
// the window's not-a-number message, and nothing is added or remembered.
#include "kit/Kit.h"
#include "ToolFixture.h"

#include "platform/Settings.h"

#include <QCalendarWidget>
#include <gtest/gtest.h>

namespace {

class DaysPrompt : public ToolFixture {
protected:
    DaysPrompt() : ToolFixture(0, QDateTime(QDate(2024, 2, 20), QTime(12, 0, 0))) {}
};

TEST_F(DaysPrompt, GroupSeparatorsAreRefusedInEveryLocale)
{
    struct Row {
        const char* locale;
        const char* answer;
        QDate date2;         // Date 2 after the answer; invalid when the answer is refused
        const char* stored;  // the count of days kept at exit
    };
    const Row rows[] = {
        {"en_US", "1,5", {}, "90"},
        {"C", "1,5", {}, "90"},
        {"hi_IN", "1,5", {}, "90"},
        {"en_US", "1,000", {}, "90"},
        {"de_DE", "1.234", {}, "90"},
        {"es_ES", "1.234", {}, "90"},
        {"fr_FR", "1\u202f234", {}, "90"},
        {"en_US", "15", QDate(2021, 1, 16), "15"},
        {"de_DE", "1234", QDate(2024, 5, 19), "1234"},
        {"hi_IN", "-15", QDate(2020, 12, 17), "-15"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " \"" + row.answer + "\"");
        app.reset();
        kit::clearSettings();
        kit::setLocale(QString::fromLatin1(row.locale));
        open(18);
        auto* date2 = kit::find<QCalendarWidget>(w, "calDate2");
        const QDate before = date2->selectedDate();
        dialogs().inputAnswers.push_back(QStringLiteral("1/1/2021"));
        kit::click(w, "lblD1");
        dialogs().clear();
        dialogs().inputAnswers.push_back(QString::fromUtf8(row.answer));
        kit::click(w, "cmdAddSub");
        if (row.date2.isValid()) {
            EXPECT_TRUE(dialogs().messages.empty());
            EXPECT_EQ(date2->selectedDate(), row.date2);
        } else {
            kit::expectOnlyMessage(dialogs(), "Type mismatch");
            EXPECT_EQ(date2->selectedDate(), before);
            EXPECT_EQ(kit::text(w, "lblOut"), "");
        }
        app->exit();
        EXPECT_EQ(rt::GetSetting("Dates", "Days", ""), row.stored);
    }
}

} // namespace
