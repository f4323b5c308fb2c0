#pragma once
// Consecutive cycles of a fixed number of days, forward from a start date or backward from an
// end date, and the texts the cycle tool shows and prints for them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace cycles {

struct Cycle {
    QDate start, end;
};

struct Request {
    QDate date;        // the start date, or the end date of a reverse list
    int16_t days = 1;  // days in one cycle
    int16_t count = 1; // cycles; 0 and 1 both give one
    bool reverse = false;
};

// A box's number as the tool reads it: the text converted to a 16-bit whole number (halves to
// even), without its sign. Raises Type mismatch (13) or Overflow (6).
int16_t readCount(const QString& text);

// Cycle 1 first; in a reverse list cycle 1 is the latest. Raises Overflow (6) when a date
// leaves the years 100 to 9999.
std::vector<Cycle> cycleDates(const Request& request);

// The lines of the window's list: "01)    01/01/2024  -  01/28/2024".
QStringList screenLines(const std::vector<Cycle>& list);
// The printed report, heading included.
QStringList reportLines(const Request& request, const std::vector<Cycle>& list);

} // namespace cycles
