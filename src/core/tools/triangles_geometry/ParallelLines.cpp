/*
 * Works out the eight angles at a transversal across two parallel lines, the turned transversal
 * with its guide lines, and the sentences relating the angles. An index of 0 to 7 for A to H ties
 * these together: it picks the equal group, the row of the table and the letter. A drawing starts
 * with homeDrawing() and passes through turn(), which returns a changed copy, so no state is kept
 * here.
 */
#include "tools/triangles_geometry/ParallelLines.h"

#include <QStringList>
#include <cmath>

namespace par {

namespace {

// The drawing's own shorter pi: its angles depend on it.
constexpr double kDrawingPi = 3.1415926535;

struct Relations {
    const char* adjacent;
    const char* vertical;
    const char* corresponding;
    const char* alternate;
    const char* sameSide;
};

// Row i belongs to the letter 'A' + i. The relations are mutual (A names H as its alternate, H
// names A), so a changed letter needs its partner's row changed too.
const Relations kRelations[8] = {
    {"Adjacent to B & C (Supplementary)", "Vertical to D (Congruent)", "Corresponding to E (Congruent)",
     "Alternate Exterior to H (Congruent)", "Exterior on Same Side as Transversal to G (Supplementary)"},
    {"Adjacent to A & D (Supplemental)", "Vertical to C (Congruent)", "Corresponding to F (Congruent)",
     "Alternate Exterior to G (Congruent)", "Exterior on Same Side as Transversal to H (Supplemental)"},
    {"Adjacent to A & D (Supplemental)", "Vertical to B (Congruent)", "Corresponding to G (Congruent)",
     "Alternate Interior to F (Congruent)", "Interior on Same Side as Transversal to E (Supplemental)"},
    {"Adjacent to B & C (Supplemental)", "Vertical to A (Congruent)", "Corresponding to H (Congruent)",
     "Alternate Interior to E (Congruent)", "Interior on Same Side as Transversal to F (Supplemental)"},
    {"Adjacent to F & G (Supplemental)", "Vertical to H (Congruent)", "Corresponding to A (Congruent)",
     "Alternate Interior to D (Congruent)", "Interior on Same Side as Transversal to C (Supplemental)"},
    {"Adjacent to E & H (Supplemental)", "Vertical to G (Congruent)", "Corresponding to B (Congruent)",
     "Alternate Interior to C (Congruent)", "Interior on Same Side as Transversal to D (Supplemental)"},
    {"Adjacent to E & H (Supplemental)", "Vertical to F (Congruent)", "Corresponding to C (Congruent)",
     "Alternate Exterior to B (Congruent)", "Exterior on Same Side as Transversal to A (Supplemental)"},
    {"Adjacent to F & G (Supplemental)", "Vertical to E (Congruent)", "Corresponding to D (Congruent)",
     "Alternate Exterior to A (Congruent)", "Exterior on Same Side as Transversal to B (Supplemental)"},
};

QChar letter(int index) { return QChar('A' + index); }

float radians(float degrees) { return float(degrees * kDrawingPi / 180); }

} // namespace

bool inGroupADEH(int index) { return index == 0 || index == 3 || index == 4 || index == 7; }

std::array<float, 8> angles(int given, float a)
{
    const float s = 180 - a;
    const bool adeh = inGroupADEH(given);
    std::array<float, 8> result{};
    // With B given as 50, B, C, F and G get 50 and the other four 130.
    for (int i = 0; i < 8; ++i) result[i] = inGroupADEH(i) == adeh ? a : s;
    return result;
}

Drawing homeDrawing()
{
    // The middle, (540 + 6440) / 2 = 3490, is also midway between kUpperLineY and kLowerLineY, so
    // each crossing lies kHalfGap from it, as turn() relies on.
    return {{kHomeX, 540, kHomeX, 6440}, kHomeX, kHomeX};
}

Drawing turn(const Drawing& current, float a, float b)
{
    const Segment& line = current.transversal;
    const float h = float(std::sqrt(double(line.y2 - line.y1) * (line.y2 - line.y1)
                                    + double(line.x2 - line.x1) * (line.x2 - line.x1)) / 2);
    const float cx = (line.x2 + line.x1) / 2;
    const float cy = (line.y2 + line.y1) / 2;
    Drawing d = current;
    if (a < 90) {
        // The tilt from the vertical. For a = 60 it is 30 degrees, and the guides move 780 * tan
        // 30 = about 450 to either side of kHomeX.
        const float t = radians(90 - a);
        const double dx = h * std::sin(t);
        const double dy = h * std::cos(t);
        d.transversal = {float(cx + dx), float(cy + dy), float(cx - dx), float(cy - dy)};
        d.lowerGuideX = float(kHomeX + kHalfGap * std::tan(t));
        d.upperGuideX = float(kHomeX - kHalfGap * std::tan(t));
    } else if (a > 90) {
        // This angle is negative, so dy is too, and the first end is the lower one here as well.
        const float t = radians(a - 180);
        const double dx = h * std::cos(t);
        const double dy = h * std::sin(t);
        d.transversal = {float(cx - dx), float(cy - dy), float(cx + dx), float(cy + dy)};
        // b has to be 180 - a, or the guides miss the crossings of the turned line.
        const float u = radians(90 - b);
        d.lowerGuideX = float(kHomeX - kHalfGap * std::tan(u));
        d.upperGuideX = float(kHomeX + kHalfGap * std::tan(u));
    }
    return d;
}

QString relationTitle(int index) { return QStringLiteral("Angle ") + letter(index); }

QString relationText(int index)
{
    // The index goes straight into the table, so it must be 0 to 7.
    const Relations& r = kRelations[index];
    return QStringList{relationTitle(index) + QStringLiteral(" is:"), QString(), QString::fromLatin1(r.adjacent),
                       QString::fromLatin1(r.vertical), QString::fromLatin1(r.corresponding),
                       QString::fromLatin1(r.alternate), QString::fromLatin1(r.sameSide)}
        .join(QStringLiteral("\r\n"));
}

} // namespace par
