#pragma once
// The logarithms tool's calculation: the six functions of x and the texts of the small formula
// that shows the result.
#include <QString>
#include <cstdint>

namespace algebra {

enum LogType { LnType = 0, Log10Type = 1, LogNType = 2, ExpType = 3, Pow10Type = 4, PowNType = 5 };

inline bool isLogarithm(int type) { return type <= LogNType; }
// Only the base-n functions read the base.
inline bool usesBase(int type) { return type == LogNType || type == PowNType; }

struct LogFormula {
    // Logarithms: the base before "Log", the function line and the value line.
    QString base, log, logAnswer;
    // Powers: the root in brackets, its exponent and the value line.
    QString root, exponent, powAnswer;
};

// The logarithms need x > 0 (the caller refuses other x first). Raises the run-time errors of
// the arithmetic, Overflow for a power beyond the range of a double.
LogFormula logFormula(int type, double x, int16_t base);

} // namespace algebra
