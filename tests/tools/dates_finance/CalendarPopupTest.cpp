// Digits typed into a calendar: the cycle tool's start date calendar (module 17) dropped down from
// its arrow, and the two calendars of the date-difference tool (module 18). A calendar takes no
// typed date (a date is typed into the box, or through the headings), so the keys change nothing:
// no date, no message, no result emptied; Enter takes the date the calendar shows. A calendar
// closed with its window after such keys (File > Close, as a screen reader chooses it, which
// leaves the calendar open, or the program ended) goes with everything it made; the leak check at
// the end of the test program holds that part.
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

class CalendarKeys : public ToolFixture {
protected:
    CalendarKeys() : ToolFixture(0, QDateTime(QDate(2024, 1, 1), QTime(10, 30, 0))) {}

    // Opens a date box's calendar with a click on its arrow.
    static void clickArrow(QDateEdit* box)
    {
        QStyleOptionComboBox arrow;
        arrow.initFrom(box);
        arrow.editable = true;
        arrow.subControls = QStyle::SC_All;
        const QRect where = box->style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, where.center());
        kit::settle();
    }
    // Clicks the day a calendar shows selected: the focus goes into its days, the date stays.
    static void clickSelectedDay(QCalendarWidget* calendar)
    {
        auto* days = calendar->findChild<QAbstractItemView*>();
        ASSERT_TRUE(days);
        QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, days->visualRect(days->currentIndex()).center());
        kit::settle();
        ASSERT_TRUE(calendar->isAncestorOf(QApplication::focusWidget()));
    }
    // A note over the calendar's days showing a date being typed ("" for none).
    static QString typedNote(QCalendarWidget* calendar)
    {
        for (QLabel* label : calendar->findChildren<QLabel*>())
            if (label->isVisible()) return label->text();
        return {};
    }
    // File > Close as a screen reader chooses it: the window's frame is deleted once the events
    // are processed.
    void closeWindow(const QPointer<QWidget>& control)
    {
        app->main().action("mnuFileClose")->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !control; }));
    }
    void exitProgram()
    {
        app->main().action("mnuFileExit")->trigger();
        kit::settle();
        app.reset();
        w = nullptr;
    }
};

// In each language a date typed the way it writes one; the calendar reads none of them.
class CalendarTyping : public CalendarKeys, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        kit::setLocale(QString::fromLatin1(GetParam()));
        CalendarKeys::SetUp();
    }
};

const char* const kTyped[] = {"03/05/2024", "24.12.2031", "12242031", "7"};

TEST_P(CalendarTyping, TheStartDateCalendarTakesNoTypedDate)
{
    open(17);
    auto* box = kit::find<QDateEdit>(w, "DTPStart");
    ASSERT_TRUE(box);
    kit::click(w, "cmdCalc");
    const QString list = kit::text(w, "txtOut");
    ASSERT_NE(list, "");
    for (const char* typed : kTyped) {
        SCOPED_TRACE(typed);
        clickArrow(box);
        // The calendar the box dropped down (made when it first drops down).
        QCalendarWidget* calendar = box->calendarWidget();
        ASSERT_TRUE(calendar);
        ASSERT_EQ(QApplication::activePopupWidget(), calendar->window());
        ASSERT_TRUE(calendar->isAncestorOf(QApplication::focusWidget()));
        kit::pressKeys(QString::fromLatin1(typed));
        EXPECT_EQ(typedNote(calendar).toStdString(), "");
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 1, 1));
        kit::pressKeys("{ENTER}");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(box->date(), QDate(2024, 1, 1));
        EXPECT_EQ(box->text().toStdString(), "01/01/2024");
        EXPECT_EQ(kit::text(w, "txtOut").toStdString(), list.toStdString());
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_P(CalendarTyping, TheDifferenceCalendarsTakeNoTypedDate)
{
    open(18);
    kit::click(w, "cmdCalc");
    const QString result = kit::text(w, "lblOut");
    ASSERT_EQ(result, "There are 14 days between these dates\r\n\r\n0 Years, 0 Months, 14 Days");
    for (const char* name : {"calDate1", "calDate2"}) {
        auto* calendar = kit::find<QCalendarWidget>(w, name);
        ASSERT_TRUE(calendar);
        const QDate shown = calendar->selectedDate();
        for (const char* typed : kTyped) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            clickSelectedDay(calendar);
            kit::pressKeys(QString::fromLatin1(typed));
            EXPECT_EQ(typedNote(calendar).toStdString(), "");
            EXPECT_EQ(calendar->selectedDate(), shown);
            EXPECT_EQ(kit::text(w, "lblOut").toStdString(), result.toStdString());
            // Enter calculates from the dates shown.
            kit::pressKeys("{ENTER}");
            EXPECT_EQ(calendar->selectedDate(), shown);
            EXPECT_EQ(kit::text(w, "lblOut").toStdString(), result.toStdString());
            EXPECT_TRUE(dialogs().messages.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, CalendarTyping, testing::Values("en_US", "de_DE"));

// F4, Alt+Down and Alt+Up drop the calendar down as the arrow does: the arrows pick a day, Enter
// takes it (and the list of cycles goes, as with any change of the date), Escape puts back the
// date the calendar dropped down from.
TEST_F(CalendarKeys, TheStartDateCalendarDropsDownFromTheKeyboard)
{
    open(17);
    auto* box = kit::find<QDateEdit>(w, "DTPStart");
    ASSERT_TRUE(box);
    ASSERT_TRUE(box->hasFocus());
    QDate expected(2024, 1, 1);
    for (const char* key : {"{F4}", "{ALT+DOWN}", "{ALT+UP}"}) {
        SCOPED_TRACE(key);
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "");
        box->setFocus(Qt::TabFocusReason);
        kit::pressKeys(QString::fromLatin1(key));
        QCalendarWidget* calendar = box->calendarWidget();
        ASSERT_TRUE(calendar);
        ASSERT_EQ(QApplication::activePopupWidget(), calendar->window());
        ASSERT_TRUE(calendar->isAncestorOf(QApplication::focusWidget()));
        kit::pressKeys("{RIGHT}{ENTER}");
        expected = expected.addDays(1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(box->date(), expected);
        EXPECT_EQ(kit::text(w, "txtOut").toStdString(), "");
        EXPECT_TRUE(box->hasFocus());

        kit::pressKeys(QString::fromLatin1(key) + "{RIGHT}{RIGHT}{ESC}");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(box->date(), expected);
        EXPECT_TRUE(box->hasFocus());
    }
    // Dropped down by the mouse, the same.
    clickArrow(box);
    kit::pressKeys("{LEFT}{ESC}");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box->date(), expected);
    // Up alone still steps the part with the cursor, as before.
    kit::pressKeys("{HOME}{UP}");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box->date(), expected.addMonths(1));
    EXPECT_TRUE(dialogs().messages.empty());
}

// In the open calendar the keys that drop it down close it with the day it shows, as Enter does:
// Alt and an arrow are no week's move there, and F4 does not leave it open.
TEST_F(CalendarKeys, TheKeysThatDropTheCalendarDownCloseItWithTheDayShown)
{
    open(17);
    auto* box = kit::find<QDateEdit>(w, "DTPStart");
    ASSERT_TRUE(box);
    QDate expected(2024, 1, 1);
    for (const char* key : {"{F4}", "{ALT+DOWN}", "{ALT+UP}"}) {
        SCOPED_TRACE(key);
        kit::click(w, "cmdCalc");
        ASSERT_NE(kit::text(w, "txtOut"), "");
        box->setFocus(Qt::TabFocusReason);
        kit::pressKeys(QStringLiteral("{F4}{RIGHT}") + QString::fromLatin1(key));
        expected = expected.addDays(1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(box->date().toString(Qt::ISODate).toStdString(), expected.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(kit::text(w, "txtOut").toStdString(), "");
        EXPECT_TRUE(box->hasFocus());
        if (QApplication::activePopupWidget()) kit::pressKeys("{ENTER}");
        expected = box->date();
    }
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(CalendarKeys, TheStartDateCalendarGoesWithItsWindowAfterDigits)
{
    for (const bool closeWindowFirst : {true, false}) {
        SCOPED_TRACE(closeWindowFirst ? "Close, Exit" : "Exit");
        open(17);
        QPointer<QDateEdit> box = kit::find<QDateEdit>(w, "DTPStart");
        ASSERT_TRUE(box);
        kit::type(w, "DTPStart", "");
        clickArrow(box);
        QPointer<QCalendarWidget> calendar = box->calendarWidget();
        ASSERT_TRUE(calendar);
        ASSERT_TRUE(calendar->isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), calendar->window());
        kit::pressKeys("03");
        EXPECT_EQ(typedNote(calendar).toStdString(), "");
        EXPECT_EQ(box->date(), QDate(2024, 1, 1));

        if (closeWindowFirst) {
            closeWindow(box.data());
            EXPECT_FALSE(calendar);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        exitProgram();
        EXPECT_FALSE(box);
        EXPECT_FALSE(calendar);
    }
}

TEST_F(CalendarKeys, ADifferenceCalendarGoesWithItsWindowAfterDigits)
{
    for (const bool closeWindowFirst : {true, false}) {
        SCOPED_TRACE(closeWindowFirst ? "Close, Exit" : "Exit");
        open(18);
        QPointer<QCalendarWidget> calendar = kit::find<QCalendarWidget>(w, "calDate1");
        ASSERT_TRUE(calendar);
        clickSelectedDay(calendar);
        kit::pressKeys("03");
        EXPECT_EQ(typedNote(calendar).toStdString(), "");
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 1, 1));
        if (closeWindowFirst) closeWindow(calendar.data());
        exitProgram();
        EXPECT_FALSE(calendar);
    }
}

} // namespace
