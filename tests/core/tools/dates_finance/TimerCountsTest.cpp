// The counts of the timer tool: the stopwatch reading after a number of ticks, lap entries and
// the countdown's steps, borrows and shares left.
#include "tools/dates_finance/TimerCounts.h"

#include <gtest/gtest.h>

using timers::CountdownCount;
using timers::StopwatchCount;

TEST(StopwatchCount, ReadingAfterTicks)
{
    struct Case {
        int ticks;
        const char* reading;
    };
    // A tick is a tenth of a second: 37234 ticks are 3723.4 s, or 1 h 2 min 3.4 s. Hours don't
    // wrap at a day or at two digits, so 3600000 ticks read 100 hours.
    const Case cases[] = {
        {0, "00:00:00.0"}, {1, "00:00:00.1"}, {10, "00:00:01.0"}, {599, "00:00:59.9"},
        {600, "00:01:00.0"}, {36000, "01:00:00.0"}, {37234, "01:02:03.4"}, {3600000, "100:00:00.0"},
    };
    for (const Case& c : cases) {
        StopwatchCount sw;
        for (int i = 0; i < c.ticks; ++i) sw.tick();
        EXPECT_EQ(sw.text(), c.reading) << c.ticks << " ticks";
    }
}

TEST(StopwatchCount, LapEntriesHaveAtLeastTwoDigits)
{
    StopwatchCount sw;
    for (int i = 0; i < 675; ++i) sw.tick();
    // 675 ticks are 67.5 s. The lap number is padded to two digits but not cut, so at 100 the
    // reading starts one column further right.
    EXPECT_EQ(timers::lapEntry(3, sw), "Lap 03     00:01:07.5");
    EXPECT_EQ(timers::lapEntry(99, sw), "Lap 99     00:01:07.5");
    EXPECT_EQ(timers::lapEntry(100, sw), "Lap 100     00:01:07.5");
}

TEST(CountdownCount, StartRefusesZeroAndKeepsWhatItHad)
{
    CountdownCount cd;
    ASSERT_TRUE(cd.start(0, 1, 30));
    cd.step();
    // A refused start must leave both the seconds left and the total alone, since the share left
    // is worked out from the two: still 89 of 90 here.
    EXPECT_FALSE(cd.start(0, 0, 0));
    EXPECT_EQ(cd.text(), "00:01:29");
    EXPECT_EQ(cd.left, 89);
    EXPECT_EQ(cd.total, 90);
}

TEST(CountdownCount, LongRunsFitTheCount)
{
    // 24 h 59 min 59 s is beyond a 16-bit count of seconds.
    CountdownCount cd;
    ASSERT_TRUE(cd.start(24, 59, 59));
    EXPECT_EQ(cd.total, 89999);
    cd.step();
    EXPECT_EQ(cd.text(), "24:59:58");
    // 89998 of 89999 is 99.9989 %, which rounds to 100.0 and is shown without its zero decimal.
    EXPECT_EQ(cd.percentText(), "100% Left");
    // Starting again in the middle of a run replaces it, total included.
    ASSERT_TRUE(cd.start(10, 0, 0));
    EXPECT_EQ(cd.total, 36000);
    cd.step();
    EXPECT_EQ(cd.text(), "09:59:59");
}

TEST(CountdownCount, TheShareLeftIsRoundedFromTheSecondsLeft)
{
    // 23 s of 80 is 28.75 %, 49 of 80 is 61.25 %, 46 of 160 is 28.75 %: halves to the even tenth.
    struct Case {
        int32_t left, total;
        const char* percent;
    };
    for (const Case c : {Case{23, 80, "28.8% Left"}, {49, 80, "61.2% Left"}, {46, 160, "28.8% Left"}, {1, 3, "33.3% Left"}}) {
        CountdownCount cd;
        // The fields are set without start(), so the share has to come from these two alone, not
        // from the time shown.
        cd.total = c.total;
        cd.left = c.left;
        EXPECT_EQ(cd.percentText().toStdString(), c.percent) << c.left << " of " << c.total;
    }
}

TEST(CountdownCount, StepsBorrowOneSecondAtATime)
{
    struct Case {
        int h, m, s, steps;
        const char* shown;
        const char* percent;
    };
    // From 3660 s, 60 steps leave 3600, 98.36 %; the 61st borrows from the hour and leaves 3599,
    // 98.33 %.
    const Case cases[] = {
        {1, 1, 0, 1, "01:00:59", "100% Left"},
        {1, 1, 0, 60, "01:00:00", "98.4% Left"},
        {1, 1, 0, 61, "00:59:59", "98.3% Left"},
        {0, 0, 1, 1, "00:00:00", "0% Left"},
        {0, 0, 2, 1, "00:00:01", "50% Left"},
        {0, 0, 3, 1, "00:00:02", "66.7% Left"},
        {0, 0, 3, 2, "00:00:01", "33.3% Left"},
        {0, 1, 40, 75, "00:00:25", "25% Left"},
    };
    for (const Case& c : cases) {
        CountdownCount cd;
        ASSERT_TRUE(cd.start(c.h, c.m, c.s));
        for (int i = 0; i < c.steps; ++i) {
            // Checked before each step, so a count that ends early fails here instead of being
            // stepped past zero.
            ASSERT_FALSE(cd.finished());
            cd.step();
        }
        EXPECT_EQ(cd.text(), c.shown);
        EXPECT_EQ(cd.percentText(), c.percent) << c.shown;
        EXPECT_EQ(cd.left, c.h * 3600 + c.m * 60 + c.s - c.steps);
    }
}
