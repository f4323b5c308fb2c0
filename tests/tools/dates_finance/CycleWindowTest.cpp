// The cycle tool (module 17): the list on screen, direction, up-down controls, the printed
// report, the error message, what clears the list, and the stored choices.
#include "kit/BoxEntry.h"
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
    QDateEdit* dateBox() { return kit::find<QDateEdit>(w, "DTPStart"); }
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
    list("10", "2");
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

// The count boxes take the digits 0-9 alone, however a text comes: typed keys drop the rest, a
// paste with anything else is refused whole (a blank or a tab over a selection too), and so is a
// text set as a screen reader sets it. The up-down arrows step what the box then holds.
TEST_F(CycleWindow, CountBoxesTakeDigitsAlone)
{
    const QString notTaken = QStringLiteral("This box does not take %1. Nothing was pasted.");
    for (const char* box : {"txtDays", "txtNCycles"}) {
        SCOPED_TRACE(box);
        dialogs().clear();
        const QString arrow = QString::fromLatin1(box == std::string("txtDays") ? "UpDown1Up" : "UpDown2Up");
        for (const auto& [keys, held, stepped] : {std::tuple{"12abc", "12", "13"}, {"1-2", "12", "13"}, {"5E", "5", "6"},
                                                 {"NaN", "", "1"}, {"3.6", "36", "37"}, {"٤٢", "42", "43"}}) {
            SCOPED_TRACE(keys);
            kit::retype(w, box, QString::fromUtf8(keys));
            EXPECT_EQ(kit::text(w, box), held);
            kit::click(w, arrow);
            EXPECT_EQ(kit::text(w, box), stepped);
        }
        EXPECT_TRUE(dialogs().messages.empty());

        for (const auto& [pasted, refused] : {std::pair{"12abc", "\"a\""}, {"5E", "\"E\""}, {"-7", "\"-\""},
                                              {"\t", "a tab"}, {"   ", "a space"}, {" \t ", "a space"}}) {
            SCOPED_TRACE(pasted);
            kit::retype(w, box, "28");
            dialogs().clear();
            kit::paste(w, box, QString::fromLatin1(pasted));
            kit::expectOnlyMessage(dialogs(), notTaken.arg(QString::fromLatin1(refused)), "Paste Error", rt::vbInformation);
            EXPECT_EQ(kit::text(w, box), "28");
        }
        kit::retype(w, box, "28");
        kit::setAccessibly(w, box, "12abc");
        EXPECT_EQ(kit::text(w, box), "28");
        kit::setAccessibly(w, box, "١٥");
        EXPECT_EQ(kit::text(w, box), "15");
    }
}

TEST_F(CycleWindow, BadEntriesAreReported)
{
    for (const auto& [days, count] : {std::pair{"", "2"}, {"7", ""}, {"40000", "2"}, {"32767", "32767"}}) {
        dialogs().clear();
        list(days, count);
        EXPECT_EQ(dialogs().messageTexts(), QStringList({"There is something wrong with your entry"})) << days << " " << count;
        EXPECT_EQ(dialogs().lastMessage().icon(), 0);
        EXPECT_EQ(kit::text(w, "txtOut"), "");
    }
    // A list that would run past the calendar's last day is refused, not cut short.
    dialogs().clear();
    setDate({9999, 12, 31});
    list("1", "2");
    EXPECT_EQ(dialogs().messageTexts(), QStringList({"There is something wrong with your entry"}));
    EXPECT_EQ(kit::text(w, "txtOut"), "");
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
    kit::retype(w, "txtDays", "7");
    kit::retype(w, "txtNCycles", "12");
    kit::click(w, "optDir_1");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Cycle", "numdays", ""), "7");
    EXPECT_EQ(rt::GetSetting("CycleDirection", "F", ""), "R");
    reopen();
    EXPECT_EQ(kit::text(w, "txtDays"), "7");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "12");
    EXPECT_EQ(kit::text(w, "lblSD"), "End Date");

    app.reset();
    // A stored text the boxes could not take ("-7" from an older version) is not shown.
    rt::SaveSetting("Cycle", "numdays", "-7");
    rt::SaveSetting("Cycle", "numcycles", "junk");
    rt::SaveSetting("CycleDirection", "F", "Q");
    reopen();
    EXPECT_EQ(kit::text(w, "txtDays"), "1");
    EXPECT_EQ(kit::text(w, "txtNCycles"), "2");
    EXPECT_EQ(kit::text(w, "lblSD"), "Start Date");
}

// A date typed into the start date as a user types it, key by key with the window taking each
// key before the next, in a locale with a decimal point, one with a comma and two that write
// other digits.
const char* const kDateHint = "Type the date as mm/dd/yyyy (month/day/year), from 01/01/1900 through 12/31/9999.";

class CycleTypedDates : public CycleWindow, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        kit::setLocale(QString::fromLatin1(GetParam()));
        CycleWindow::SetUp();
    }
    QString firstLine() { return kit::text(w, "txtOut").section(u'\n', 0, 0); }
};

TEST_P(CycleTypedDates, ADateTypedInTheBoxsOrderIsThatDate)
{
    const std::pair<const char*, QDate> rows[] = {
        {"12/24/2025", {2025, 12, 24}}, {"12242025", {2025, 12, 24}}, {"05/03/2025", {2025, 5, 3}},
        {"1/5/2025", {2025, 1, 5}},     {"7/04/1999", {1999, 7, 4}},   {"02/29/2024", {2024, 2, 29}},
        {"12/31/9999", {9999, 12, 31}}, {"01/01/1900", {1900, 1, 1}},
        // In the Arabic script's digits, Arabic-Indic and Persian.
        {"١٢/٢٤/٢٠٢٥", {2025, 12, 24}},
        {"۱۲/۲۴/۲۰۲۵", {2025, 12, 24}},
    };
    // One cycle, so that a list from the last date the box takes stays within the calendar.
    kit::retype(w, "txtNCycles", "1");
    for (const auto& [keys, date] : rows) {
        SCOPED_TRACE(keys);
        setDate({2024, 1, 1});
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "");
        kit::type(w, "DTPStart", QString::fromUtf8(keys));
        EXPECT_EQ(dateBox()->date(), date);
        EXPECT_EQ(dateBox()->text(), dates::shortText(date));
        EXPECT_EQ(kit::text(w, "txtOut"), "");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(firstLine(), "01)    " + dates::shortText(date) + "  -  " + dates::shortText(date));
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

// A text that is no month/day/year date is refused, at the key that makes it none, with the form
// and range the box takes (the user stops typing there); the date goes back to what it was and no
// list stays as if it belonged to the typed date.
TEST_P(CycleTypedDates, TextThatIsNoDateIsRefused)
{
    const char* const rows[] = {"13/01/2025", "2025-03-05", "2025/12/24", "24.12.2025", "00/12/2025", "02/30/2025",
                                "12/24/2025/1", "12/24/1899", "12/24/25x", "1//2025"};
    for (const char* keys : rows) {
        SCOPED_TRACE(keys);
        setDate({2024, 3, 15});
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "");
        dialogs().clear();
        for (const QChar key : QString::fromLatin1(keys)) {
            kit::type(w, "DTPStart", QString(key));
            if (!dialogs().messages.empty()) break;
        }
        kit::expectOnlyMessage(dialogs(), kDateHint, "Start Date", rt::vbExclamation);
        EXPECT_EQ(dateBox()->date(), QDate(2024, 3, 15));
        EXPECT_EQ(kit::text(w, "txtOut"), "");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(firstLine(), "01)    03/15/2024  -  03/15/2024");
        EXPECT_EQ(dialogs().messages.size(), 1u);
    }
    // Counting back, the message names the box as it is captioned then.
    kit::click(w, "optDir_1");
    dialogs().clear();
    kit::type(w, "DTPStart", "13");
    kit::expectOnlyMessage(dialogs(), kDateHint, "End Date", rt::vbExclamation);
}

INSTANTIATE_TEST_SUITE_P(Locales, CycleTypedDates, testing::Values("en_US", "de_DE", "ar_EG", "fa_IR"));

} // namespace
