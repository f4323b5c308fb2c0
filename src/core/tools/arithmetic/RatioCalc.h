#pragma once
// Ratio A:B stated both ways, and the proportion A:B = C:D solved for C or D.
#include <QString>
#include <array>

namespace arith {

// "A:B   =   (x : 1)   =   (1 : y)" with x = A/B and y = B/A written by FormatNum to 5 places.
// A or B of 0 raises the division error.
QString ratioLine(double a, double b);

struct ProportionResult {
    QString message;   // why nothing was solved; empty when solved
    int focus = -1;    // the box the refusal points at (1 = B, 3 = D), -1 for none
    int unknown = -1;  // the box solved for: 2 (C) or 3 (D)
    QString value;     // the unknown as written into its box
    QString line;      // the result line
};

// boxes: the texts of A, B, C and D; an empty text is a box left blank. Run-time errors (a text
// that is not a number, A of 0 with D unknown, an overflow) are raised.
ProportionResult solveProportion(const std::array<QString, 4>& boxes);

} // namespace arith
