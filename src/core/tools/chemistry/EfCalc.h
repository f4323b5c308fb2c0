#pragma once
// The empirical and molecular formula of a compound from its percent composition or from the
// masses of a combustion analysis.
#include "tools/chemistry/MolarTable.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace chem {

// Whether num lies within prec of a whole number, both taken as the decimals they spell (2.91 is
// exactly 0.09 from 3); an empty text counts as whole. A text that is no number raises Type
// mismatch.
bool isInt(const QString& num, double prec);
bool isInt(double num, double prec);

// The nitrogen compounds a combustion analysis can weigh, as typed forms are corrected; empty
// when the text names none of them.
std::optional<QString> acceptedNitrogenCompound(const QString& text);

struct EfInput {
    QString type;  // "A" percent composition; "B" to "E" combustion of C H, C H O, C H N, C H N O
    std::array<QString, 6> symbols;
    std::array<QString, 6> values;
    QString molecularMass;
};

// A check that stops a run: what its message box says, and the box that gets the focus.
struct EfStop {
    enum class Kind { Warning, Information };
    QString text;
    Kind kind = Kind::Warning;
    QString title;
    QString focus;  // control name, or empty
};

struct EfResult {
    std::optional<EfStop> stop;
    QString report;
    QString label;
};

// Computes the formulas. writeBox is called when a run writes an input box (the oxygen found by
// difference), at the point of the run where it does. Raises the run-time errors of an empty or
// unreadable number, a division by zero and an overflow.
EfResult calculateEf(const MolarTable& elements, const EfInput& input,
                     const std::function<void(const QString& box, const QString& text)>& writeBox);

} // namespace chem
