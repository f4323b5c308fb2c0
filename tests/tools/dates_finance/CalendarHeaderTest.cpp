// A calendar's header (the month arrows, the month list, the year box) in the three calendars of
// the date tools: the cycle tool's drop-down (module 17) and the two of the date difference
// (module 18). A page turned there moves the date to the same day of the new month (the last day
// of a shorter month) within the calendar's range, and the tool takes it as any change of the
// date: the difference's answer goes, the cycle list goes and the date box shows the day. Enter in
// the year box ends the year box alone and leaves the focus on the days.
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class HeaderPart { Next, Previous, Month, Year };

// One change made in a calendar's header.
struct HeaderStep {
    HeaderPart part;
    const char* value = "";  // the month's name, or the year typed
};

QWidget* headerPart(QCalendarWidget* calendar, const char* name)
{
    auto* part = calendar->findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_TRUE(part) << "no " << name;
    return part;
}

QAbstractItemView* dayGrid(QCalendarWidget* calendar)
{
    return calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

void clickHeaderPart(QCalendarWidget* calendar, const char* name, QPoint at = {})
{
    QWidget* part = headerPart(calendar, name);
    if (!part) return;
    QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, at.isNull() ? part->rect().center() : at);
    kit::settle();
}

// The month list opens from a click on the month's name (or the arrow beside it, where the
// button has one); the month is clicked in the list.
void chooseMonth(QCalendarWidget* calendar, const char* month)
{
    auto* button = qobject_cast<QToolButton*>(headerPart(calendar, "qt_calendar_monthbutton"));
    ASSERT_TRUE(button && button->menu());
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions()) {
            if (action->text() != QLatin1String(month)) continue;
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            chosen = true;
            return;
        }
        menu->close();
    });
    clickHeaderPart(calendar, "qt_calendar_monthbutton", QPoint(button->width() - 4, button->height() / 2));
    EXPECT_TRUE(chosen) << "no month " << month << " chosen";
    // The offscreen platform leaves the closed list's window active; a desktop gives the keyboard
    // back to the window the list opened over (a drop-down still open keeps it).
    if (!QApplication::activePopupWidget() && QApplication::activeWindow() != calendar->window()) {
        calendar->window()->activateWindow();
        kit::settle();
    }
}

// As the student does it: a click on an arrow, a month chosen from the list, or a click on the
// year and the year typed, then Enter.
void turnPage(QCalendarWidget* calendar, const HeaderStep& step)
{
    switch (step.part) {
    case HeaderPart::Next: clickHeaderPart(calendar, "qt_calendar_nextmonth"); break;
    case HeaderPart::Previous: clickHeaderPart(calendar, "qt_calendar_prevmonth"); break;
    case HeaderPart::Month: chooseMonth(calendar, step.value); break;
    case HeaderPart::Year:
        clickHeaderPart(calendar, "qt_calendar_yearbutton");
        EXPECT_EQ(QApplication::focusWidget(), headerPart(calendar, "qt_calendar_yearedit"));
        kit::pressKeys(QString::fromLatin1(step.value) + QStringLiteral("{ENTER}"));
        break;
    }
}

std::string mdy(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")).toStdString(); }

class CalendarHeader : public ToolFixture {
protected:
    CalendarHeader() : ToolFixture(0, QDateTime(QDate(2024, 1, 1), QTime(10, 30, 0))) {}

    void typeHeading(const char* heading, const char* date)
    {
        dialogs().inputAnswers.push_back(QString::fromLatin1(date));
        kit::click(w, heading);
    }
    // The days between the two dates of the difference, as its answer gives them.
    std::string answerDays()
    {
        const QString answer = kit::text(w, "lblOut");
        return answer.startsWith(QStringLiteral("There are ")) ? answer.section(u' ', 2, 2).toStdString() : answer.toStdString();
    }
};

// Date 1 03/15/2024 and Date 2 07/04/2025 are 476 days apart.
TEST_F(CalendarHeader, TheDifferenceCountsFromTheDayTheHeaderMovedTo)
{
    struct Row {
        std::vector<HeaderStep> steps;
        QDate date1;
        const char* days;
    };
    const Row rows[] = {
        {{{HeaderPart::Next}, {HeaderPart::Next}}, {2024, 5, 15}, "415"},
        {{{HeaderPart::Previous}}, {2024, 2, 15}, "505"},
        {{{HeaderPart::Month, "May"}}, {2024, 5, 15}, "415"},
        {{{HeaderPart::Year, "2023"}}, {2023, 3, 15}, "842"},
    };
    open(18);
    auto* date1 = kit::find<QCalendarWidget>(w, "calDate1");
    ASSERT_TRUE(date1);
    typeHeading("lblD2", "07/04/2025");
    for (const Row& row : rows) {
        SCOPED_TRACE(mdy(row.date1));
        typeHeading("lblD1", "03/15/2024");
        kit::click(w, "cmdCalc");
        ASSERT_EQ(answerDays(), "476");
        for (const HeaderStep& step : row.steps) turnPage(date1, step);
        EXPECT_EQ(mdy(date1->selectedDate()), mdy(row.date1));
        EXPECT_EQ(date1->yearShown(), row.date1.year());
        EXPECT_EQ(date1->monthShown(), row.date1.month());
        // The answer goes, as for a day clicked; Calculate then counts from the day shown.
        EXPECT_EQ(kit::text(w, "lblOut").toStdString(), "");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(answerDays(), row.days);
    }
    EXPECT_TRUE(dialogs().messages.empty());
}

// Enter in the year box ends the year box: it presses no Calculate and the focus stays on the
// calendar's days, where the arrows and Enter go on as before.
TEST_F(CalendarHeader, EnterInTheYearBoxEndsOnlyTheYearBox)
{
    open(18);
    auto* date1 = kit::find<QCalendarWidget>(w, "calDate1");
    auto* date2 = kit::find<QCalendarWidget>(w, "calDate2");
    ASSERT_TRUE(date1 && date2);
    typeHeading("lblD2", "07/04/2025");
    typeHeading("lblD1", "03/15/2024");
    kit::click(w, "cmdCalc");
    ASSERT_EQ(answerDays(), "476");

    turnPage(date1, {HeaderPart::Year, "1999"});
    EXPECT_EQ(mdy(date1->selectedDate()), "03/15/1999");
    EXPECT_EQ(mdy(date2->selectedDate()), "07/04/2025");
    EXPECT_EQ(kit::text(w, "lblOut").toStdString(), "");
    EXPECT_EQ(QApplication::focusWidget(), dayGrid(date1));

    kit::pressKeys(QStringLiteral("{RIGHT}"));
    EXPECT_EQ(mdy(date1->selectedDate()), "03/16/1999");
    kit::pressKeys(QStringLiteral("{ENTER}"));
    EXPECT_EQ(answerDays(), std::to_string(QDate(1999, 3, 16).daysTo(QDate(2025, 7, 4))));
    EXPECT_TRUE(dialogs().messages.empty());
}

// The calendar a test works in: the cycle tool's drop-down (dropped down from its date box with
// F4) or a calendar of the date difference.
struct CalendarOf {
    int module;
    const char* name;
    int firstYear;  // of the calendar's range, which ends on 12/31/9999
};

void PrintTo(const CalendarOf& calendar, std::ostream* out) { *out << calendar.name << " of module " << calendar.module; }

class EveryCalendarHeader : public CalendarHeader, public testing::WithParamInterface<CalendarOf> {
protected:
    bool dropDown() const { return GetParam().module == 17; }
    const char* answerBox() const { return dropDown() ? "txtOut" : "lblOut"; }

    // Opens the tool (once), puts the calendar at the date, shows the tool's answer, and gives the
    // calendar (dropped down).
    QCalendarWidget* calendarAt(const QDate& date)
    {
        if (!w) open(GetParam().module);
        const QString name = QString::fromLatin1(GetParam().name);
        if (!dropDown()) {
            // Both calendars, so that their difference can be counted at the range's ends too.
            for (const char* each : {"calDate1", "calDate2"}) kit::find<QCalendarWidget>(w, each)->setSelectedDate(date);
            kit::click(w, "cmdCalc");
            return kit::find<QCalendarWidget>(w, name);
        }
        auto* box = kit::find<QDateEdit>(w, name);
        if (!box) return nullptr;
        box->setDate(date);
        kit::click(w, "cmdCalc");
        kit::type(w, name, QStringLiteral("{F4}"));
        QCalendarWidget* calendar = box->calendarWidget();
        EXPECT_TRUE(calendar && QApplication::activePopupWidget() == calendar->window());
        return calendar;
    }
    // The date the tool uses now: the drop-down is closed with Enter, which takes the day shown.
    QDate toolDate(QCalendarWidget* calendar)
    {
        if (!dropDown()) return calendar->selectedDate();
        const QDate boxDate = kit::find<QDateEdit>(w, QString::fromLatin1(GetParam().name))->date();
        EXPECT_EQ(mdy(boxDate), mdy(calendar->selectedDate())) << "the box does not show the day the calendar shows";
        kit::pressKeys(QStringLiteral("{ENTER}"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        return kit::find<QDateEdit>(w, QString::fromLatin1(GetParam().name))->date();
    }
};

TEST_P(EveryCalendarHeader, TheSameDayOfTheNewMonthOrItsLastDay)
{
    struct Row {
        QDate from;
        HeaderStep step;
        QDate to;
    };
    const Row rows[] = {
        {{2024, 1, 31}, {HeaderPart::Next}, {2024, 2, 29}},
        {{2023, 1, 31}, {HeaderPart::Next}, {2023, 2, 28}},
        {{2024, 3, 31}, {HeaderPart::Previous}, {2024, 2, 29}},
        {{2024, 5, 31}, {HeaderPart::Next}, {2024, 6, 30}},
        {{2024, 12, 15}, {HeaderPart::Next}, {2025, 1, 15}},
        {{2024, 8, 31}, {HeaderPart::Month, "September"}, {2024, 9, 30}},
        {{2024, 3, 31}, {HeaderPart::Month, "February"}, {2024, 2, 29}},
        {{2024, 2, 29}, {HeaderPart::Year, "2023"}, {2023, 2, 28}},
        {{2024, 2, 29}, {HeaderPart::Year, "2028"}, {2028, 2, 29}},
        {{2024, 7, 4}, {HeaderPart::Year, "9999"}, {9999, 7, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(mdy(row.from) + " to " + mdy(row.to));
        QCalendarWidget* calendar = calendarAt(row.from);
        ASSERT_TRUE(calendar);
        ASSERT_NE(kit::text(w, answerBox()), "");
        turnPage(calendar, row.step);
        EXPECT_EQ(mdy(calendar->selectedDate()), mdy(row.to));
        EXPECT_EQ(kit::text(w, answerBox()).toStdString(), "");
        EXPECT_EQ(mdy(toolDate(calendar)), mdy(row.to));
    }
    EXPECT_TRUE(dialogs().messages.empty());
}

// At the ends of the calendar's range the arrows past them do nothing, and a year typed before
// the first is not taken: the date stays, and so does the answer.
TEST_P(EveryCalendarHeader, TheRangeEndsHoldTheDate)
{
    struct Row {
        bool first;  // the first month of the range, else the last
        HeaderStep step;
    };
    const Row rows[] = {
        {true, {HeaderPart::Previous}},
        {true, {HeaderPart::Year, "99"}},
        {false, {HeaderPart::Next}},
    };
    for (const Row& row : rows) {
        const QDate from = row.first ? QDate(GetParam().firstYear, 1, 15) : QDate(9999, 12, 15);
        SCOPED_TRACE(mdy(from));
        QCalendarWidget* calendar = calendarAt(from);
        ASSERT_TRUE(calendar);
        const QString answer = kit::text(w, answerBox());
        ASSERT_NE(answer, "");
        turnPage(calendar, row.step);
        EXPECT_EQ(mdy(calendar->selectedDate()), mdy(from));
        EXPECT_EQ(kit::text(w, answerBox()), answer);
        EXPECT_EQ(mdy(toolDate(calendar)), mdy(from));
    }
}

INSTANTIATE_TEST_SUITE_P(Calendars, EveryCalendarHeader,
                         testing::Values(CalendarOf{17, "DTPStart", 1900}, CalendarOf{18, "calDate1", 100},
                                         CalendarOf{18, "calDate2", 100}),
                         [](const testing::TestParamInfo<CalendarOf>& each) {
                             return "Module" + std::to_string(each.param.module) + each.param.name;
                         });

// The cycle tool's drop-down after its year box: still open, the focus on its days, where the
// arrows and Enter work as before; Escape still closes it with the date it dropped down from.
TEST_F(CalendarHeader, TheDropDownKeepsItsKeysAfterTheYearBox)
{
    open(17);
    auto* box = kit::find<QDateEdit>(w, "DTPStart");
    ASSERT_TRUE(box);
    kit::click(w, "cmdCalc");
    kit::type(w, "DTPStart", "{F4}");
    QCalendarWidget* calendar = box->calendarWidget();
    ASSERT_TRUE(calendar);
    turnPage(calendar, {HeaderPart::Year, "2030"});
    EXPECT_EQ(QApplication::activePopupWidget(), calendar->window());
    EXPECT_EQ(QApplication::focusWidget(), dayGrid(calendar));
    EXPECT_EQ(mdy(box->date()), "01/01/2030");
    EXPECT_EQ(kit::text(w, "txtOut").toStdString(), "");

    kit::pressKeys(QStringLiteral("{RIGHT}{DOWN}{ENTER}"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(mdy(box->date()), "01/09/2030");
    EXPECT_TRUE(box->hasFocus());

    kit::pressKeys(QStringLiteral("{F4}"));
    turnPage(calendar, {HeaderPart::Next});
    turnPage(calendar, {HeaderPart::Year, "2031"});
    EXPECT_EQ(mdy(box->date()), "02/09/2031");
    kit::pressKeys(QStringLiteral("{ESC}"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(mdy(box->date()), "01/09/2030");
    EXPECT_TRUE(dialogs().messages.empty());
}

} // namespace
