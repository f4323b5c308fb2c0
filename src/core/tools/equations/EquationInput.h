#pragma once
// The head of the equation tools' text reports.
#include <QStringList>

namespace equations {

// Two empty lines, the title, "with coefficients [a,b,c] = [a , b , c]" (";" between them where
// the decimal sign is ","), `blankLines` empty lines, then the lines of the result text.
QStringList coefficientReport(const QString& title, const QStringList& coefficients, int blankLines,
                              const QString& result);

} // namespace equations
