#pragma once
// The month calendar of the date tools, a window's own or a date box's drop-down: a date is
// picked with the mouse or the arrow keys, and a typed date goes through the tool's own entry.
#include <QCalendarWidget>

// A month calendar that takes no typed date and uses the date it shows. Qt's calendar would read
// digits typed into it in the locale's short form (a two-digit year, no "/" in some languages)
// and clamp what that made to its range, showing a date nobody typed; here digits change nothing,
// as in a desktop month calendar. Its header's month and year move the date to the same day of
// the page turned to (selectionChanged, as for a clicked day), not only the page; Enter in its
// year box ends the year box alone and leaves the focus on the days.
QCalendarWidget* newMonthCalendar(QWidget* parent = nullptr);
