/*
 * Runs the calculation behind a solver window and holds the helpers that describe one. calculate
 * finds the single empty visible box, reads the other visible ones both as doubles and as exact
 * numbers, calls the solve function and formats its answer. Run-time errors and refusals thrown on
 * the way are caught and become the kind of the Outcome. Text, tooltip and the completed values
 * travel back in that same Outcome, so a caller can base a later verdict on them.
 */
#include "tools/solvers/SolverTool.h"

#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/NumberRoutines.h"

#include <cmath>

namespace solver {

mpq_class Values::exactOf(int row) const
{
    if (size_t(row) < exact.size()) return exact[size_t(row)];
    return rt::shortestDecimal((*this)[size_t(row)]);
}

Answer::Answer(const mpq_class& x) : value(rt::nearestDouble(x)), exact(x)
{
    if (!std::isfinite(value)) throw rt::RuntimeError(rt::ErrOverflow);
}

Place Stack::at(int index) const
{
    const auto ownTop = tops.find(index);
    const auto ownLeft = lefts.find(index);
    // An entry in tops or lefts replaces the computed position for that index alone. Motion's box
    // for row 2 has none and sits at 2700 + 525 * 2 = 3750, while the decay window puts its row 2
    // caption at 3015.
    return {ownLeft == lefts.end() ? left : ownLeft->second, ownTop == tops.end() ? top + step * index : ownTop->second,
            width, height};
}

int Tool::equationOf(const QString& text) const
{
    for (int i = 0; i < int(equations.size()); ++i)
        if (text == letter(i)) return i;
    return -1;
}

std::vector<bool> Tool::shownRows(int equation) const
{
    const bool known = equation >= 0 && equation < int(equations.size());
    // An index out of range starts, and stays, with every row shown; a valid one starts with all
    // hidden and turns on its own rows.
    std::vector<bool> shown(rows.size(), !known);
    if (!known) return shown;
    for (int row : equations[size_t(equation)].rows) shown[size_t(row)] = true;
    return shown;
}

int Tool::rowOf(const QString& symbol) const
{
    for (int i = 0; i < int(rows.size()); ++i)
        if (rows[size_t(i)].symbol == symbol) return i;
    return -1;
}

Tool named(const QString& windowClass, int module, const QString& tagTitle, const QString& caption,
           const QString& section)
{
    Tool tool;
    tool.windowClass = windowClass;
    tool.module = module;
    tool.tagTitle = tagTitle;
    tool.caption = caption;
    tool.section = section;
    return tool;
}

QString answerText(const Answer& x) { return x.exact ? rt::shownFormatNum(*x.exact, 5) : FormatNum(x.value, 5); }

QString answerTooltip(const Answer& x) { return x.exact ? rt::shownText(*x.exact) : rt::str(x.value); }

QString trappedMessage() { return QStringLiteral("Something wrong with data, can't be solved"); }

int findUnknown(const QStringList& texts, const std::vector<bool>& visible, int sentinel)
{
    int count = 0;
    int unknown = sentinel;
    for (int i = 0; i < int(texts.size()); ++i) {
        if (visible[size_t(i)] && texts[i].isEmpty()) {
            ++count;
            unknown = i;
        }
    }
    return count == 1 ? unknown : sentinel;
}

Outcome calculate(const Tool& tool, const QString& type, const QStringList& texts, const std::vector<bool>& visible,
                  const Solve& solve, const std::function<void(int)>& beforeSolve)
{
    Outcome out;
    out.unknown = findUnknown(texts, visible, tool.sentinel);
    // The sentinel must not be the index of a real row, or a single empty box there would be
    // reported as Count, the kind a new Outcome starts with.
    if (out.unknown == tool.sentinel) return out;
    out.values.assign(texts.size(), 0.0);
    // Sized like the texts so that exactOf finds every row here and doesn't fall back to the
    // shortest decimal of the double.
    out.values.exact.assign(texts.size(), 0);
    try {
        for (int i = 0; i < int(texts.size()); ++i) {
            if (!visible[size_t(i)] || texts[i].isEmpty()) continue;
            out.values[size_t(i)] = rt::toDouble(texts[i]);
            out.values.exact[size_t(i)] = rt::exactNumber(texts[i]);
        }
    } catch (const rt::RuntimeError&) {
        out.kind = Outcome::ReadFailed;
        return out;
    }
    // Runs before the equation is looked up, so the unknown's box is marked even when the outcome
    // is NoFormula, but not after Count or ReadFailed.
    if (beforeSolve) beforeSolve(out.unknown);
    const int equation = tool.equationOf(type);
    out.kind = Outcome::NoFormula;
    if (equation < 0) return out;
    try {
        // type has a first character here, because equationOf matched it with a one-letter string.
        const std::optional<Answer> x = solve(type.at(0), out.unknown, out.values);
        if (!x) return out;
        out.text = tool.format ? tool.format(*x) : answerText(*x);
        out.tooltip = answerTooltip(*x);
        out.values[size_t(out.unknown)] = x->value;
        out.values.exact[size_t(out.unknown)] = x->exact ? *x->exact : rt::shortestDecimal(x->value);
        // Set last, so a run-time error raised while the answer is being formatted also ends as
        // SolveFailed.
        out.kind = Outcome::Answer;
    } catch (const rt::RuntimeError&) {
        out.kind = Outcome::SolveFailed;
    } catch (const Refusal& refusal) {
        out.kind = Outcome::Refused;
        out.refusal = refusal;
    }
    return out;
}

Outcome calculate(const Tool& tool, const QString& type, const QStringList& texts)
{
    return calculate(tool, type, texts, tool.shownRows(tool.equationOf(type)), tool.solve);
}

} // namespace solver
