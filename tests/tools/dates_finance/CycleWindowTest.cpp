// The cycle tool (module 17): the list on screen, direction, up-down controls, the printed
// report, the error message, what clears the list, and the stored choices.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include "platform/Settings.h"
#include "tools/dates_finance/DateText.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

namespace {

const char* const kDateHint = "Type the date as mm/dd/yyyy (month/day/year), from 01/01/1900 through 12/31/9999.";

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
    // Screen pressed as a screen reader presses it, the focus staying where it is.
    void pressScreenAccessibly()
    {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(kit::find(w, "cmdCalc"));
        ASSERT_TRUE(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The button shows itself pressed for a moment, then clicks.
        auto* pressed = kit::find<QAbstractButton>(w, "cmdCalc");
        EXPECT_TRUE(QTest::qWaitFor([&] { return !pressed->isDown(); }, 2000));
        kit::settle();
    }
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

// The list goes as soon as the date's text changes, by a key, a cut, a paste or an undo, while the
// focus is still in the box: no list stands beside a date typed over.
TEST_F(CycleWindow, EditingTheDateClearsTheListAtOnce)
{
    struct Row {
        const char* what;
        bool reverse;
        int clicked;         // the character clicked: 0 month, 3 day, 8 year
        const char* before;  // typed, then Screen pressed with the focus still in the box
        const char* keys;
        const char* shown;
    };
    const Row rows[] = {
        {"day typed over", false, 3, "", "15", "12/15/2031"},
        {"month typed over", false, 0, "", "1", "1/24/2031"},
        {"year typed in REV", true, 8, "", "2", "12/24/2"},
        {"BackSpace", false, 3, "", "{BS}", "12//2031"},
        {"Delete", false, 8, "", "{DEL}", "12/24/"},
        {"cut", false, 3, "", "{CTRL+X}", "12//2031"},
        {"paste", false, 3, "", "{CTRL+V}", "12/15/2031"},
        {"undo", false, 8, "20", "{CTRL+Z}", "12/24/2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        kit::click(w, row.reverse ? "optDir_1" : "optDir_0");
        setDate({2031, 12, 24});
        list("28", "3");
        kit::clickText(w, "DTPStart", row.clicked);
        if (*row.before) {
            kit::pressKeys(QString::fromLatin1(row.before));
            pressScreenAccessibly();
        }
        ASSERT_NE(kit::text(w, "txtOut"), "");
        QApplication::clipboard()->setText(QStringLiteral("15"));
        dialogs().clear();
        kit::pressKeys(QString::fromLatin1(row.keys));
        EXPECT_EQ(dateBox()->text().toStdString(), row.shown);
        EXPECT_TRUE(dateBox()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == dateBox());
        EXPECT_EQ(kit::text(w, "txtOut").toStdString(), "");
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

// Up and Down in a count box step it as its arrows do, within 0 to 999, and the list goes as with
// any change; Page Up and Page Down do not step. The arrows are no Tab stops: Tab from the
// window's opening goes round the window without stopping on them.
TEST_F(CycleWindow, UpAndDownStepTheCountBoxes)
{
    QWidget* opening = QApplication::focusWidget();
    ASSERT_TRUE(opening && w->isAncestorOf(opening));
    QStringList stops;
    do {
        kit::pressKeys("{TAB}");
        stops << QApplication::focusWidget()->objectName();
    } while (QApplication::focusWidget() != opening && stops.size() < 30);
    EXPECT_EQ(QApplication::focusWidget(), opening);
    EXPECT_TRUE(stops.filter(QStringLiteral("UpDown")).isEmpty()) << stops.join(u' ').toStdString();
    for (int tabs = 0; QApplication::focusWidget() != kit::find(w, "txtDays") && tabs < 30; ++tabs)
        kit::pressKeys("{TAB}");

    // The box with the focus and its text.
    const auto box = [&] {
        const QString name = QApplication::focusWidget()->objectName();
        return (name + u' ' + kit::text(w, name)).toStdString();
    };
    ASSERT_EQ(box(), "txtDays 1");
    kit::pressKeys("{UP}{UP}{PGUP}");
    EXPECT_EQ(box(), "txtDays 3");
    pressScreenAccessibly();
    ASSERT_NE(kit::text(w, "txtOut"), "");
    kit::pressKeys("{DOWN}");
    EXPECT_EQ(box(), "txtDays 2");
    EXPECT_EQ(kit::text(w, "txtOut").toStdString(), "");
    kit::pressKeys("{DOWN}{DOWN}{DOWN}{PGDN}");
    EXPECT_EQ(box(), "txtDays 0");
    kit::pressKeys("{CTRL+A}998{UP}{UP}");
    EXPECT_EQ(box(), "txtDays 999");

    kit::pressKeys("{TAB}");
    ASSERT_EQ(box(), "txtNCycles 2");
    kit::pressKeys("{UP}");
    EXPECT_EQ(box(), "txtNCycles 3");
    kit::pressKeys("{DOWN}{DOWN}{DOWN}{DOWN}");
    EXPECT_EQ(box(), "txtNCycles 0");
    EXPECT_TRUE(dialogs().messages.empty());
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

// The date box's own menu edits through the box as its keys do: Paste reads the clipboard's text
// whole or says why not.
TEST_F(CycleWindow, TheDateBoxMenuPastesAsTheKeysDo)
{
    const auto chooseFromMenu = [&](const QString& item) {
        QStringList items;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) items << action->text().section(u'\t', 0, 0);
            for (QAction* action : menu->actions())
                if (action->text().startsWith(item)) action->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), dateBox()->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(dateBox(), &event);
        kit::settle();
        return items;
    };
    for (const auto& [clip, read] : {std::pair{"2026-05-06", QDate(2026, 5, 6)}, {"hello", QDate()}}) {
        SCOPED_TRACE(clip);
        setDate({2024, 1, 1});
        dialogs().clear();
        kit::type(w, "DTPStart", "");
        QApplication::clipboard()->setText(QString::fromLatin1(clip));
        EXPECT_EQ(chooseFromMenu("&Paste"),
                  QStringList({"&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "Delete", "", "Select All"}));
        if (read.isValid()) {
            EXPECT_TRUE(dialogs().messages.empty());
            EXPECT_EQ(dateBox()->date(), read);
        } else {
            kit::expectOnlyMessage(dialogs(), kDateHint, "Start Date", rt::vbExclamation);
            EXPECT_EQ(dateBox()->date(), QDate(2024, 1, 1));
        }
    }
}

// A date typed into the start date as a user types it, key by key with the window taking each
// key before the next, in a locale with a decimal point, one with a comma and two that write
// other digits.

class CycleTypedDates : public CycleWindow, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        kit::setLocale(QString::fromLatin1(GetParam()));
        CycleWindow::SetUp();
    }
    QString firstLine() { return kit::text(w, "txtOut").section(u'\n', 0, 0); }

    // A box holding the date, with its list on screen, before an edit.
    void startFrom(const QDate& date)
    {
        setDate(date);
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "");
        dialogs().clear();
    }
    // Once an edit has ended: the date read, shown and listed; or, when none is given, the form and
    // range the box takes said, and the date it held before the edit.
    void expectRead(const QDate& read, const QDate& before)
    {
        if (!read.isValid()) {
            kit::expectOnlyMessage(dialogs(), kDateHint, "Start Date", rt::vbExclamation);
            EXPECT_EQ(dateBox()->date(), before);
            EXPECT_EQ(dateBox()->text(), dates::shortText(before));
            return;
        }
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_EQ(dateBox()->date(), read);
        EXPECT_EQ(dateBox()->text(), dates::shortText(read));
        kit::click(w, "cmdCalc");
        EXPECT_EQ(firstLine(), "01)    " + dates::shortText(read) + "  -  " + dates::shortText(read));
    }
};

TEST_P(CycleTypedDates, ADateTypedInTheBoxsOrderIsThatDate)
{
    const std::pair<const char*, QDate> rows[] = {
        {"12/24/2025", {2025, 12, 24}}, {"12242025", {2025, 12, 24}}, {"05/03/2025", {2025, 5, 3}},
        {"1/5/2025", {2025, 1, 5}},     {"7/04/1999", {1999, 7, 4}},   {"02/29/2024", {2024, 2, 29}},
        {"12/31/9999", {9999, 12, 31}}, {"01/01/1900", {1900, 1, 1}},
        // "/" over a part the box shows ends it as it is.
        {"1//2025", {2025, 1, 1}},      {"12/24/20/25", {2025, 12, 24}},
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

// A text that is no month/day/year date is refused, at the key that makes it none (the user stops
// typing there) or when the typing ends, with the form and range the box takes; the box goes back to the last date it
// showed (the one it read when a whole year was typed) and no list stays as if it belonged to the
// typed date.
TEST_P(CycleTypedDates, TextThatIsNoDateIsRefused)
{
    const std::pair<const char*, QDate> rows[] = {
        {"13/01/2025", {2024, 3, 15}}, {"2025-03-05", {2024, 3, 15}},
        {"24.12.2025", {2024, 3, 15}}, {"00/12/2025", {2024, 3, 15}}, {"02/30/2025", {2024, 3, 15}},
        {"12/24/2025x", {2025, 12, 24}}, {"12/24/1899", {2024, 3, 15}}, {"12/24/25x", {2024, 3, 15}},
    };
    for (const auto& [keys, kept] : rows) {
        SCOPED_TRACE(keys);
        setDate({2024, 3, 15});
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "");
        dialogs().clear();
        for (const QChar key : QString::fromLatin1(keys)) {
            kit::type(w, "DTPStart", QString(key));
            if (!dialogs().messages.empty()) break;
        }
        if (dialogs().messages.empty()) kit::type(w, "DTPStart", "{TAB}");
        kit::expectOnlyMessage(dialogs(), kDateHint, "Start Date", rt::vbExclamation);
        EXPECT_EQ(dateBox()->date(), kept);
        EXPECT_EQ(kit::text(w, "txtOut"), "");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(firstLine(), "01)    " + dates::shortText(kept) + "  -  " + dates::shortText(kept));
        EXPECT_EQ(dialogs().messages.size(), 1u);
    }
    // Counting back, the message names the box as it is captioned then.
    kit::click(w, "optDir_1");
    dialogs().clear();
    kit::type(w, "DTPStart", "13");
    kit::expectOnlyMessage(dialogs(), kDateHint, "End Date", rt::vbExclamation);
}

// Backspace takes the digit before the cursor (passing over a "/", which stays) and the typing
// goes on from the date shown: what the box shows when the typing ends is what it reads, or it
// says why not and puts back the last date it showed. Tab leaves the box.
TEST_P(CycleTypedDates, BackspaceEditsTheDateShown)
{
    struct Row {
        const char* keys;
        const char* shown;
        QDate read;  // none: refused
        QDate kept = {2024, 3, 15};  // when refused
    };
    const Row rows[] = {
        {"12/24/2025{BS}{BS}31", "12/24/2031", {2031, 12, 24}},
        {"07/04/203{BS}", "07/04/20", {2020, 7, 4}},
        {"07/04/203{BS}31", "07/04/2031", {2031, 7, 4}},
        {"12/24/{BS}{BS}{BS}5/2025", "12/05/2025", {2025, 12, 5}},
        // Two digits of a year are read as every date box reads them (00 to 29 are 2000 to 2029).
        {"12/24/2025{BS}{BS}{BS}{BS}31", "12/24/31", {1931, 12, 24}},
        {"12/24/2025{BS}{BS}{BS}{BS}29", "12/24/29", {2029, 12, 24}},
        // Three digits are the year 231, before the first date the box takes.
        {"12/24/20{BS}31", "12/24/231", {}},
        // The whole date typed was read and shown: a refusal puts it back.
        {"12/24/2025{BS}{BS}{BS}{BS}{BS}{BS}", "12//", {}, {2025, 12, 24}},
    };
    for (const auto& [keys, shown, read, kept] : rows) {
        SCOPED_TRACE(keys);
        startFrom({2024, 3, 15});
        kit::type(w, "DTPStart", QString::fromLatin1(keys));
        EXPECT_EQ(dateBox()->text(), shown);
        EXPECT_TRUE(dialogs().messages.empty());
        kit::type(w, "DTPStart", "{TAB}");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtDays");
        expectRead(read, kept);
    }
}

// A click selects the part clicked (month, day or year) and the digits typed replace it, the box
// moving on once the part is full; what was typed before the click stays.
TEST_P(CycleTypedDates, DigitsTypedIntoAClickedPartReplaceIt)
{
    struct Row {
        const char* before;  // typed before the click
        int clicked;         // the character clicked: 0-1 month, 3-4 day, 6-9 year
        const char* keys;
        const char* shown;
        QDate read;  // none: refused
    };
    const Row rows[] = {
        {"", 8, "2030", "12/14/2030", {2030, 12, 14}},
        {"", 6, "1999", "12/14/1999", {1999, 12, 14}},
        {"", 3, "25", "12/25/2026", {2026, 12, 25}},
        {"", 4, "5", "12/5/2026", {2026, 12, 5}},
        {"", 0, "5", "5/14/2026", {2026, 5, 14}},
        {"", 1, "02/3", "02/3/2026", {2026, 2, 3}},
        {"12/24/20", 3, "31", "12/31/20", {2020, 12, 31}},
        {"02/14/2026", 3, "30", "02/30/2026", {}},
        // A digit where the part has no room starts it anew.
        {"", 9, "{LEFT}{LEFT}{LEFT}{LEFT}1999", "12/14/1999", {1999, 12, 14}},
    };
    for (const auto& [before, clicked, keys, shown, read] : rows) {
        SCOPED_TRACE(std::string(before) + " click " + std::to_string(clicked) + " " + keys);
        startFrom({2026, 12, 14});
        if (*before) kit::type(w, "DTPStart", QString::fromLatin1(before));
        kit::clickText(w, "DTPStart", clicked);
        kit::type(w, "DTPStart", QString::fromLatin1(keys));
        EXPECT_EQ(dateBox()->text(), shown);
        EXPECT_TRUE(dialogs().messages.empty());
        kit::type(w, "DTPStart", "{TAB}");
        // 02/14/2026 typed whole was read and shown before the click.
        expectRead(read, *before ? QDate(2026, 2, 14) : QDate(2026, 12, 14));
    }
}

// A pasted text that is a whole date by itself is that date, wherever the cursor or the selection
// is (the whole date when the box was just entered, a part clicked); digits pasted over a part
// go into it and the text they make is read whole, as the other dates tool reads a typed date.
// Anything else is refused with the form and range the box takes, and the box keeps its date.
TEST_P(CycleTypedDates, APasteIsReadWholeOrRefusedSayingWhy)
{
    struct Row {
        const char* locale;  // none: every locale
        const char* pasted;
        QDate read;        // none: refused
        int clicked = -1;  // the character clicked first
    };
    const Row rows[] = {
        {nullptr, " 05/06/2026 ", {2026, 5, 6}},
        {nullptr, "05/06/2026 ", {2026, 5, 6}},
        {nullptr, "2026-05-06", {2026, 5, 6}},
        {nullptr, "05062026", {2026, 5, 6}},
        {nullptr, "June 5, 2026", {2026, 6, 5}},
        {nullptr, "٠٥/٠٦/٢٠٢٦", {2026, 5, 6}},
        {nullptr, "۰۵/۰۶/۲۰۲۶", {2026, 5, 6}},
        {"de_DE", "5.6.2026", {2026, 6, 5}},
        {"en_US", "5.6.2026", {2026, 5, 6}},
        {nullptr, "2030", {2030, 12, 14}, 8},
        {nullptr, "05", {2026, 5, 14}, 0},
        {nullptr, "05/06/2026", {2026, 5, 6}, 0},
        {nullptr, "05/06/2026", {2026, 5, 6}, 3},
        {nullptr, "05/06/2026", {2026, 5, 6}, 8},
        {nullptr, "2026-05-06", {2026, 5, 6}, 4},
        {nullptr, "05062026", {2026, 5, 6}, 9},
        {"de_DE", "6.5.2026", {2026, 5, 6}, 0},
        {nullptr, "05/06", {}, 0},
        {nullptr, "2030x", {}, 8},
        {nullptr, "hello", {}},
        {nullptr, "12/31/1899", {}},
        {nullptr, "13/06/2026", {}},
        {nullptr, "13", {}, 0},
    };
    for (const Row& row : rows) {
        if (row.locale && std::string(GetParam()) != row.locale) continue;
        SCOPED_TRACE(row.pasted);
        startFrom({2026, 12, 14});
        if (row.clicked >= 0) kit::clickText(w, "DTPStart", row.clicked);
        kit::paste(w, "DTPStart", QString::fromUtf8(row.pasted));
        // A paste the box takes is a new date: the list of the old one goes.
        if (row.read.isValid()) {
            EXPECT_EQ(kit::text(w, "txtOut"), "");
        }
        expectRead(row.read, {2026, 12, 14});
    }
}

// What the date-difference tool reads from a typed date, the cycle tool reads from a paste (from
// its own first date on), and what the one refuses the other refuses.
TEST_P(CycleTypedDates, APasteReadsAsTheDateDifferenceToolReads)
{
    const char* const texts[] = {"12/24/2025", " 12/24/25 ", "2025-12-24", "24.12.2025", "12.24.2025", "24.12.25",
                                 "12-24-2025", "24-12-2025", "12242025", "December 24, 2025", "24 Dec 2025",
                                 "١٢/٢٤/٢٠٢٥", "1404/10/03", "1404-10-03",
                                 "24/12/2025", "2025/12/24", "12/24/1899", "12/24/231", "1/1/1900", "Dezember 24, 2025",
                                 "12/24", "12.24.2025 12:00", "١٢/٢٤/٢٠٢٥x"};
    ModuleWindow* cycles = w;
    ModuleWindow* difference = app->open(18);
    ASSERT_TRUE(difference);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        dialogs().clear();
        dialogs().inputAnswers.push_back(QString::fromUtf8(text));
        kit::click(difference, "lblD1");
        const bool readThere = dialogs().messages.empty();
        const QDate there = kit::find<QCalendarWidget>(difference, "calDate1")->selectedDate();

        setDate({2024, 3, 15});
        dialogs().clear();
        kit::paste(cycles, "DTPStart", QString::fromUtf8(text));
        if (readThere && there >= QDate(1900, 1, 1)) {
            EXPECT_TRUE(dialogs().messages.empty());
            EXPECT_EQ(dateBox()->date(), there);
        } else {
            kit::expectOnlyMessage(dialogs(), kDateHint, "Start Date", rt::vbExclamation);
            EXPECT_EQ(dateBox()->date(), QDate(2024, 3, 15));
        }
    }
}

// Keys as a keyboard sends them: a modifier's own press and release around the key it modifies, and
// "/" (or a digit) with the Shift the student's layout needs. A modifier alone changes nothing,
// the standard edit keys work on the part selected, a digit where its part has no room starts it
// anew, and what the box shows when the typing ends (Tab here) is what it reads.
TEST_P(CycleTypedDates, TheBoxTakesKeysAsAKeyboardSendsThem)
{
    struct Row {
        kit::Layout layout;
        int clicked;  // the character clicked first (-1: none; the whole date is selected)
        const char* keys;
        const char* shown;  // before Tab
        QDate read;         // none: refused at Tab
        const char* clipboard = "clip";  // afterwards ("clip" is what it held before)
    };
    using L = kit::Layout;
    const Row rows[] = {
        // The standard edit keys, Ctrl or Shift pressed first.
        {L::US, 3, "{CTRL+A}{CTRL+V}", "05/06/2026", {2026, 5, 6}},
        {L::US, 3, "{CTRL+A}{SHIFT+INS}", "05/06/2026", {2026, 5, 6}},
        {L::US, 3, "{CTRL+X}", "12//2026", {}, "14"},
        {L::US, 3, "{SHIFT+DEL}", "12//2026", {}, "14"},
        {L::US, 3, "{CTRL+C}", "12/14/2026", {2026, 12, 14}, "14"},
        {L::US, 8, "{CTRL+INS}", "12/14/2026", {2026, 12, 14}, "2026"},
        {L::US, 3, "{CTRL+X}25", "12/25/2026", {2026, 12, 25}, "14"},
        // A whole date pasted is that date wherever the cursor is, also in a box emptied first.
        {L::US, 0, "{CTRL+V}", "05/06/2026", {2026, 5, 6}},
        {L::US, 3, "{SHIFT+INS}", "05/06/2026", {2026, 5, 6}},
        {L::US, 8, "{CTRL+V}", "05/06/2026", {2026, 5, 6}},
        {L::US, -1, "{END}{LEFT}{LEFT}{CTRL+V}", "05/06/2026", {2026, 5, 6}},
        {L::US, -1, "{CTRL+A}{CTRL+X}{CTRL+V}", "12/14/2026", {2026, 12, 14}, "12/14/2026"},
        {L::US, -1, "{CTRL+A}{BS}{CTRL+V}", "05/06/2026", {2026, 5, 6}},
        // "/" ends the part selected or the one the cursor is at the end of, and selects the next;
        // in the year it changes nothing.
        {L::US, 0, "/25", "12/25/2026", {2026, 12, 25}},
        {L::US, 3, "/1999", "12/14/1999", {1999, 12, 14}},
        {L::US, -1, "/", "12/14/2026", {2026, 12, 14}},
        {L::US, -1, "{HOME}{RIGHT}{RIGHT}/5", "12/5/2026", {2026, 12, 5}},
        {L::US, 8, "/", "12/14/2026", {2026, 12, 14}},
        {L::US, 0, "12/24/20/", "12/24/20", {2020, 12, 24}},
        {L::US, 0, "12/24/20//31", "12/24/2031", {2031, 12, 24}},
        {L::German, 0, "/25", "12/25/2026", {2026, 12, 25}},
        {L::French, 3, "/1999", "12/14/1999", {1999, 12, 14}},
        // Undo and redo step through the box's own edits; a whole date given back is read.
        {L::US, 3, "25{CTRL+Z}", "12/2/2026", {2026, 12, 2}},
        {L::US, 3, "25{CTRL+Z}{CTRL+Z}", "12/14/2026", {2026, 12, 14}},
        {L::US, 3, "25{CTRL+Z}{CTRL+Z}{CTRL+SHIFT+Z}", "12/2/2026", {2026, 12, 2}},
        {L::US, 3, "{BS}{BS}{CTRL+Z}", "12//2026", {}},
        {L::US, -1, "{CTRL+V}{CTRL+Z}", "12/14/2026", {2026, 12, 14}},
        // A modifier alone keeps the selection and the text typed so far.
        {L::US, 3, "{SHIFT}{CTRL}{ALTGR}{CAPSLOCK}{CAPSLOCK}25", "12/25/2026", {2026, 12, 25}},
        {L::US, 3, "{BS}{BS}{SHIFT}", "1//2026", {}},
        {L::US, 3, "{BS}{BS}{SHIFT}2/24", "12/24/2026", {2026, 12, 24}},
        {L::US, -1, "{HOME}{RIGHT}{RIGHT}{RIGHT}{SHIFT+RIGHT}{SHIFT+RIGHT}{DEL}", "12//2026", {}},
        {L::US, -1, "{HOME}{RIGHT}{RIGHT}{RIGHT}{SHIFT+RIGHT}{SHIFT+RIGHT}{DEL}5", "12/5/2026", {2026, 12, 5}},
        // A digit where its part has no room starts it anew.
        {L::US, -1, "{HOME}03", "03/14/2026", {2026, 3, 14}},
        {L::US, -1, "{END}{LEFT}{LEFT}{LEFT}{LEFT}{LEFT}9", "12/9/2026", {2026, 12, 9}},
        {L::US, 8, "20301999", "12/14/1999", {1999, 12, 14}},
        // Keys the box has no use for change nothing.
        {L::US, 8, "{CTRL+K}", "12/14/2026", {2026, 12, 14}},
        {L::US, 0, "{CTRL+U}", "12/14/2026", {2026, 12, 14}},
        {L::US, 3, "{CTRL+K}{CTRL+Z}", "12/14/2026", {2026, 12, 14}},
        // "/" with Shift (German, French), the digits with Shift (French).
        {L::German, 0, "12/24/2031", "12/24/2031", {2031, 12, 24}},
        {L::German, 0, "7/4/2030", "07/04/2030", {2030, 7, 4}},
        {L::French, 0, "12/24/2031", "12/24/2031", {2031, 12, 24}},
        {L::French, 3, "5/1999", "12/05/1999", {1999, 12, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.keys) + " layout " + std::to_string(int(row.layout)) + " click " +
                     std::to_string(row.clicked));
        const kit::KeyboardLayout layout(row.layout);
        startFrom({2026, 12, 14});
        kit::type(w, "DTPStart", "");
        if (row.clicked >= 0) kit::clickText(w, "DTPStart", row.clicked);
        QApplication::clipboard()->setText(QStringLiteral("05/06/2026"));
        const QString before = QApplication::clipboard()->text();
        kit::type(w, "DTPStart", QString::fromLatin1(row.keys));
        EXPECT_EQ(dateBox()->text().toStdString(), row.shown);
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_EQ(QApplication::clipboard()->text(),
                  std::string(row.clipboard) == "clip" ? before : QString::fromLatin1(row.clipboard));
        kit::type(w, "DTPStart", "{TAB}");
        expectRead(row.read, {2026, 12, 14});
    }
}

// A refused key puts back the last date the box showed and the window uses it; a button pressed
// with the focus still in the box (by a screen reader, or its Alt key) uses the date shown.
TEST_P(CycleTypedDates, ARefusedKeyKeepsTheLastDateShown)
{
    startFrom({2026, 12, 14});
    kit::type(w, "DTPStart", "");
    kit::clickText(w, "DTPStart", 8);
    kit::type(w, "DTPStart", "2030");
    EXPECT_EQ(dateBox()->date(), QDate(2030, 12, 14));
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    kit::type(w, "DTPStart", "{HOME}13");
    kit::expectOnlyMessage(dialogs(), kDateHint, "Start Date", rt::vbExclamation);
    EXPECT_EQ(dateBox()->text(), "12/14/2030");
    pressScreenAccessibly();
    EXPECT_EQ(firstLine(), "01)    12/14/2030  -  12/14/2030");
    EXPECT_EQ(QApplication::focusWidget(), dateBox());

    // Typing on with the focus in the box: the button reads the text shown.
    dialogs().clear();
    kit::clickText(w, "DTPStart", 3);
    kit::type(w, "DTPStart", "25{CTRL+K}");
    pressScreenAccessibly();
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(dateBox()->text(), "12/25/2030");
    EXPECT_EQ(firstLine(), "01)    12/25/2030  -  12/25/2030");
}

// The box's menu acts on the part selected, as its keys do, and opening it leaves the typing as
// it was.
TEST_P(CycleTypedDates, TheMenuActsOnThePartSelected)
{
    // Chooses a menu item as a click on it does: the menu closes, then the item acts.
    const auto chooseFromMenu = [&](const QString& item) {
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions()) {
                if (!action->text().startsWith(item)) continue;
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
            ADD_FAILURE() << "no menu item " << item.toStdString();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), dateBox()->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(dateBox()->findChild<QLineEdit*>(), &event);
        kit::settle();
    };
    struct Row {
        const char* keys;  // typed after the day is clicked
        const char* item;
        const char* shown;
        const char* clipboard;
    };
    const Row rows[] = {
        {"", "&Copy", "12/14/2026", "14"},
        {"", "Cu&t", "12//2026", "14"},
        {"", "Delete", "12//2026", "clip"},
        {"", "&Paste", "12/25/2026", "25"},
        {"", "&Paste", "05/06/2026", "05/06/2026"},
        {"3", "&Undo", "12/14/2026", "clip"},
        {"{SHIFT+LEFT}", "&Copy", "12/14/2026", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " after " + row.keys);
        startFrom({2026, 12, 14});
        kit::type(w, "DTPStart", "");
        kit::clickText(w, "DTPStart", 3);
        kit::type(w, "DTPStart", QString::fromLatin1(row.keys));
        QApplication::clipboard()->setText(std::string(row.item) == "&Paste" ? QString::fromLatin1(row.clipboard)
                                                                             : QStringLiteral("clip"));
        chooseFromMenu(QString::fromLatin1(row.item));
        EXPECT_EQ(dateBox()->text().toStdString(), row.shown);
        EXPECT_EQ(QApplication::clipboard()->text(), row.clipboard);
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CycleTypedDates, testing::Values("en_US", "de_DE", "ar_EG", "fa_IR"));

} // namespace
