#pragma once
// Texts the solver descriptions build: option captions padded so the formulas line up, and
// captions with the degree sign.
#include <QString>

namespace solver {

// name, `blanks` blanks, formula, `trailing` blanks.
inline QString padded(const char* name, int blanks, const char* formula, int trailing)
{
    return QString::fromUtf8(name) + QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(formula)
           + QString(trailing, QLatin1Char(' '));
}

// The degree sign (character 176).
inline QString degree() { return QString(QChar(0xB0)); }

} // namespace solver
