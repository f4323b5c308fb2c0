/*
 * Keeps the timer readings as separate clock fields that carry upward for the stopwatch and borrow
 * downward for the countdown. The countdown also holds its length and seconds left in plain
 * seconds: the clock fields decide when it is finished, the plain seconds give the share left, and
 * start and step change both together.
 */
#include "tools/dates_finance/TimerCounts.h"

#include "platform/ExactShown.h"
#include "platform/NumberText.h"

namespace timers {

QString twoDigits(int32_t n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

void StopwatchCount::tick()
{
    // Each return ends the carry at the first field that does not fill up: 00:59:59.9 runs through
    // all of them to 01:00:00.0.
    if (++ten < 10) return;
    ten = 0;
    if (++sec < 60) return;
    sec = 0;
    if (++min < 60) return;
    min = 0;
    ++hrs;
}

QString StopwatchCount::text() const
{
    return twoDigits(hrs) + QLatin1Char(':') + twoDigits(min) + QLatin1Char(':') + twoDigits(sec)
           + rt::decimalPoint() + QString::number(ten);
}

QString lapEntry(int32_t lap, const StopwatchCount& reading)
{
    return QStringLiteral("Lap ") + twoDigits(lap) + QStringLiteral("     ") + reading.text();
}

bool CountdownCount::start(int32_t hours, int32_t minutes, int32_t seconds)
{
    const int32_t length = minutes * 60 + hours * 3600 + seconds;
    if (length == 0) return false;
    hrs = hours;
    min = minutes;
    sec = seconds;
    total = length;
    left = length;
    return true;
}

void CountdownCount::step()
{
    --sec;
    --left;
    // Borrowing from 01:00:00 leaves seconds at 59, then minutes at 59 and hours at 0.
    if (sec == -1) {
        sec = 59;
        if (min > 0) {
            --min;
        } else {
            min = 59;
            --hrs;
        }
    }
}

// Before any run the total is 0, which counts as a full share and avoids the division.
double CountdownCount::fraction() const { return total > 0 ? double(left) / double(total) : 1.0; }

QString CountdownCount::percentText() const
{
    // The share left as the fraction of seconds it is: 23 s of 80 is 28.75 %, a half that reads 28.8.
    const mpq_class share = total > 0 ? mpq_class(mpq_class(left) / total) : mpq_class(1);
    return rt::shownRoundedText(mpq_class(share * 100), 1) + QStringLiteral("% Left");
}

QString CountdownCount::text() const { return lengthText(hrs, min, sec); }

QString CountdownCount::lengthText(int32_t hours, int32_t minutes, int32_t seconds)
{
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace timers
