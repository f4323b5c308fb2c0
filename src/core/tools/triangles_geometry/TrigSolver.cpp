/*
 * Solves a right triangle in one pass: it counts the filled boxes, refuses unless exactly one side
 * and one angle are given, checks their range, then derives the other sides by trigonometry and
 * the other angle by subtraction. Refusals return early with a message. The boxes go out in the
 * order they came in: a, b, c, A, B.
 */
#include "tools/triangles_geometry/TrigSolver.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"

#include <cmath>

using tri::BoxValue;
using tri::Solution;

Solution solveTrig(const QStringList& texts)
{
    const int sides = tri::countGiven(texts, 0, 3);
    if (sides == 0) return Solution::refuse(QStringLiteral("You must have one known side"));
    if (sides > 1) return Solution::refuse(QStringLiteral("There should be only one known side"));
    const int angles = tri::countGiven(texts, 3, 2);
    if (angles == 0) return Solution::refuse(QStringLiteral("You must have one known angle"));
    if (angles > 1) return Solution::refuse(QStringLiteral("There should be only one known angle"));

    // The counts above leave exactly one side and one angle, so the last choice needs no test.
    // Side b with angle B gives side 1, angleBox 4 and the code "sbab".
    const int side = tri::given(texts[0]) ? 0 : tri::given(texts[1]) ? 1 : 2;
    const int angleBox = tri::given(texts[3]) ? 3 : 4;
    Solution solution;
    solution.code = QStringLiteral("s%1a%2").arg(QChar('a' + side), QChar('a' + angleBox - 3));

    const float angle = rt::toSingle(texts[angleBox]);
    const double length = rt::toDouble(texts[side]);
    // Decided on the values typed: 89.9999999 is less than 90, though its single is 90.
    const mpq_class exactAngle = rt::exactNumber(texts[angleBox]);
    if (!(sgn(exactAngle) > 0 && sgn(rt::exactNumber(texts[side])) > 0 && exactAngle < 90))
        return Solution::refuse(QStringLiteral("Value(s) can't be negative, zero or more than 90") + tri::degreeSign());

    const float other = 90 - angle;
    const float A = angleBox == 3 ? angle : other;
    const float B = angleBox == 4 ? angle : other;
    const double radA = tri::radians(A);
    const double radB = tri::radians(B);
    double v[3] = {0, 0, 0};
    v[side] = length;
    // With a = 3 and A = 30, b is 3 / tan 30, about 5.196, and c is 3 / sin 30 = 6.
    switch (side) {
    case 0:
        v[1] = rt::div(v[0], std::tan(radA));
        v[2] = rt::div(v[0], std::sin(radA));
        break;
    case 1:
        v[0] = rt::mul(v[1], std::tan(radA));
        // cos A equals sin B here; the choice uses the angle typed, not the one subtracted from
        // 90.
        v[2] = rt::div(v[1], angleBox == 3 ? std::cos(radA) : std::sin(radB));
        break;
    default:
        v[0] = rt::mul(v[2], angleBox == 3 ? std::sin(radA) : std::cos(radB));
        v[1] = rt::mul(v[2], angleBox == 3 ? std::cos(radA) : std::sin(radB));
        break;
    }
    // The flag is true for values worked out here and false for the typed one.
    for (int i = 0; i < 3; ++i) solution.boxes.push_back(BoxValue::ofSide(v[i], i != side));
    solution.boxes.push_back(BoxValue::ofAngle(A, angleBox != 3));
    solution.boxes.push_back(BoxValue::ofAngle(B, angleBox != 4));
    return solution;
}
