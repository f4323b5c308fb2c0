#pragma once
// Whether number text holds a group separator inside a number, as the number readers of
// NumberText.h refuse it ("1,5" where "," groups digits; "1.234" where "." does).
#include <QString>

namespace rt {

// True when the text has the locale's group separator between digits. Where that separator is
// "." too, only a whole group of three after one to three digits counts ("1.234", "1.234,5"),
// since "." is also the decimal key ("2.5", "0.125", "1.2345" hold none).
bool holdsGroupSeparator(const QString& text);

} // namespace rt
