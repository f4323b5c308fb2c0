// The cycle tool (module 17): the list on screen, direction, up-down controls, the printed
// report, the error message, what clears the list, and the stored choices.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include "platform/Settings.h"
#include "tools/dates_finance/DateText.h"

#include <QDateEdit>
#include <gtest/gtest.h>

namespace {

class CycleWindow : public ToolFixture {
protected:
    CycleWindow() : ToolFixture(17, QDateTime(QDate(2024, 1, 1), QTime(10, 30, 0))) {}
    void list(const char* days, const char* count)
    {
        kit::retype(w, "txtDays", days);
        kit::retype(w, "txtNCycles", count);
        kit::click(w, "cmdCalc");
    }
    void setDate(const QDate& date) { kit::find<QDateEdit>(w, "DTPStart")->setDate(date); }
};

TEST_F(CycleWindow, OpensForwardFromToday)
{
    EXPECT_EQ(w->windowTitle(), "   Cycles");
    EXPECT_EQ(w->tag(), "Mod 17   (0001 0001)   Calculates Cycle Dates");
    EXPECT_EQ(kit::background(w, "frmCycle"), kit::bgr(0xFF8000));
    EXPECT_EQ(kit::text(w, "lblSD"), "Start Date");
    EXPECT_EQ(kit::text(w, "txtDays"), "1");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "2");
    EXPECT_EQ(kit::find<QDateEdit>(w, "DTPStart")->date(), QDate(2024, 1, 1));
    EXPECT_EQ(kit::tooltip(w, "cmdCalc"), " Calculate and send to screen ");
    EXPECT_EQ(kit::tooltip(w, "UpDown1"), " Scroll U/D");
    EXPECT_EQ(kit::tooltip(w, "UpDown2"), " Scroll U/D ");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtOut"), "01)    01/01/2024  -  01/01/2024\n02)    01/02/2024  -  01/02/2024");
}

TEST_F(CycleWindow, ForwardAndReverseLists)
{
    list("28", "3");
    EXPECT_EQ(kit::text(w, "txtOut"), "01)    01/01/2024  -  01/28/2024\n02)    01/29/2024  -  02/25/2024\n"
                                      "03)    02/26/2024  -  03/24/2024");
    kit::click(w, "optDir_1");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    EXPECT_EQ(kit::text(w, "lblSD"), "End Date");
    setDate({2024, 1, 31});
    list("-10", "2");
    EXPECT_EQ(kit::text(w, "txtOut"), "01)    01/22/2024  -  01/31/2024\n02)    01/12/2024  -  01/21/2024");
    kit::click(w, "optDir_0");
    EXPECT_EQ(kit::text(w, "lblSD"), "Start Date");
}

TEST_F(CycleWindow, ChangesClearTheList)
{
    const auto check = [&](const char* what, const std::function<void()>& change) {
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "") << what;
        change();
        EXPECT_EQ(kit::text(w, "txtOut"), "") << what;
    };
    check("date", [&] { setDate({2024, 5, 5}); });
    check("days", [&] { kit::type(w, "txtDays", "{END}3"); });
    check("cycles", [&] { kit::type(w, "txtNCycles", "{END}1"); });
    check("up-down", [&] { kit::click(w, "UpDown2Up"); });
}

TEST_F(CycleWindow, UpDownStepsTheBoxWithinRange)
{
    kit::click(w, "UpDown1Up");
    EXPECT_EQ(kit::text(w, "txtDays"), "2");
    kit::click(w, "UpDown1Down");
    kit::click(w, "UpDown1Down");
    kit::click(w, "UpDown1Down");
    EXPECT_EQ(kit::text(w, "txtDays"), "0");
    kit::retype(w, "txtNCycles", "999");
    kit::click(w, "UpDown2Up");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "999");
    kit::retype(w, "txtNCycles", "abc");
    kit::click(w, "UpDown2Up");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "1");
    kit::retype(w, "txtNCycles", "1e999");
    kit::click(w, "UpDown2Down");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "998");
}

TEST_F(CycleWindow, BadEntriesAreReported)
{
    for (const auto& [days, count] : {std::pair{"", "2"}, {"7", "x"}, {"40000", "2"}, {"32767", "32767"}}) {
        dialogs().clear();
        list(days, count);
        EXPECT_EQ(dialogs().messageTexts(), QStringList({"There is something wrong with your entry"})) << days << " " << count;
        EXPECT_EQ(dialogs().lastMessage().icon(), 0);
        EXPECT_EQ(kit::text(w, "txtOut"), "");
    }
}

TEST_F(CycleWindow, PrintedReport)
{
    kit::retype(w, "txtDays", "28");
    kit::retype(w, "txtNCycles", "2");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const rt::Report& report = dialogs().printedReports[0];
    EXPECT_EQ(report.font.family(), "Times New Roman");
    EXPECT_EQ(report.font.pointSize(), 14);
    EXPECT_EQ(report.lines.mid(2), QStringList({"     For a starting date of 01/01/2024 and",
                                                "     a cycle length of 28 days, the dates are as follows", "", "",
                                                "     01)    01/01/2024    -    01/28/2024",
                                                "     02)    01/29/2024    -    02/25/2024"}));
    // Printing leaves the screen list alone.
    EXPECT_EQ(kit::text(w, "txtOut"), "");

    dialogs().printerAnswers = {false};
    kit::click(w, "cmdPrint");
    EXPECT_EQ(dialogs().printedReports.size(), 1u);
    EXPECT_TRUE(dialogs().messages.empty());

    kit::retype(w, "txtDays", "");
    kit::click(w, "cmdPrint");
    kit::expectMessage(dialogs(), "There is something wrong with your entry");
}

TEST_F(CycleWindow, ChoicesAreStored)
{
    kit::retype(w, "txtDays", "-7");
    kit::retype(w, "txtNCycles", "12");
    kit::click(w, "optDir_1");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Cycle", "numdays", ""), "-7");
    EXPECT_EQ(rt::GetSetting("CycleDirection", "F", ""), "R");
    reopen();
    EXPECT_EQ(kit::text(w, "txtDays"), "-7");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "12");
    EXPECT_EQ(kit::text(w, "lblSD"), "End Date");

    app.reset();
    rt::SaveSetting("Cycle", "numdays", "junk");
    rt::SaveSetting("Cycle", "numcycles", "");
    rt::SaveSetting("CycleDirection", "F", "Q");
    reopen();
    EXPECT_EQ(kit::text(w, "txtDays"), "1");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "2");
    EXPECT_EQ(kit::text(w, "lblSD"), "Start Date");
}

} // namespace
