#pragma once
// The four percentage questions: the part, the whole, the percent, and the percent change.
#include <QString>

namespace arith {

enum PercentKind { PercentPart = 0, PercentWhole = 1, PercentOf = 2, PercentChange = 3 };

struct PercentResult {
    QString message;  // why nothing was computed; empty when answered
    int focus = -1;   // the box (0 to 7) the refusal points at, -1 for none
    QString answer;
};

// The letter of a kind ("P", "W", "C", "I") and back; an unknown letter gives -1.
QString percentLetter(int kind);
int percentKind(const QString& letter);

// first, second: the texts of the kind's two boxes (boxes 2k and 2k + 1). Texts that are not
// numbers and overflows raise run-time errors.
PercentResult solvePercent(int kind, const QString& first, const QString& second, bool currency);

} // namespace arith
