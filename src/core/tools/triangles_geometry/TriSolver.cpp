#include "tools/triangles_geometry/TriSolver.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"

#include <cmath>

using tri::BoxValue;
using tri::Solution;

namespace tri {

double ArcCos(double x)
{
    return (std::atan(rt::div(-x, rt::sqrt(-x * x + 1))) + 2 * std::atan(1.0)) / kPi * 180;
}

double arcSin(double x) { return std::atan(rt::div(x, rt::sqrt(-x * x + 1))) / kPi * 180; }

double Degree(double x) { return x * ::kPi / 180; }

} // namespace tri

namespace {

enum { a, b, c, A, B, C };

const QString kNotPositive = QStringLiteral("Values can't be less than or equal to zero");

double square(double x) { return rt::mul(x, x); }

// An angle as typed: read as a double, then held in single precision.
float readAngle(const QString& text) { return rt::toSingle(rt::toDouble(text)); }
// An angle worked out exactly, held in single precision as the typed ones are.
float singleAngle(const mpq_class& degrees) { return rt::toSingle(rt::nearestDouble(degrees)); }

// The cosine the law of cosines gives the angle opposite side p must lie strictly between -1
// and 1: at ±1 the sides lie on one line, beyond it they meet nowhere. Decided on the sides as
// typed, so 0.1, 0.2 and 0.3 fail as 1, 2 and 3 do, with the error the arccosine raises there.
void expectCosineInRange(const mpq_class& p, const mpq_class& q, const mpq_class& r)
{
    const mpq_class numerator = q * q + r * r - p * p;
    const mpq_class denominator = 2 * q * r;
    const int side = cmp(abs(numerator), denominator);
    if (side == 0) throw rt::RuntimeError(rt::ErrDivisionByZero);
    if (side > 0) throw rt::RuntimeError(rt::ErrInvalidCall);
}

bool allGiven(const QStringList& texts, std::initializer_list<int> boxes)
{
    for (int box : boxes)
        if (!tri::given(texts[box])) return false;
    return true;
}

Solution threeSides(const QStringList& texts)
{
    const double sa = rt::toDouble(texts[a]);
    const double sb = rt::toDouble(texts[b]);
    const double sc = rt::toDouble(texts[c]);
    const mpq_class ea = rt::exactNumber(texts[a]), eb = rt::exactNumber(texts[b]), ec = rt::exactNumber(texts[c]);
    if (sgn(ea) <= 0 || sgn(eb) <= 0 || sgn(ec) <= 0) return Solution::refuse(kNotPositive);
    expectCosineInRange(ea, eb, ec);
    expectCosineInRange(eb, ea, ec);
    const float angleA = rt::toSingle(
        tri::ArcCos(rt::div(rt::sub(rt::add(square(sb), square(sc)), square(sa)), rt::mul(rt::mul(2, sb), sc))));
    const float angleB = rt::toSingle(
        tri::ArcCos(rt::div(rt::sub(rt::add(square(sa), square(sc)), square(sb)), rt::mul(rt::mul(2, sa), sc))));
    const float angleC = 180 - (angleB + angleA);
    Solution solution;
    solution.code = QStringLiteral("sss");
    solution.boxes = {BoxValue::ofSide(sa), BoxValue::ofSide(sb), BoxValue::ofSide(sc),
                      BoxValue::ofAngle(angleA, true), BoxValue::ofAngle(angleB, true), BoxValue::ofAngle(angleC, true)};
    return solution;
}

// Two sides p, q and the angle x between them: the third side r by the law of cosines, the
// angle opposite p by the arcsine, the last angle as what is left of 180.
Solution twoSidesAndAngle(const QStringList& texts)
{
    struct Row {
        const char* code;
        int p, q, x, r, opposite, last;
        bool lastFromIncluded;  // last angle as 180 - included - opposite, else 180 - opposite - included
    };
    static const Row rows[] = {
        {"ab", a, b, C, c, A, B, false},
        {"bc", b, c, A, a, B, C, true},
        {"ac", a, c, B, b, A, C, false},
    };
    const Row* row = nullptr;
    for (const Row& candidate : rows)
        if (allGiven(texts, {candidate.p, candidate.q, candidate.x})) row = &candidate;
    if (!row) return Solution::refuse(QStringLiteral("The angle must be the one included by the two sides"));

    const double p = rt::toDouble(texts[row->p]);
    const double q = rt::toDouble(texts[row->q]);
    const float x = readAngle(texts[row->x]);
    const mpq_class exactX = rt::exactNumber(texts[row->x]);
    if (sgn(rt::exactNumber(texts[row->p])) <= 0 || sgn(rt::exactNumber(texts[row->q])) <= 0 || sgn(exactX) <= 0)
        return Solution::refuse(kNotPositive);
    // A triangle's angle is less than 180; a larger one gives negative angles.
    if (exactX >= 180) return Solution::refuse(tri::impossibleValues());

    const double r = rt::sqrt(rt::sub(rt::add(square(p), square(q)),
                                      rt::mul(rt::mul(rt::mul(2, p), q), std::cos(tri::Degree(x)))));
    const double ratio = rt::div(rt::mul(std::sin(tri::Degree(x)), p), r);
    // The arcsine alone never gives an obtuse angle: when p is longer than an acute angle
    // opposite it allows, the angle is the supplement.
    const bool obtuse = square(p) > rt::add(square(q), square(r));
    const float opposite = rt::toSingle(obtuse ? 180 - tri::arcSin(ratio) : tri::arcSin(ratio));
    const float last = row->lastFromIncluded ? 180 - x - opposite : 180 - opposite - x;

    Solution solution;
    solution.code = QStringLiteral("ssa ") + QLatin1String(row->code);
    solution.boxes.resize(6);
    solution.boxes[row->p] = BoxValue::ofSide(p);
    solution.boxes[row->q] = BoxValue::ofSide(q);
    solution.boxes[row->r] = BoxValue::ofSide(r, true);
    solution.boxes[row->x] = BoxValue::ofAngle(x);
    solution.boxes[row->opposite] = BoxValue::ofAngle(opposite, true);
    solution.boxes[row->last] = BoxValue::ofAngle(last, true);
    return solution;
}

// One side and two angles, the side opposite one of them: the third angle, then the missing
// sides by the law of sines.
Solution sideAndTwoAngles(const QStringList& texts)
{
    struct Row {
        const char* code;
        int first, second, third, side;
    };
    static const Row rows[] = {
        {"aba", A, B, C, a}, {"abb", A, B, C, b}, {"bcb", B, C, A, b},
        {"bcc", B, C, A, c}, {"aca", A, C, B, a}, {"acc", A, C, B, c},
    };
    const Row* row = nullptr;
    for (const Row& candidate : rows)
        if (allGiven(texts, {candidate.first, candidate.second, candidate.side})) row = &candidate;
    if (!row) return Solution::refuse(QStringLiteral("Side must be opposite one of the given angles"));

    // The angles are decided as typed: 120.2 and 59.8 leave nothing for the third, as 120 and 60 do.
    const mpq_class first = rt::exactNumber(texts[row->first]);
    const mpq_class second = rt::exactNumber(texts[row->second]);
    const mpq_class third = 180 - first - second;
    float angles[3] = {0, 0, 0};
    angles[row->first - A] = readAngle(texts[row->first]);
    angles[row->second - A] = readAngle(texts[row->second]);
    angles[row->third - A] = singleAngle(third);
    const double side = rt::toDouble(texts[row->side]);
    if (sgn(first) <= 0 || sgn(second) <= 0 || sgn(rt::exactNumber(texts[row->side])) <= 0)
        return Solution::refuse(kNotPositive);
    if (first >= 180 || second >= 180) return Solution::refuse(tri::impossibleValues());
    // Otherwise the third angle would be zero or negative and so would the sides from it.
    if (sgn(third) <= 0)
        return Solution::refuse(QStringLiteral("The two angles must add up to less than 180") + tri::degreeSign());

    double sides[3] = {0, 0, 0};
    sides[row->side] = side;
    for (int i = a; i <= c; ++i) {
        if (i == row->side) continue;
        sides[i] = rt::div(rt::mul(std::sin(tri::Degree(angles[i])), side), std::sin(tri::Degree(angles[row->side])));
    }
    Solution solution;
    solution.code = QStringLiteral("saa ") + QLatin1String(row->code);
    for (int i = a; i <= c; ++i) solution.boxes.push_back(BoxValue::ofSide(sides[i], i != row->side));
    for (int i = 0; i < 3; ++i) solution.boxes.push_back(BoxValue::ofAngle(angles[i], A + i == row->third));
    return solution;
}

// Three angles: the ratio of the sides, the side opposite the smallest angle being 1.
Solution threeAngles(const QStringList& texts)
{
    const float angles[3] = {readAngle(texts[A]), readAngle(texts[B]), readAngle(texts[C])};
    // Decided on the angles as typed: 60.1, 70.7 and 49.2 add up to exactly 180.
    const mpq_class exact[3] = {rt::exactNumber(texts[A]), rt::exactNumber(texts[B]), rt::exactNumber(texts[C])};
    if (sgn(exact[0]) <= 0 || sgn(exact[1]) <= 0 || sgn(exact[2]) <= 0) return Solution::refuse(kNotPositive);
    if (exact[0] + exact[1] + exact[2] != 180)
        return Solution::refuse(QStringLiteral("The angles must add up to exactly 180") + tri::degreeSign());
    // On a tie the later angle wins: C before B before A.
    int smallest = 0;
    for (int i = 0; i < 3; ++i)
        if (exact[i] <= exact[(i + 1) % 3] && exact[i] <= exact[(i + 2) % 3]) smallest = i;

    Solution solution;
    solution.code = QStringLiteral("aaa");
    for (int i = 0; i < 3; ++i) {
        const double side = i == smallest ? 1.0
                                          : rt::div(std::sin(tri::Degree(angles[i])) * 1,
                                                    std::sin(tri::Degree(angles[smallest])));
        solution.boxes.push_back(BoxValue::ofSide(side, true));
    }
    for (float angle : angles) solution.boxes.push_back(BoxValue::ofAngle(angle));
    return solution;
}

} // namespace

Solution solveTri(const QStringList& texts)
{
    const int sides = tri::countGiven(texts, a, 3);
    const int angles = tri::countGiven(texts, A, 3);
    if (sides == 3 && angles == 0) return threeSides(texts);
    if (sides == 2 && angles == 1) return twoSidesAndAngle(texts);
    if (sides == 1 && angles == 2) return sideAndTwoAngles(texts);
    if (sides == 0 && angles == 3) return threeAngles(texts);
    return Solution::help();
}

QString triHelpText()
{
    return QStringList{
        QStringLiteral("No Sides and Three Angles"),
        QStringLiteral("     (ratio of sides will be calculated)"),
        QStringLiteral("One Side and Two Angles"),
        QStringLiteral("     (side must be opposite one of the given angles)"),
        QStringLiteral("Two Sides and One Angle"),
        QStringLiteral("     (angle must be the incuded angle for the given sides)"),
        QStringLiteral("Three Sides and No Angles"),
        QStringLiteral("     (angles will be calculated)"),
    }
        .join(QStringLiteral("\r\n"));
}
