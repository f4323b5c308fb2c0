/*
 * Builds and formats the values that the triangle solvers hand back. A solver tags each box it
 * writes as a side or an angle, and boxText later uses that tag to choose the rounding and
 * precision of the text.
 */
#include "tools/triangles_geometry/TriangleSolution.h"

#include "platform/CheckedMath.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"

namespace tri {

BoxValue BoxValue::ofSide(double value, bool computed)
{
    BoxValue box;
    box.kind = Side;
    box.side = value;
    box.computed = computed;
    return box;
}

BoxValue BoxValue::ofAngle(float value, bool computed)
{
    BoxValue box;
    box.kind = Angle;
    box.angle = value;
    box.computed = computed;
    return box;
}

// The sentence must not be empty, because solved() tells a refusal by its text alone.
Solution Solution::refuse(const QString& sentence)
{
    Solution solution;
    solution.refusal = sentence;
    return solution;
}

Solution Solution::help()
{
    Solution solution;
    solution.showHelp = true;
    return solution;
}

int countGiven(const QStringList& texts, int first, int count)
{
    int n = 0;
    // value(i) yields an empty string past the end of the list, so missing entries count as not
    // given.
    for (int i = first; i < first + count; ++i)
        if (given(texts.value(i))) ++n;
    return n;
}

// The side as the decimal it reads as, so that a typed or exact 0.0015 is a half, rounded to even.
QString sideText(double value, int places) { return rt::shownRoundedText(value, places); }

QString angleText(float value) { return rt::str(rt::toSingle(rt::round(double(value), 2))); }

QString boxText(const BoxValue& value, int sidePlaces)
{
    switch (value.kind) {
    case BoxValue::Side: return sideText(value.side, sidePlaces);
    case BoxValue::Angle: return angleText(value.angle);
    case BoxValue::Untouched: break;
    }
    // An untouched box gives an empty text.
    return {};
}

QString degreeSign() { return QString(QChar(0xB0)); }

QString impossibleValues() { return QStringLiteral("That combination of values is not possible"); }

} // namespace tri
