// The timer tool (module 16): the stopwatch's states, laps and report, the countdown's run,
// pause, presets, progress bar and end message, and the stored mode. Ticks are delivered by the
// test; nothing waits for a clock.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/NumberText.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "tools/dates_finance/DateText.h"
#include "tools/dates_finance/TickSource.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Runs the timer window against ticks fired by hand and a time of day that moves only when told
// to. Two sources drive it apart from each other: a tick of Timer1 adds a tenth of a second to the
// stopwatch, a tick of Timer2 takes a second off the countdown. Readings come from counted ticks,
// while the start, stop and end times in reports and messages come from the fixture's clock, so a
// test must move both when it checks both. Clicks on the Start buttons have to come before the
// ticks they are to count.
class TimerWindow : public ToolFixture {
protected:
    // The starting moment is part of the expected results: the first Start in a test is reported
    // as 03/05/2024 @ 14:05:09 unless the clock was moved before it.
    TimerWindow() : ToolFixture(16, QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9))) {}
    // The timers tick when the test says, not with the clock.
    void SetUp() override
    {
        // The clock is cut off before the base set-up runs, so that no source can tick by itself
        // during it. The second function is the opposite switch.
        replace([] { TickSource::setClockDriven(false); }, [] { TickSource::setClockDriven(true); });
        ToolFixture::SetUp();
    }
    // Looked up through w at each call, so it follows a window opened later. findChild gives null
    // for an unknown name, and the tick helpers use the result directly.
    TickSource* source(const char* name) { return w->findChild<TickSource*>(name); }
    void tick1(int n = 1)
    {
        for (int i = 0; i < n; ++i) source("Timer1")->fire();
    }
    void tick2(int n = 1)
    {
        for (int i = 0; i < n; ++i) source("Timer2")->fire();
    }
    // Only the buttons named in the list are checked; the name is added to a failure, since all of
    // them fail on the same line.
    void expectButtons(std::initializer_list<std::pair<const char*, bool>> states)
    {
        for (const auto& [name, on] : states) EXPECT_EQ(kit::enabled(w, name), on) << name;
    }
    // A widget's width is in whole pixels, so twips read back from it may differ from those asked
    // for. Expected values are put through the same conversions before they are compared.
    int barTwips() { return qRound(rt::pixelsToTwips(kit::find(w, "lblBar")->width())); }
    QColor barColour() { return kit::background(w, "lblBar"); }
    // Leaves the countdown running with no tick taken yet. The mode is chosen first, then the
    // lists, whose entries are two-digit texts. Called on a paused countdown, it starts a new one
    // from the lists.
    void countdown(const QString& h, const QString& m, const QString& s)
    {
        kit::click(w, "optCD");
        kit::choose(w, "cmbH", h);
        kit::choose(w, "cmbM", m);
        kit::choose(w, "cmbS", s);
        kit::click(w, "cmdCDStart");
    }
};

TEST_F(TimerWindow, OpensOnTheStopwatchIdle)
{
    EXPECT_EQ(w->windowTitle(), "   Timers");
    EXPECT_EQ(w->tag(), "Mod 16   (0001 0000)   Stopwatch / Countdown Timer");
    EXPECT_EQ(kit::background(w, "frmTimer"), kit::bgr(0xC0E0FF));
    EXPECT_TRUE(kit::visible(w, "fraSW"));
    EXPECT_FALSE(kit::visible(w, "fraCD"));
    EXPECT_EQ(kit::text(w, "lblSWOut"), "00:00:00.0");
    EXPECT_EQ(kit::foreground(w, "lblSWOut"), kit::bgr(0xC00000));
    expectButtons({{"cmdSWStart", true}, {"cmdSWStop", false}, {"cmdSWReset", false}, {"cmdLap", false}});
    EXPECT_FALSE(kit::visible(w, "cmdPrint"));
    EXPECT_FALSE(kit::visible(w, "cmbLap"));
    // Hours run from 00 to 24, not 23, so a full day can be chosen; minutes have the usual 60
    // entries.
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbH")->count(), 25);
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbH")->itemText(24), "24");
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbM")->count(), 60);
    EXPECT_EQ(kit::text(w, "cmbS"), "00");
    EXPECT_EQ(kit::tooltip(w, "optSW"), " Count Up ");
    EXPECT_EQ(kit::tooltip(w, "lblPre_0"), " Preset ");
    EXPECT_EQ(kit::text(w, "lblPer"), "100% Left");
    EXPECT_EQ(barTwips(), qRound(rt::pixelsToTwips(rt::twipsToPixels(6550))));
    // Colour numbers hold blue in the high byte and red in the low one: 0xC0C000 is a blue-green,
    // and 0xFF, used for the bar's last quarter, is pure red.
    EXPECT_EQ(barColour(), kit::bgr(0xC0C000));
}

TEST_F(TimerWindow, StopwatchPausesAndReportsFirstStartAndLastStop)
{
    kit::click(w, "cmdSWStart");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdLap"));
    expectButtons({{"cmdSWStart", false}, {"cmdSWStop", true}, {"cmdSWReset", false}, {"cmdLap", true}});
    tick1(10);
    EXPECT_EQ(kit::text(w, "lblSWOut"), "00:00:01.0");
    advanceClock(5);
    kit::click(w, "cmdSWStop");
    expectButtons({{"cmdSWStart", true}, {"cmdSWStop", false}, {"cmdSWReset", true}, {"cmdLap", false}});
    EXPECT_TRUE(kit::visible(w, "cmdPrint"));
    EXPECT_TRUE(kit::visible(w, "picSW"));
    // Ticks of a stopped stopwatch are not counted.
    tick1(3);
    EXPECT_EQ(kit::text(w, "lblSWOut"), "00:00:01.0");
    // The clock goes 5, then 60, then 1 seconds past 14:05:09, so the last Stop falls at 14:06:15.
    // The minute spent stopped shows in the report's times but not in the elapsed total.
    advanceClock(60);
    kit::click(w, "cmdSWStart");
    tick1(5);
    advanceClock(1);
    kit::click(w, "cmdSWStop");
    // 10 and 5 counted ticks make 1.5 seconds; had the 3 ticks fired while stopped been kept, this
    // would read 1.8.
    EXPECT_EQ(kit::text(w, "lblSWOut"), "00:00:01.5");

    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const rt::Report& report = dialogs().printedReports[0];
    EXPECT_EQ(report.lines, QStringList({"", "", "Started on 03/05/2024 @ 14:05:09", "Stopped on 03/05/2024 @ 14:06:15",
                                         "", "Total elapsed time =  00:00:01.5", "", ""}));
    EXPECT_EQ(report.font.family(), "Times New Roman");
    EXPECT_EQ(report.font.pointSize(), 12);
}

TEST_F(TimerWindow, PictureBlinksEveryHalfSecond)
{
    kit::click(w, "cmdSWStart");
    // The state after Start is taken as the reference, so the test fixes only when the picture
    // changes, not whether it begins shown or hidden.
    const bool first = kit::visible(w, "picSW");
    tick1();
    EXPECT_NE(kit::visible(w, "picSW"), first);
    // The picture flips on tick 1, holds through ticks 2 to 5 and flips back on tick 6: five ticks
    // of a tenth are half a second.
    tick1(4);
    EXPECT_NE(kit::visible(w, "picSW"), first);
    tick1();
    EXPECT_EQ(kit::visible(w, "picSW"), first);
}

TEST_F(TimerWindow, LapsAreListedAndPrinted)
{
    kit::click(w, "cmdSWStart");
    tick1(12);
    kit::click(w, "cmdLap");
    EXPECT_TRUE(kit::visible(w, "cmbLap"));
    // Laps do not restart the count: 12 + 663 = 675 ticks, or 67.5 seconds, read as 00:01:07.5.
    // The second click with no tick between adds another lap with the same time.
    tick1(663);
    kit::click(w, "cmdLap");
    kit::click(w, "cmdLap");
    EXPECT_EQ(kit::text(w, "cmbLap"), "Lap 03     00:01:07.5");
    kit::click(w, "cmdSWStop");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const QStringList lines = dialogs().printedReports[0].lines;
    // The first seven lines, 0 to 6, are the same as in a report without laps. The lap section
    // begins at index 7, where that report has its last blank line.
    EXPECT_EQ(lines.mid(7), QStringList({"The following lap times were recorded", "", "Lap 01     00:00:01.2",
                                         "Lap 02     00:01:07.5", "Lap 03     00:01:07.5"}));

    // Reset forgets the laps and takes a new start time at the next Start.
    kit::click(w, "cmdSWReset");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdSWStart"));
    EXPECT_EQ(kit::text(w, "lblSWOut"), "00:00:00.0");
    EXPECT_FALSE(kit::visible(w, "cmbLap"));
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbLap")->count(), 0);
    EXPECT_FALSE(kit::visible(w, "cmdPrint"));
    // The clock is moved after Reset and before Start, so the new date in the report can only have
    // been taken at the second Start.
    setNow(QDateTime(QDate(2025, 1, 2), QTime(8, 0, 0)));
    kit::click(w, "cmdSWStart");
    tick1();
    kit::click(w, "cmdSWStop");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 2u);
    EXPECT_EQ(dialogs().printedReports[1].lines[2], "Started on 01/02/2025 @ 08:00:00");
    // Eight lines is the length without a lap section, which shows that the earlier laps did not
    // reach this report.
    EXPECT_EQ(dialogs().printedReports[1].lines.size(), 8);
}

TEST_F(TimerWindow, CancelledReportPrintsNothing)
{
    kit::click(w, "cmdSWStart");
    kit::click(w, "cmdSWStop");
    // The prepared answer declines the printer question. Declining is not an error, so no message
    // may follow either.
    dialogs().printerAnswers = {false};
    kit::click(w, "cmdPrint");
    EXPECT_TRUE(dialogs().printedReports.empty());
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(TimerWindow, OneSecondCountdownEndsOnTheSecondTick)
{
    countdown("00", "00", "01");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdCDStop"));
    expectButtons({{"cmdCDStart", false}, {"cmdCDStop", true}, {"cmdCDResume", false}, {"cmdCDReset", false}});
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:01");
    // The first tick brings the reading to zero but does not end the run, so a countdown of n
    // seconds takes n + 1 ticks to give its message.
    tick2();
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:00");
    EXPECT_EQ(kit::text(w, "lblPer"), "0% Left");
    EXPECT_EQ(barTwips(), 0);
    EXPECT_EQ(barColour(), kit::bgr(0xFF));
    EXPECT_TRUE(dialogs().messages.empty());
    // Set between the last two ticks, so the message is right only if it reads the time when the
    // countdown ends, not when it started or reached zero.
    setNow(QDateTime(QDate(2024, 3, 5), QTime(15, 4, 5)));
    tick2();
    kit::expectOnlyMessage(dialogs(), "Your Timing of 00:00:01 has ended as of 3:04:05 PM", "Countdown",
                           rt::vbInformation);
    expectButtons({{"cmdCDStart", true}, {"cmdCDStop", false}, {"cmdCDResume", false}, {"cmdCDReset", true}});
    EXPECT_FALSE(source("Timer2")->isEnabled());
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:00");
    // The end puts the bar's percentage and colour back to their opening state while the reading
    // stays at zero. The lists keep the chosen length, which is what lets Start repeat it.
    EXPECT_EQ(kit::text(w, "lblPer"), "100% Left");
    EXPECT_EQ(barColour(), kit::bgr(0xC0C000));
    EXPECT_EQ(kit::text(w, "cmbS"), "01");
    // Start repeats the same countdown.
    kit::click(w, "cmdCDStart");
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:01");
}

TEST_F(TimerWindow, BarTurnsRedAtAQuarterAndStaysRedAcrossAStart)
{
    countdown("00", "01", "40");
    // Of 100 seconds, 74 ticks leave 26%, still above the limit; the next tick leaves exactly 25%,
    // which already counts as the last quarter.
    tick2(74);
    EXPECT_EQ(barColour(), kit::bgr(0xC0C000));
    tick2();
    EXPECT_EQ(kit::text(w, "lblPer"), "25% Left");
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:25");
    EXPECT_EQ(barColour(), kit::bgr(0xFF));
    // A quarter of 6550 is 1637.5 twips; the half is dropped before the conversion to pixels.
    EXPECT_EQ(barTwips(), qRound(rt::pixelsToTwips(rt::twipsToPixels(1637))));
    kit::click(w, "cmdCDStop");
    // Start on a paused countdown begins again at the full length from the lists, unlike Resume.
    // It refills the bar but leaves its colour, which Reset puts back.
    kit::click(w, "cmdCDStart");
    EXPECT_EQ(kit::text(w, "lblPer"), "100% Left");
    EXPECT_EQ(barTwips(), qRound(rt::pixelsToTwips(rt::twipsToPixels(6550))));
    EXPECT_EQ(barColour(), kit::bgr(0xFF));
    kit::click(w, "cmdCDStop");
    kit::click(w, "cmdCDReset");
    EXPECT_EQ(barColour(), kit::bgr(0xC0C000));
    EXPECT_EQ(kit::text(w, "cmbM"), "00");
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:00");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmbH"));
}

TEST_F(TimerWindow, PauseAndResumeKeepTheLength)
{
    countdown("01", "01", "00");
    tick2();
    EXPECT_EQ(kit::text(w, "lblCDOut"), "01:00:59");
    kit::click(w, "cmdCDStop");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdCDResume"));
    expectButtons({{"cmdCDStart", true}, {"cmdCDStop", false}, {"cmdCDResume", true}, {"cmdCDReset", true}});
    // Ticks that arrive during a pause must not shorten the countdown.
    tick2(5);
    EXPECT_EQ(kit::text(w, "lblCDOut"), "01:00:59");
    kit::click(w, "cmdCDResume");
    tick2(59);
    EXPECT_EQ(kit::text(w, "lblCDOut"), "01:00:00");
    tick2();
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:59:59");
    // The share is taken of the whole 3660 seconds: 3599 / 3660 gives 98.3%. Measured from the
    // 3659 left at the pause, it would round to 98.4%.
    EXPECT_EQ(kit::text(w, "lblPer"), "98.3% Left");
}

TEST_F(TimerWindow, RefusedStartWhilePausedKeepsThePausedTime)
{
    countdown("00", "05", "30");
    tick2(10);
    kit::click(w, "cmdCDStop");
    kit::click(w, "cmdCDReset");
    // A second countdown of another length follows the first, so the end message below also shows
    // that the 5:30 has been forgotten.
    countdown("00", "02", "00");
    tick2(3);
    kit::click(w, "cmdCDStop");
    // With the minutes at 00 all three lists read zero, which Start refuses. The refusal must
    // leave the paused 00:01:57 and its length of two minutes alone.
    kit::choose(w, "cmbM", "00");
    kit::click(w, "cmdCDStart");
    kit::expectMessage(dialogs(), "Must provide a starting time", "No time", rt::vbExclamation);
    EXPECT_TRUE(kit::enabled(w, "cmdCDResume"));
    EXPECT_FALSE(source("Timer2")->isEnabled());
    kit::click(w, "cmdCDResume");
    tick2();
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:01:56");
    // 00:01:56 is 116 seconds, so these ticks reach zero and the one after them ends the run.
    tick2(116);
    dialogs().clear();
    tick2();
    // The length named is that of the paused countdown, not the zero now in the lists. The text is
    // cut at 38 characters, ahead of the time of day, so the clock does not matter here.
    EXPECT_EQ(dialogs().lastMessage().text.left(38), "Your Timing of 00:02:00 has ended as o");
}

TEST_F(TimerWindow, CountdownsOfTenHoursAndMore)
{
    countdown("24", "00", "00");
    EXPECT_TRUE(dialogs().messages.empty());
    tick2();
    EXPECT_EQ(kit::text(w, "lblCDOut"), "23:59:59");
    // 86399 of 86400 seconds is 99.999%, which rounds to 100 and is written without a decimal.
    EXPECT_EQ(kit::text(w, "lblPer"), "100% Left");
    kit::click(w, "cmdCDStop");
    countdown("10", "00", "00");
    // 9000 ticks are two and a half hours: 27000 of 36000 seconds remain, which is 07:30:00 and
    // 75%.
    tick2(9000);
    EXPECT_EQ(kit::text(w, "lblCDOut"), "07:30:00");
    EXPECT_EQ(kit::text(w, "lblPer"), "75% Left");
    kit::expectNothingBroken(w, "ten hours");
}

TEST_F(TimerWindow, PresetsSetOneListEach)
{
    kit::click(w, "optCD");
    kit::click(w, "lblPre_2");
    // The hour preset must leave the 30 minutes set just before. Each preset writes its own list
    // only, and none of them starts the countdown.
    kit::click(w, "lblPre_0");
    EXPECT_EQ(kit::text(w, "cmbH"), "01");
    EXPECT_EQ(kit::text(w, "cmbM"), "30");
    EXPECT_FALSE(source("Timer2")->isEnabled());
    kit::click(w, "lblPre_7");
    // A second minutes preset replaces the first, 30 by 05, and does not add to it.
    kit::click(w, "lblPre_5");
    EXPECT_EQ(kit::text(w, "cmbM"), "05");
    EXPECT_EQ(kit::text(w, "cmbS"), "30");
    const char* captions[] = {"1H", "45M", "30M", "15M", "10M", "5M", "1M", "30S"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("lblPre_%1").arg(i)), captions[i]);
    kit::click(w, "cmdCDStart");
    EXPECT_EQ(kit::text(w, "lblCDOut"), "01:05:30");
}

TEST_F(TimerWindow, BothModesRunTogether)
{
    kit::click(w, "cmdSWStart");
    countdown("00", "00", "02");
    EXPECT_FALSE(kit::visible(w, "fraSW"));
    kit::click(w, "optSW");
    EXPECT_TRUE(kit::visible(w, "fraSW"));
    // A two-second countdown ends on its third tick, here while its frame is hidden, and the
    // message still comes. The stopwatch then goes on counting.
    tick2(3);
    tick1(4);
    EXPECT_EQ(dialogs().messages.size(), 1u);
    EXPECT_EQ(kit::text(w, "lblSWOut"), "00:00:00.4");
}

TEST_F(TimerWindow, TheModeIsStored)
{
    kit::click(w, "optCD");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Timer", "Type", ""), "CD");
    reopen();
    EXPECT_TRUE(kit::visible(w, "fraCD"));
    EXPECT_FALSE(kit::visible(w, "fraSW"));
    // The running program is let go before the setting is written, so that nothing it stores on
    // its way out can replace the value under test.
    app.reset();
    rt::SaveSetting("Timer", "Type", "garbage");
    reopen();
    // A stored mode that is not known opens the stopwatch.
    EXPECT_TRUE(kit::visible(w, "fraSW"));
    EXPECT_FALSE(kit::visible(w, "fraCD"));
}

TEST_F(TimerWindow, ClosingStopsBothTimers)
{
    kit::click(w, "cmdSWStart");
    countdown("00", "00", "01");
    // A QPointer turns null when its object is deleted, so the sources can be examined after the
    // close whether or not they outlived the window.
    QPointer<TickSource> t1 = source("Timer1");
    QPointer<TickSource> t2 = source("Timer2");
    w->frame()->close();
    kit::settle();
    // Either the sources went with the window or they were switched off.
    for (const QPointer<TickSource>& t : {t1, t2})
        if (t) {
            EXPECT_FALSE(t->isEnabled());
        }
    // The countdown was still running at the close; closing must not be taken for its end.
    EXPECT_TRUE(dialogs().messages.empty());
}

// The end message and every reading, lap and report line of the timer in locales whose long time
// holds a zone in brackets or digits of another script: one digit system (0-9) in each sentence,
// and no empty brackets.
class TimerInLocales : public TimerWindow, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void SetUp() override
    {
        // The locale has to be in place before the base set-up, so that the window is built and
        // first filled in it.
        kit::setLocale(QString::fromLatin1(GetParam().first));
        TimerWindow::SetUp();
    }
};

TEST_P(TimerInLocales, EndMessageReadingsAndReportInZeroToNine)
{
    countdown("00", "00", "03");
    tick2();
    EXPECT_EQ(kit::text(w, "lblCDOut"), "00:00:02");
    // Two of three seconds left is 66.67%, rounded to one decimal. The sign comes from the
    // program's own setting, so the same line serves each locale.
    EXPECT_EQ(kit::text(w, "lblPer"), QString("66") + rt::decimalPoint() + "7% Left");
    tick2(2);
    setNow(QDateTime(QDate(2024, 3, 5), QTime(15, 4, 5)));
    tick2();
    kit::expectOnlyMessage(dialogs(), QStringLiteral("Your Timing of 00:00:03 has ended as of ") + QString::fromUtf8(GetParam().second),
                           "Countdown", rt::vbInformation);

    kit::click(w, "optSW");
    kit::click(w, "cmdSWStart");
    tick1(675);
    kit::click(w, "cmdLap");
    kit::click(w, "cmdSWStop");
    // 675 ticks are 67.5 seconds. The reading, the lap and the report's total must all show this
    // one text.
    const QString reading = QStringLiteral("00:01:07") + rt::decimalPoint() + QLatin1Char('5');
    EXPECT_EQ(kit::text(w, "lblSWOut"), reading);
    EXPECT_EQ(kit::text(w, "cmbLap"), "Lap 01     " + reading);
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    // Start and Stop carry the same time because the clock stands still after setNow. The report
    // keeps month/day/year and the 24-hour form in every locale listed, unlike the end message.
    EXPECT_EQ(dialogs().printedReports[0].lines.mid(2, 4),
              QStringList({"Started on 03/05/2024 @ 15:04:05", "Stopped on 03/05/2024 @ 15:04:05", "",
                           "Total elapsed time =  " + reading}));
}

// The stopwatch's tenths follow the decimal sign of every other number the program writes.
TEST(StopwatchInLocales, TenthsTakeTheLocalesDecimalSign)
{
    // The opening reading, the final reading and the lap entry are written out in full for each
    // locale, not built with the program's own decimal sign, so a wrong sign there cannot hide.
    struct Row {
        const char* locale;
        const char* first;
        const char* reading;
        const char* lap;
    };
    const Row rows[] = {
        {"en_US", "00:00:00.0", "00:00:05.5", "Lap 01     00:00:03.3"},
        {"de_DE", "00:00:00,0", "00:00:05,5", "Lap 01     00:00:03,3"},
        {"fr_FR", "00:00:00,0", "00:00:05,5", "Lap 01     00:00:03,3"},
        {"ar_EG", "00:00:00.0", "00:00:05.5", "Lap 01     00:00:03.3"},
    };
    // This test does not use the fixture, so it takes the sources off the clock itself before any
    // window opens, and puts them back at the end.
    TickSource::setClockDriven(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        // Each row gets a program of its own, which goes at the end of the pass, so no reading or
        // lap carries over to the next locale.
        auto app = kit::appIn(row.locale);
        ModuleWindow* w = app->open(16);
        auto* ticks = w->findChild<TickSource*>("Timer1");
        ASSERT_TRUE(ticks);
        // The window opens in the same sign it counts in.
        EXPECT_EQ(kit::text(w, "lblSWOut"), row.first);
        kit::click(w, "cmdSWStart");
        for (int i = 0; i < 33; ++i) ticks->fire();
        kit::click(w, "cmdLap");
        // The lap is taken at 33 ticks, 3.3 seconds; 22 more bring the stopwatch to 55 ticks, 5.5
        // seconds, while the listed lap stays as it was.
        for (int i = 0; i < 22; ++i) ticks->fire();
        kit::click(w, "cmdSWStop");
        EXPECT_EQ(kit::text(w, "lblSWOut"), row.reading);
        EXPECT_EQ(kit::text(w, "cmbLap"), row.lap);
        EXPECT_TRUE(app->dialogs().messages.empty());
    }
    TickSource::setClockDriven(true);
}

// Each pair is a locale and the time 15:04:05 as the end message must write it there: 12-hour with
// its marker for en_US and ar_EG, 24-hour for the others.
INSTANTIATE_TEST_SUITE_P(Locales, TimerInLocales,
                         testing::Values(std::pair{"en_US", "3:04:05 PM"}, std::pair{"fa_IR", "15:04:05"},
                                         std::pair{"ar_EG", "3:04:05 \u0645"}, std::pair{"es_ES", "15:04:05"},
                                         std::pair{"de_DE", "15:04:05"}),
                         [](const testing::TestParamInfo<std::pair<const char*, const char*>>& param) {
                             // The locale becomes part of the test's name. GoogleTest accepts only
                             // letters, digits and underscores there and needs each name once, so
                             // a locale cannot be listed twice.
                             return std::string(param.param.first);
                         });

} // namespace
