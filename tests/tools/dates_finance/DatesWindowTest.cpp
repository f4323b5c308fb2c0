// The date-difference tool (module 18): the calendars at load, Calculate in both orders, dates
// typed through the headings, Add/Subtract with its remembered answer, and what clears the text.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "kit/TextSigns.h"
#include "ToolFixture.h"

#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "tools/dates_finance/DateText.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QCalendarWidget>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Records the default text each input box offered.
class OfferedDefaults : public kit::ScriptedDialogs {
public:
    QStringList offered;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        offered << defaultText;
        return kit::ScriptedDialogs::inputBox(prompt, title, defaultText);
    }
};

class DatesWindow : public ToolFixture {
protected:
    DatesWindow() : ToolFixture(18, QDateTime(QDate(2024, 2, 20), QTime(23, 59, 0))) {}
    QCalendarWidget* calendar(const char* name) { return kit::find<QCalendarWidget>(w, name); }
    void typeDate(const char* heading, const char* text)
    {
        dialogs().inputAnswers.push_back(QString::fromUtf8(text));
        kit::click(w, heading);
    }
    void addSub(std::optional<QString> answer)
    {
        dialogs().inputAnswers.push_back(answer);
        kit::click(w, "cmdAddSub");
    }

    // The default answer the Add/Subtract box offers (the box is cancelled).
    QString offeredDefault()
    {
        OfferedDefaults recorder;
        rt::DialogService* previous = rt::setDialogs(&recorder);
        kit::click(w, "cmdAddSub");
        rt::setDialogs(previous);
        return recorder.offered.value(0);
    }
};

TEST_F(DatesWindow, OpensOnTodayAndTwoWeeksLater)
{
    EXPECT_EQ(w->windowTitle(), "   Difference Between Two Dates");
    EXPECT_EQ(w->tag(), "Mod 18   (0001 0010)   Calculates the exact difference between dates (y, m, d)");
    EXPECT_EQ(kit::background(w, "frmDates"), kit::bgr(0x808000));
    EXPECT_EQ(kit::foreground(w, "lblOut"), kit::bgr(0xFFFF00));
    EXPECT_EQ(kit::tooltip(w, "lblD1"), " Click to enter date directly ");
    EXPECT_EQ(kit::tooltip(w, "cmdAddSub"), " Enter start date into Date 1, then click ");
    EXPECT_EQ(calendar("calDate1")->selectedDate(), QDate(2024, 2, 20));
    EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(2024, 3, 5));
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "There are 14 days between these dates\r\n\r\n0 Years, 0 Months, 14 Days");
}

TEST_F(DatesWindow, TypedDatesInEitherOrder)
{
    typeDate("lblD1", "01/15/2020");
    typeDate("lblD2", "03/10/2021");
    EXPECT_EQ(dialogs().inputPrompts.back(), "Enter Date Directly (mm/dd/yyyy)");
    kit::click(w, "cmdCalc");
    const QString text = "There are 420 days between these dates\r\n\r\n1 Years, 1 Months, 26 Days";
    EXPECT_EQ(kit::text(w, "lblOut"), text);
    typeDate("lblD1", "03/10/2021");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    typeDate("lblD2", "01/15/2020");
    // Enter on a calendar calculates, as the default button.
    kit::type(w, "calDate1", "{ENTER}");
    EXPECT_EQ(kit::text(w, "lblOut"), text);
}

const QString kTypedDateHint = "Type the date as mm/dd/yyyy (month/day/year), from 01/01/0100 through 12/31/9999.";

TEST_F(DatesWindow, TypedDatesOutOfFormOrRangeAreRefusedSayingWhatIsTaken)
{
    for (const char* typed : {"31/31/2021", "soon", "", "1/1/0050", "12/24/025", "12/31/0099", "1/1/10000"}) {
        SCOPED_TRACE(typed);
        dialogs().clear();
        typeDate("lblD2", typed);
        kit::expectOnlyMessage(dialogs(), kTypedDateHint, "Enter Date", rt::vbExclamation);
        EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(2024, 3, 5));
    }
    // The range's own ends are taken.
    typeDate("lblD1", "01/01/0100");
    typeDate("lblD2", "12/31/9999");
    EXPECT_EQ(calendar("calDate1")->selectedDate(), QDate(100, 1, 1));
    EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(9999, 12, 31));
    // A cancel changes nothing and says nothing.
    dialogs().clear();
    dialogs().inputAnswers.push_back(std::nullopt);
    kit::click(w, "lblD2");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(9999, 12, 31));
}

// The count of days is 16-bit: dates further apart are named with the longest span counted.
TEST_F(DatesWindow, SpansBeyondTheCountSayHowFarTheToolCounts)
{
    typeDate("lblD1", "1/1/1900");
    typeDate("lblD2", "9/18/1989");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "There are 32767 days between these dates\r\n\r\n89 Years, 8 Months, 17 Days");
    typeDate("lblD2", "12/31/2000");
    dialogs().clear();
    kit::click(w, "cmdCalc");
    kit::expectOnlyMessage(dialogs(),
                           "01/01/1900 and 12/31/2000 are more than 32767 days apart.\r\n\r\n"
                           "Calculate Difference counts up to 32767 days (about 89 years and 8 months) between two dates.",
                           rt::vbExclamation);
    EXPECT_EQ(kit::text(w, "lblOut"), "");
}

TEST_F(DatesWindow, AddAndSubtractRememberTheAnswer)
{
    typeDate("lblD1", "1/1/2021");
    addSub(QStringLiteral("90"));
    EXPECT_EQ(dialogs().inputPrompts.back(), "Enter number of days to add/sub.\r\n\r\nUse negative value to subtract.");
    EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(2021, 4, 1));
    EXPECT_EQ(kit::text(w, "lblOut"), "Friday, January 01, 2021  plus 90 days is \r\n\r\nThursday, April 01, 2021");

    typeDate("lblD1", "3/1/2021");
    addSub(QStringLiteral("-30"));
    EXPECT_EQ(kit::text(w, "lblOut"), "Monday, March 01, 2021  minus 30 days is \r\n\r\nSaturday, January 30, 2021");

    // Cancel and text that is no number change nothing.
    dialogs().clear();
    addSub(std::nullopt);
    addSub(QStringLiteral("ten"));
    EXPECT_EQ(dialogs().messageTexts(), QStringList({"Type mismatch", "Type mismatch"}));
    EXPECT_EQ(kit::text(w, "lblOut"), "Monday, March 01, 2021  minus 30 days is \r\n\r\nSaturday, January 30, 2021");
    EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(2021, 1, 30));

    // A date out of range is reported.
    addSub(QStringLiteral("9999999"));
    kit::expectMessage(dialogs(), "Overflow");
    EXPECT_EQ(calendar("calDate2")->selectedDate(), QDate(2021, 1, 30));

    addSub(QStringLiteral("-30"));
    EXPECT_EQ(offeredDefault(), "-30");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Dates", "Days", ""), "-30");
    reopen();
    EXPECT_EQ(offeredDefault(), "-30");
}

TEST_F(DatesWindow, CorruptStoredAnswersReadAsNinety)
{
    EXPECT_EQ(offeredDefault(), "90");
    for (const auto& [stored, expected] : {std::pair<const char*, const char*>{"45", "45"}, {"garbage", "90"}, {"", "90"}, {"1e999", "90"}}) {
        app.reset();
        rt::SaveSetting("Dates", "Days", stored);
        reopen();
        EXPECT_EQ(offeredDefault(), expected) << stored;
    }
}

TEST_F(DatesWindow, ChangingACalendarByHandClearsTheText)
{
    kit::click(w, "cmdCalc");
    ASSERT_NE(kit::text(w, "lblOut"), "");
    QCalendarWidget* cal = calendar("calDate1");
    cal->setFocus();
    QWidget* view = cal->findChild<QAbstractItemView*>();
    ASSERT_TRUE(view);
    QTest::keyClick(view, Qt::Key_Right);
    kit::settle();
    EXPECT_EQ(cal->selectedDate(), QDate(2024, 2, 21));
    EXPECT_EQ(kit::text(w, "lblOut"), "");
}

// A heading pressed as a screen reader presses it, through the accessibility interface.
void pressAccessibly(QWidget* window, const char* heading)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(kit::find(window, heading));
    ASSERT_TRUE(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Press on a heading returns at once, as Press on +/- Days does: the date is asked for once the
// screen reader has its answer, and the date answered is then the calendar's.
TEST_F(DatesWindow, PressOnAHeadingReturnsBeforeTheDateIsAskedFor)
{
    const struct {
        const char* heading;
        const char* calendar;
        const char* typed;
        QDate date;
    } cases[] = {{"lblD1", "calDate1", "07/04/2022", {2022, 7, 4}}, {"lblD2", "calDate2", "01/31/2023", {2023, 1, 31}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        dialogs().clear();
        dialogs().inputAnswers.push_back(QString::fromLatin1(c.typed));
        pressAccessibly(w, c.heading);
        EXPECT_TRUE(dialogs().inputPrompts.empty()) << "Press waited for the date";
        kit::settle();
        EXPECT_EQ(dialogs().inputPrompts, std::vector<QString>{"Enter Date Directly (mm/dd/yyyy)"});
        EXPECT_EQ(calendar(c.calendar)->selectedDate(), c.date);
    }
}

// A minimised window's heading still acts on Press, as its +/- Days button still presses.
TEST_F(DatesWindow, PressOnAHeadingOfAMinimisedWindowAsksForTheDate)
{
    w->frame()->showMinimized();
    kit::settle();
    dialogs().inputAnswers.push_back(QStringLiteral("07/04/2022"));
    pressAccessibly(w, "lblD1");
    kit::settle();
    EXPECT_EQ(dialogs().inputPrompts, std::vector<QString>{"Enter Date Directly (mm/dd/yyyy)"});
    EXPECT_EQ(calendar("calDate1")->selectedDate(), QDate(2022, 7, 4));
}

// A window closed after a heading's Press and before the Press's turn comes asks for nothing,
// whether the window is only closed by then or already freed.
TEST_F(DatesWindow, WindowClosedBeforeAPressRunsAsksForNothing)
{
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed" : "closed");
        reopen();
        const QPointer<QWidget> window(w);
        dialogs().inputAnswers.push_back(QStringLiteral("07/04/2022"));
        pressAccessibly(w, "lblD1");
        app->main().action(QStringLiteral("mnuFileClose"))->trigger();
        if (freed) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(window.isNull());
        }
        kit::settle();
        EXPECT_TRUE(!window || !window->isVisible());
        EXPECT_TRUE(dialogs().inputPrompts.empty());
    }
}

// Dates typed through the headings in the locales of the kit: "/" dates are the prompt's
// month/day/year everywhere, "." and "-" dates in the order the locale writes its short date, and
// the difference by days of the month (a leap February lends 29).
class DatesInEveryLocale : public DatesWindow, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        kit::setLocale(QString::fromLatin1(GetParam()));
        DatesWindow::SetUp();
    }
    bool in(const char* locale) const { return locale == nullptr || std::string(GetParam()) == locale; }
};

TEST_P(DatesInEveryLocale, DifferenceOfTypedDates)
{
    struct Row {
        const char* locale;  // none: every locale
        const char* date1;
        const char* date2;
        const char* shown;
    };
    const Row rows[] = {
        {nullptr, "01/15/2020", "03/10/2021", "There are 420 days between these dates\r\n\r\n1 Years, 1 Months, 26 Days"},
        {nullptr, "03/15/2020", "03/10/2021", "There are 360 days between these dates\r\n\r\n0 Years, 11 Months, 26 Days"},
        {nullptr, "02/20/2024", "03/05/2024", "There are 14 days between these dates\r\n\r\n0 Years, 0 Months, 14 Days"},
        {nullptr, "02/20/2021", "03/05/2021", "There are 13 days between these dates\r\n\r\n0 Years, 0 Months, 13 Days"},
        {nullptr, "2025-04-03", "December 31, 2025", "There are 272 days between these dates\r\n\r\n0 Years, 8 Months, 28 Days"},
        {"en_US", "03.04.2025", "12.31.2025", "There are 302 days between these dates\r\n\r\n0 Years, 9 Months, 27 Days"},
        {"de_DE", "03.04.2025", "31.12.2025", "There are 272 days between these dates\r\n\r\n0 Years, 8 Months, 28 Days"},
        {"de_DE", "24.12.25", "24.12.2025", "There are 0 days between these dates\r\n\r\n0 Years, 0 Months, 0 Days"},
        {"fr_FR", "24.12.2025", "03/04/2025", "There are 295 days between these dates\r\n\r\n0 Years, 9 Months, 20 Days"},
        {"C", "24.12.2025", "12/24/2025", "There are 0 days between these dates\r\n\r\n0 Years, 0 Months, 0 Days"},
        {"ar_EG", "12/24/2025", "1/1/2026", "There are 8 days between these dates\r\n\r\n0 Years, 0 Months, 8 Days"},
        // Typed in the locale's own digits.
        {"ar_EG", "١٢/٢٤/٢٠٢٥", "١/١/٢٠٢٦", "There are 8 days between these dates\r\n\r\n0 Years, 0 Months, 8 Days"},
        {"fa_IR", "۱۲/۲۴/۲۰۲۵", "2026-01-01", "There are 8 days between these dates\r\n\r\n0 Years, 0 Months, 8 Days"},
    };
    for (const Row& row : rows) {
        if (!in(row.locale)) continue;
        SCOPED_TRACE(std::string(row.date1) + " " + row.date2);
        dialogs().clear();
        typeDate("lblD1", row.date1);
        typeDate("lblD2", row.date2);
        kit::click(w, "cmdCalc");
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_EQ(kit::text(w, "lblOut"), row.shown);
    }
}

TEST_P(DatesInEveryLocale, DatesThatDoNotFitAreRefused)
{
    struct Row {
        const char* locale;
        const char* typed;
    };
    const Row rows[] = {
        {nullptr, "24.12.2025 12:00"}, {nullptr, "2025/13/01"},       {"en_US", "24.12.2025"}, {"en_US", "24/12/2025"},
        {"de_DE", "12.24.2025"},       {"de_DE", "24. Dezember 2025"}, {"fr_FR", "12.24.2025"}, {"fr_FR", "24 décembre 2025"},
        {"C", "12.24.2025"},           {nullptr, "24/12/2025"},        {nullptr, "13/03/2025"},  {nullptr, "2025/12/24"},
    };
    for (const Row& row : rows) {
        if (!in(row.locale)) continue;
        SCOPED_TRACE(row.typed);
        dialogs().clear();
        dialogs().inputAnswers.push_back(QString::fromUtf8(row.typed));
        kit::click(w, "lblD1");
        kit::expectOnlyMessage(dialogs(), kTypedDateHint, "Enter Date", rt::vbExclamation);
        EXPECT_EQ(calendar("calDate1")->selectedDate(), QDate(2024, 2, 20));
    }
}

// Typed dates outside the form or the years say what the tool takes in every locale; a year-first
// "/" date (as a Persian user writes today's date) is no month/day/year, and the calendar stays.
TEST_P(DatesInEveryLocale, NoBareOverflowForDatesOutOfRange)
{
    for (const char* typed : {"12/24/025", "1/1/0050", "1404/10/03", "۱۴۰۴/۱۰/۰۳"}) {
        SCOPED_TRACE(typed);
        dialogs().clear();
        typeDate("lblD1", typed);
        kit::expectOnlyMessage(dialogs(), kTypedDateHint, "Enter Date", rt::vbExclamation);
        EXPECT_EQ(calendar("calDate1")->selectedDate(), QDate(2024, 2, 20));
    }
    dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblOut"), "There are 14 days between these dates\r\n\r\n0 Years, 0 Months, 14 Days");
}

// Answers each input box by typing the scripted answer, key by key, into a real input dialog.
class KeyedAnswers : public kit::ScriptedDialogs {
public:
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        const std::optional<QString> keys = kit::ScriptedDialogs::inputBox(prompt, title, defaultText);
        if (!keys) return keys;
        QInputDialog dialog;
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        dialog.show();
        auto* edit = dialog.findChild<QLineEdit*>();
        if (!edit) return std::nullopt;
        edit->setObjectName(QStringLiteral("answer"));
        kit::type(&dialog, QStringLiteral("answer"), *keys);
        typed.push_back(dialog.textValue());
        return typed.back();
    }
    // What each input box held when it was answered.
    std::vector<QString> typed;
};

// One reading of a "/" date in every language: month/day/year, or refused with the form the tool
// takes (the calendar keeps its date, and Calculate still counts from it). "." dates keep the
// locale's order.
TEST(DatesTypedInALocale, SlashDatesAreMonthDayYearEverywhere)
{
    const QDate today(2025, 12, 24);
    struct Row {
        const char* locale;
        const char* typed;
        QDate read;  // none: refused
    };
    const Row rows[] = {
        {"de_DE", "05/03/2025", {2025, 5, 3}}, {"de_DE", "13/03/2025", {}},    {"de_DE", "05.03.2025", {2025, 3, 5}},
        {"ar_EG", "13/01/2025", {}},           {"ar_EG", "01/13/2025", {2025, 1, 13}},
        {"fa_IR", "1404/10/03", {}},           {"fa_IR", "۱۴۰۴/۱۰/۰۳", {}},  {"en_US", "12/24/2025", today},
        {"en_US", "13/01/2025", {}},
    };
    dates::setClock([today] { return QDateTime(today, QTime(12, 0)); });
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.typed);
        auto app = kit::appIn(row.locale);
        KeyedAnswers keyed;
        rt::DialogService* previous = rt::setDialogs(&keyed);
        ModuleWindow* w = app->open(18);
        auto* calendar = kit::find<QCalendarWidget>(w, "calDate1");
        keyed.inputAnswers.push_back(QString::fromUtf8(row.typed));
        kit::click(w, "lblD1");
        EXPECT_EQ(keyed.typed, std::vector<QString>{QString::fromUtf8(row.typed)});
        kit::click(w, "cmdCalc");
        const int days = int((row.read.isValid() ? row.read : today).daysTo(today.addDays(14)));
        if (row.read.isValid()) {
            EXPECT_TRUE(keyed.messages.empty());
            EXPECT_EQ(calendar->selectedDate(), row.read);
        } else {
            kit::expectOnlyMessage(keyed, kTypedDateHint, "Enter Date", rt::vbExclamation);
            EXPECT_EQ(calendar->selectedDate(), today);
        }
        EXPECT_TRUE(kit::text(w, "lblOut").startsWith(QStringLiteral("There are %1 days between").arg(days)))
            << kit::text(w, "lblOut").toStdString();
        rt::setDialogs(previous);
    }
    dates::setClock({});
}

INSTANTIATE_TEST_SUITE_P(Locales, DatesInEveryLocale, testing::ValuesIn(kit::kLocales));
INSTANTIATE_TEST_SUITE_P(Persian, DatesInEveryLocale, testing::Values("fa_IR"));

} // namespace
