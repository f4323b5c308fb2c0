#pragma once
// Table cases for the pure solvers of the chemistry and heat tools: one equation, the values
// of its rows (0 where a row is empty or hidden), the unknown row and the text the window
// shows, or the run-time error the calculation raises.
#include "platform/RuntimeError.h"
#include "shell/Module1.h"

#include <QChar>
#include <QString>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace chemtest {

struct ChemCase {
    char equation;
    int row;
    std::vector<double> x;
    QString expected; // the shown text, or "error N"
};

inline void PrintTo(const ChemCase& c, std::ostream* out)
{
    *out << c.equation << " row " << c.row << " -> " << c.expected.toStdString();
}

using Solve = std::function<std::optional<double>(QChar, int, const std::vector<double>&)>;
using Show = std::function<QString(double)>;

inline QString shownFivePlaces(double x) { return FormatNum(x, 5); }

// What the window would write for a case: the shown text, "error N", or "none".
inline QString outcome(const Solve& solve, const ChemCase& c, const Show& show = shownFivePlaces)
{
    try {
        std::vector<double> values = c.x;
        values.resize(16, 0); // rows a case leaves out are empty
        const std::optional<double> x = solve(QChar::fromLatin1(c.equation), c.row, values);
        return x ? show(*x) : QStringLiteral("none");
    } catch (const rt::RuntimeError& error) {
        return QStringLiteral("error %1").arg(error.number());
    }
}

} // namespace chemtest
