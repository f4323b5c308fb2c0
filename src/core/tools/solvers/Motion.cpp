#include "tools/solvers/Motion.h"

#include "platform/CheckedMath.h"
#include "tools/solvers/SolverMath.h"

namespace {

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
    tool.optionColour = 0xC00000;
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

// A time that comes out negative has no solution.
double nonNegativeTime(double time)
{
    if (time < 0) throw solver::negativeTime();
    return time;
}

} // namespace

const solver::Tool& motionTool()
{
    static const solver::Tool tool = makeMotion();
    return tool;
}

QString motionVariables(int equation)
{
    static const char* const lists[] = {"Vi Vf  a     t", "Vi Vf     d  t", "Vi     a  d  t", "Vi Vf  a  d   "};
    return QString::fromLatin1(lists[equation]);
}

QStringList motionUnits()
{
    return {"Some convenient unit conversions:", "", "Velocity", "1 m/s = 3.281 ft/s = 3.6 km/hr",
            "= 2.237 mile/hr (MPH)", "", "Distance", "1 m = 3.281 ft = 39.370 in", "= 0.00062 mile"};
}

std::optional<double> solveMotion(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    switch (letter.unicode()) {
    case 'A':
        if (unknown == Vi) return sub(v[Vf], mul(v[t], v[a]));
        if (unknown == Vf) return add(mul(v[t], v[a]), v[Vi]);
        if (unknown == a) return rt::div(sub(v[Vf], v[Vi]), v[t]);
        if (unknown == t) return nonNegativeTime(rt::div(sub(v[Vf], v[Vi]), v[a]));
        break;
    case 'B':
        if (unknown == Vi) return sub(rt::div(mul(2, v[d]), v[t]), v[Vf]);
        if (unknown == Vf) return sub(rt::div(mul(2, v[d]), v[t]), v[Vi]);
        if (unknown == d) return mul(mul(add(v[Vi], v[Vf]), 0.5), v[t]);
        if (unknown == t) return nonNegativeTime(rt::div(mul(2, v[d]), add(v[Vi], v[Vf])));
        break;
    case 'C':
        if (unknown == Vi) return rt::div(sub(v[d], mul(rt::pow(v[t], 2), mul(v[a], 0.5))), v[t]);
        if (unknown == a) return rt::div(sub(v[d], mul(v[Vi], v[t])), mul(rt::pow(v[t], 2), 0.5));
        if (unknown == d) return add(mul(rt::pow(v[t], 2), mul(v[a], 0.5)), mul(v[Vi], v[t]));
        if (unknown == t) return solver::timeRoot(v[Vi], v[a], v[d]);
        break;
    case 'D':
        if (unknown == Vi) return solver::signedRoot(sub(rt::pow(v[Vf], 2), mul(mul(2, v[a]), v[d])));
        if (unknown == Vf) return solver::signedRoot(add(rt::pow(v[Vi], 2), mul(mul(2, v[a]), v[d])));
        if (unknown == a) return rt::div(sub(rt::pow(v[Vf], 2), rt::pow(v[Vi], 2)), mul(2, v[d]));
        if (unknown == d) return rt::div(sub(rt::pow(v[Vf], 2), rt::pow(v[Vi], 2)), mul(2, v[a]));
        break;
    }
    return std::nullopt;
}
