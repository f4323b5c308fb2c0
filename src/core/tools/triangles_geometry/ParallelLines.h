#pragma once
// The eight angles where a transversal cuts two parallel lines, the drawing's transversal turned
// to the angle, and the relation text of each angle. No widgets. Positions are in twips.
#include <QString>
#include <array>

namespace par {

// A, D, E and H (indexes 0, 3, 4, 7) are equal; so are B, C, F and G.
bool inGroupADEH(int index);

// The eight angles A to H when `given` holds a; the other group gets 180 - a.
std::array<float, 8> angles(int given, float a);

struct Segment {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The transversal and the x of the two dotted guide lines through its crossings.
struct Drawing {
    Segment transversal;
    float lowerGuideX = 0;  // through the crossing with the lower line
    float upperGuideX = 0;  // through the crossing with the upper line
};

constexpr float kHomeX = 3615;
constexpr float kHalfGap = 780;       // half the distance between the parallel lines
constexpr float kUpperLineY = 2710;
constexpr float kLowerLineY = 4270;
constexpr float kLineLeft = 750;
constexpr float kLineRight = 6400;
constexpr float kGuideTop = 1200;
constexpr float kGuideBottom = 5780;

// The transversal perpendicular to the lines, the guides on it.
Drawing homeDrawing();
// Turns the transversal about its centre, keeping its length, so that it makes angle a (A) with
// the left part of the upper line; b is the angle B. At 90 the drawing stays as it is.
Drawing turn(const Drawing& current, float a, float b);

// "Angle A" to "Angle H".
QString relationTitle(int index);
// "Angle A is:", an empty line and the five relations, lines separated by CR LF.
QString relationText(int index);

} // namespace par
