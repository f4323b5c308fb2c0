#pragma once
// The counts of the timer tool: the stopwatch's reading in tenths of a second and the
// countdown's time left. Counts are 32-bit, so a 24-hour countdown (86400 s and more) fits.
#include <QString>
#include <cstdint>

namespace timers {

// "00" for 0..9, plain digits beyond.
QString twoDigits(int32_t n);

struct StopwatchCount {
    int32_t hrs = 0, min = 0, sec = 0, ten = 0;

    // One tick of 100 ms.
    void tick();
    // "01:02:03.4" (the tenths after the decimal sign of every number: "01:02:03,4" in
    // German); hours take more digits past 99.
    QString text() const;
};

// "Lap 03     00:01:07.5"
QString lapEntry(int32_t lap, const StopwatchCount& reading);

struct CountdownCount {
    int32_t hrs = 0, min = 0, sec = 0;
    int32_t total = 0;  // length of the run in seconds
    int32_t left = 0;   // seconds left

    // A new run of the given length; false (and nothing changed) when the length is 0.
    bool start(int32_t hours, int32_t minutes, int32_t seconds);
    bool finished() const { return hrs == 0 && min == 0 && sec == 0; }
    // One second less (call only while not finished).
    void step();
    // Share of the run left, 0 to 1.
    double fraction() const;
    // "50% Left", "33.3% Left"
    QString percentText() const;
    // "01:00:59"
    QString text() const;
    // The length as "hh:mm:ss".
    static QString lengthText(int32_t hours, int32_t minutes, int32_t seconds);
};

} // namespace timers
