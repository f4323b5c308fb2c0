// Cycle dates forward and backward, the numbers read from the boxes, and the screen and paper
// texts.
#include "tools/dates_finance/CycleDates.h"

#include "kit/Checks.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace cycles;

TEST(CycleDates, ForwardAndReverse)
{
    // The request holds the date, the days in a cycle, the number of cycles and whether to count
    // back from the date.
    struct Case {
        Request request;
        QStringList lines;
    };
    // A cycle ends its length less one day after it starts, and the next begins the day after: 28
    // days from 01/01/2024 end on 01/28. Counting back, 10 days ending 01/31 start on 01/22.
    // Length 0 therefore ends a day before it starts and repeats the same pair, and a count of 0
    // still lists one cycle.
    const Case cases[] = {
        {{{2024, 1, 1}, 28, 3, false},
         {"01)    01/01/2024  -  01/28/2024", "02)    01/29/2024  -  02/25/2024", "03)    02/26/2024  -  03/24/2024"}},
        {{{2024, 1, 31}, 10, 2, true}, {"01)    01/22/2024  -  01/31/2024", "02)    01/12/2024  -  01/21/2024"}},
        {{{2024, 3, 1}, 7, 0, false}, {"01)    03/01/2024  -  03/07/2024"}},
        {{{2024, 3, 1}, 7, 1, true}, {"01)    02/24/2024  -  03/01/2024"}},
        {{{2024, 3, 1}, 1, 2, false}, {"01)    03/01/2024  -  03/01/2024", "02)    03/02/2024  -  03/02/2024"}},
        {{{2024, 3, 1}, 0, 2, false}, {"01)    03/01/2024  -  02/29/2024", "02)    03/01/2024  -  02/29/2024"}},
        {{{2024, 3, 1}, 0, 2, true}, {"01)    03/02/2024  -  03/01/2024", "02)    03/02/2024  -  03/01/2024"}},
        {{{9999, 12, 1}, 31, 1, false}, {"01)    12/01/9999  -  12/31/9999"}},
    };
    for (const Case& c : cases) EXPECT_EQ(screenLines(cycleDates(c.request)), c.lines) << c.lines.first().toStdString();
}

TEST(CycleDates, NumbersPastNinetyNineAndTheEndOfTheRange)
{
    const auto list = cycleDates({{2024, 1, 1}, 1, 101, false});
    ASSERT_EQ(list.size(), 101u);
    // Day 101 of a leap year: 91 days through March, then April 10. The number simply grows to
    // three digits.
    EXPECT_EQ(screenLines(list).last(), "101)    04/10/2024  -  04/10/2024");
    EXPECT_EQ(cycleDates({{2000, 1, 1}, 1, 32767, false}).size(), 32767u);
    // The first cycle ends exactly on 12/31/9999, which is accepted above; the second has no dates
    // left.
    EXPECT_EQ(kit::errorOf([] { cycleDates({{9999, 12, 1}, 31, 2, false}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { cycleDates({{1900, 1, 1}, 32767, 32767, true}); }), rt::ErrOverflow);
}

TEST(CycleDates, BoxNumbers)
{
    struct Case {
        const char* text;
        int value;
        int error;
    };
    // The sign is dropped after reading and a half rounds to the even number, so 2.5 gives 2.
    // -32768 fits 16 bits but 32768 does not, hence the overflow.
    const Case cases[] = {
        {"28", 28, 0}, {"-7", 7, 0}, {"3.6", 4, 0}, {"2.5", 2, 0}, {"32767", 32767, 0}, {"-32767", 32767, 0},
        {"", 0, rt::ErrTypeMismatch}, {"abc", 0, rt::ErrTypeMismatch}, {"32768", 0, rt::ErrOverflow},
        {"-32768", 0, rt::ErrOverflow},
    };
    for (const Case& c : cases) {
        int16_t value = 0;
        EXPECT_EQ(kit::errorOf([&] { value = readCount(c.text); }), c.error) << c.text;
        if (!c.error) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(CycleDates, Report)
{
    const Request forward{{2024, 1, 1}, 28, 2, false};
    EXPECT_EQ(reportLines(forward, cycleDates(forward)),
              QStringList({"", "", "     For a starting date of 01/01/2024 and",
                           "     a cycle length of 28 days, the dates are as follows", "", "",
                           "     01)    01/01/2024    -    01/28/2024", "     02)    01/29/2024    -    02/25/2024"}));
    const Request reverse{{2024, 1, 31}, 10, 1, true};
    // Skips the two blank lines at the top and compares the heading, whose wording follows the
    // direction.
    EXPECT_EQ(reportLines(reverse, cycleDates(reverse)).mid(2, 2),
              QStringList({"     For an ending date of 01/31/2024 and", "     a cycle length of 10 days, the dates are as follows"}));
}
