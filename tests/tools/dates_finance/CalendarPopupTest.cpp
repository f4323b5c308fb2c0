// A calendar closed with its window while a date is being typed into it: the cycle tool's start
// date calendar (module 17) open from its arrow, then the window closed under it (File > Close,
// as a screen reader chooses it, which leaves the calendar open) or the program ended; and a
// calendar of the date-difference tool (module 18). The box, the calendar and what the calendar
// keeps for the typing all go with the window; the leak check at the end of the test program
// holds the last part.
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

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

class CalendarClose : public ToolFixture {
protected:
    CalendarClose() : ToolFixture(0, QDateTime(QDate(2024, 1, 1), QTime(10, 30, 0))) {}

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
    // Types into the calendar with the focus. The calendar takes the digits typed into it after
    // a pause; the pause is made longer than any test takes, so that the typing is still going
    // when the window closes, however slow the machine.
    static void typeInto(QCalendarWidget* calendar, const char* keys)
    {
        calendar->setDateEditAcceptDelay(600000);
        kit::pressKeys(QString::fromLatin1(keys));
    }
    // The calendar's own note of the date being typed into it, shown over its days ("" for none).
    static QString typedNote(QCalendarWidget* calendar)
    {
        for (QLabel* label : calendar->findChildren<QLabel*>())
            if (label->isVisible()) return label->text();
        return {};
    }
    static void expectNote(QCalendarWidget* calendar, const char* typed)
    {
        const QString note = typedNote(calendar);
        if (*typed) EXPECT_TRUE(note.startsWith(QLatin1String(typed))) << note.toStdString();
        else EXPECT_EQ(note, "");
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

TEST_F(CalendarClose, TheStartDateCalendarGoesWithItsWindowMidTyping)
{
    struct Row {
        const char* keys;       // typed into the open calendar
        const char* typed;      // the start of the note the calendar shows ("" for no note)
        bool closeWindowFirst;  // File > Close before File > Exit
    };
    const Row rows[] = {
        {"", "", true},
        {"3", "0<b>3</b>/", true},
        {"3", "0<b>3</b>/", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("keys \"") + row.keys + (row.closeWindowFirst ? "\", Close, Exit" : "\", Exit"));
        open(17);
        QPointer<QDateEdit> box = kit::find<QDateEdit>(w, "DTPStart");
        ASSERT_TRUE(box);
        QPointer<QCalendarWidget> calendar = box->calendarWidget();
        ASSERT_TRUE(calendar);

        kit::type(w, "DTPStart", "");
        clickArrow(box);
        ASSERT_TRUE(calendar->isVisible());
        ASSERT_EQ(QApplication::activePopupWidget(), calendar->window());
        typeInto(calendar, row.keys);
        expectNote(calendar, row.typed);
        EXPECT_EQ(box->date(), QDate(2024, 1, 1));

        if (row.closeWindowFirst) {
            closeWindow(box.data());
            EXPECT_FALSE(calendar);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        exitProgram();
        EXPECT_FALSE(box);
        EXPECT_FALSE(calendar);
    }
}

TEST_F(CalendarClose, ADifferenceCalendarGoesWithItsWindowMidTyping)
{
    for (const bool closeWindowFirst : {true, false}) {
        SCOPED_TRACE(closeWindowFirst ? "Close, Exit" : "Exit");
        open(18);
        QPointer<QCalendarWidget> calendar = kit::find<QCalendarWidget>(w, "calDate1");
        ASSERT_TRUE(calendar);
        calendar->setFocus(Qt::MouseFocusReason);
        typeInto(calendar, "3");
        expectNote(calendar, "0<b>3</b>/");
        if (closeWindowFirst) closeWindow(calendar.data());
        exitProgram();
        EXPECT_FALSE(calendar);
    }
}

} // namespace
