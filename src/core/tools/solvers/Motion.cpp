/*
 * Solves motion at constant acceleration: each of the four equations leaves out one of five
 * variables and finds one of the other four from the remaining three. makeMotion describes the
 * window and hands solveMotion to the shared calculation, which calls it with an equation letter
 * and the row to find. solveMotion reads exact values and answers exactly, or with a rounded
 * double where a root is irrational. The enum, the row list, the equation order and the letters A
 * to D have to stay in step.
 */
#include "tools/solvers/Motion.h"

#include "platform/ExactQuantities.h"
#include "tools/solvers/SolverMath.h"

namespace {

// Indexes into tool.rows and the values, so the order must match the rows in makeMotion. The
// unknown's own slot holds 0, and no formula below reads it.
enum Row { Vi, Vf, a, d, t };

const QString kAnyUnit = QStringLiteral(" Can be any consistant unit ");
const QString kVelocityUnit = QStringLiteral(" Must be compatable with Velocity unit ");

solver::Tool makeMotion()
{
    solver::Tool tool = solver::named(QStringLiteral("frmMotion"), 41, QStringLiteral("Equations of Linear Motion"),
                                      QStringLiteral("   Linear Motion"), QStringLiteral("Motion"));
    tool.rows = {{"Vi", "Initial Velocity, Vi", kAnyUnit},
                 {"Vf", "Final Velocity, Vf", kAnyUnit},
                 {"a", "Acceleration, a", kVelocityUnit},
                 {"d", "Distance, d", kVelocityUnit},
                 {"t", "Time, t", " Must be compatable with Velocity/Acceleration unit "}};
    tool.equations = {
        {"Vf = Vi  +  a * t", "  Missing \"d\" ", {Vi, Vf, a, t}},
        {"d = 1/2 * (Vf + Vi) * t ", " Missing \"a\" ", {Vi, Vf, d, t}},
        {"d = Vi * t + 1/2 * a * t^2", " Missing \"Vf\" ", {Vi, a, d, t}},
        {"Vf^2 = Vi^2 + 2 * a * d", " Missing \"t\" ", {Vi, Vf, a, d}},
    };
    // Colours hold red in the low byte, as kRed = 0xFF shows, and blue in the high one, so this is
    // a dark blue.
    tool.optionColour = 0xC00000;
    // One past the last row, t at 4, so the "not exactly one empty box" result of findUnknown
    // can't be mistaken for a row.
    tool.sentinel = 5;
    tool.sweep = solver::Sweep::KeepAnswer;
    tool.solve = solveMotion;
    solver::Layout& l = tool.layout;
    l.width = 7710;
    l.height = 6720;
    l.back = 0xC0C000;
    l.frame = {548, 240, 6615, 1995};
    // Wider than designed: the captions need more room in the fonts this system has.
    l.options = {2900, 0, 0, 3650, 375, {{0, 300}, {1, 675}, {2, 1020}, {3, 1425}}};
    l.optionFont = {QStringLiteral("MS Sans Serif"), 12, true};
    l.boxes = {1033, 2700, 525, 3600, 525};
    l.boxFont = {QStringLiteral("Arial"), 18, false};
    l.boxBack = 0xFFFFC0;
    l.labels = {4758, 2842, 525, 2385, 240};
    l.labelColour = 0xC00000;
    l.clears = {600, 2775, 525, 400, 375};
    l.clearBack = 0xC0C000;
    l.buttonTop = 5800;
    l.buttonBack = 0xFFFF80;
    l.clearLeft = 548;
    l.calcLeft = 2183;
    l.printLeft = 5655;
    return tool;
}

} // namespace

const solver::Tool& motionTool()
{
    static const solver::Tool tool = makeMotion();
    return tool;
}

QString motionVariables(int equation)
{
    // Indexed directly, so equation must be 0 to 3, in the order of makeMotion's equations. Blanks
    // keep each variable in its own column.
    static const char* const lists[] = {"Vi Vf  a     t", "Vi Vf     d  t", "Vi     a  d  t", "Vi Vf  a  d   "};
    return QString::fromLatin1(lists[equation]);
}

QStringList motionUnits()
{
    return {"Some convenient unit conversions:", "", "Velocity", "1 m/s = 3.281 ft/s = 3.6 km/hr",
            "= 2.237 mile/hr (MPH)", "", "Distance", "1 m = 3.281 ft = 39.370 in", "= 0.00062 mile"};
}

std::optional<solver::Answer> solveMotion(QChar letter, int unknown, const solver::Values& values)
{
    using rt::exactQuotient;
    // Worked out on the values as typed, so a time or a speed of exactly 0 shows as 0.
    const mpq_class vi = values.exactOf(Vi), vf = values.exactOf(Vf), acc = values.exactOf(a),
                    dist = values.exactOf(d), time = values.exactOf(t);
    switch (letter.unicode()) {
    case 'A':
        if (unknown == Vi) return vf - time * acc;
        if (unknown == Vf) return time * acc + vi;
        if (unknown == a) return exactQuotient(vf - vi, time);
        // Vi 10, Vf 2 and a 4 give -2, which is thrown as a refusal with its own message instead
        // of being returned.
        if (unknown == t) return solver::nonNegativeTime(exactQuotient(vf - vi, acc));
        break;
    case 'B':
        if (unknown == Vi) return exactQuotient(2 * dist, time) - vf;
        if (unknown == Vf) return exactQuotient(2 * dist, time) - vi;
        if (unknown == d) return (vi + vf) / 2 * time;
        if (unknown == t) return solver::nonNegativeTime(exactQuotient(2 * dist, vi + vf));
        break;
    case 'C':
        if (unknown == Vi) return exactQuotient(dist - time * time * acc / 2, time);
        if (unknown == a) return exactQuotient(dist - vi * time, time * time / 2);
        if (unknown == d) return time * time * acc / 2 + vi * time;
        // Vi 3, a 2 and d 10 give a discriminant of 9 + 40 = 49, a perfect square, so the time is
        // exactly (-3 + 7) / 2 = 2.
        if (unknown == t) return solver::timeRoot(vi, acc, dist);
        break;
    case 'D':
        if (unknown == Vi) return solver::signedRoot(vf * vf - 2 * acc * dist);
        if (unknown == Vf) return solver::signedRoot(vi * vi + 2 * acc * dist);
        if (unknown == a) return exactQuotient(vf * vf - vi * vi, 2 * dist);
        if (unknown == d) return exactQuotient(vf * vf - vi * vi, 2 * acc);
        break;
    }
    return std::nullopt;
}
