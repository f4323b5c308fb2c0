/*
 * Finds the missing one of two pairs of corresponding sides by proportion and hands it back with
 * the three typed ones. The given boxes decide which triangle holds two sides and which holds one;
 * after that every index is a base plus a letter, so both layouts share one path. Wrong patterns
 * and sides that are not positive come back as refusals, while arithmetic failures leave as
 * run-time errors.
 */
#include "tools/triangles_geometry/SimSolver.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"

using tri::BoxValue;
using tri::Solution;

tri::Solution solveSim(const QStringList& texts)
{
    const int first = tri::countGiven(texts, 0, 3);
    const int second = tri::countGiven(texts, 3, 3);
    QString caseCode;
    if (first == 2 && second == 1)
        caseCode = QStringLiteral("ss-s");
    else if (first == 1 && second == 2)
        caseCode = QStringLiteral("s-ss");
    else
        return Solution::refuse(QStringLiteral("You must have two sides in one triangle\r\n"
                                               "and one corresponding side in the other."));
    // Box index of letter i in the triangle with two given sides, and in the other one.
    const int pairBase = first == 2 ? 0 : 3;
    // The bases are 0 and 3, so 3 minus one gives the other.
    const int singleBase = 3 - pairBase;

    int letters[2];
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (tri::given(texts[pairBase + i])) letters[n++] = i;
    // The letters 0, 1 and 2 add up to 3: with a and c given, 3 - 0 - 2 leaves 1, which is b.
    const int third = 3 - letters[0] - letters[1];

    double pair[3] = {0, 0, 0};
    pair[letters[0]] = rt::toDouble(texts[pairBase + letters[0]]);
    pair[letters[1]] = rt::toDouble(texts[pairBase + letters[1]]);
    if (tri::given(texts[singleBase + third])) return Solution::refuse(QStringLiteral("Not a corresponding side"));

    // The letter g is known in both triangles and sets the scale; h is the one to compute. With a
    // = 3 and b = 5 against a = 6, the result is 6 / 3 * 5 = 10.
    const int g = tri::given(texts[singleBase + letters[0]]) ? letters[0] : letters[1];
    const int h = g == letters[0] ? letters[1] : letters[0];
    const double singleG = rt::toDouble(texts[singleBase + g]);
    // A side of a triangle is longer than nothing: a zero or negative one gives no triangle.
    if (!(pair[g] > 0) || !(pair[h] > 0) || !(singleG > 0)) return Solution::refuse(tri::impossibleValues());
    rt::mul(rt::div(singleG, pair[g]), pair[h]);  // Overflow as in doubles
    // The corresponding side as the exact proportion of the sides typed.
    const double singleH = rt::shownDouble(rt::exactNumber(texts[singleBase + g]) / rt::exactNumber(texts[pairBase + g])
                                           * rt::exactNumber(texts[pairBase + h]));

    Solution solution;
    solution.code = caseCode + QLatin1Char(' ') + QChar('a' + letters[0]) + QChar('a' + letters[1]);
    // New boxes start as Untouched, which the two of the third letter remain.
    solution.boxes.resize(6);
    solution.boxes[pairBase + g] = BoxValue::ofSide(pair[g]);
    solution.boxes[pairBase + h] = BoxValue::ofSide(pair[h]);
    solution.boxes[singleBase + g] = BoxValue::ofSide(singleG);
    solution.boxes[singleBase + h] = BoxValue::ofSide(singleH, true);
    return solution;
}

QString simHelpText()
{
    return QStringList{
        QStringLiteral("The correct given information is:"),
        QString(),
        QStringLiteral("Two sides from one & One from the other"),
        QStringLiteral("-or-"),
        QStringLiteral("One side from one & Two from the other"),
        QString(),
        QStringLiteral("The one side must be corresponding to one of the two"),
    }
        .join(QStringLiteral("\r\n"));
}
