#pragma once
// The right triangle from two of its sides: legs a, b and hypotenuse c.
#include "tools/triangles_geometry/TriangleSolution.h"

struct PythSolution : tri::Solution {
    float A = 0;  // the angle opposite leg a, in degrees
    float B = 0;  // the angle opposite leg b
};

// texts: the boxes a, b, c. The case code names the two given sides ("ab", "ac" or "bc").
// Run-time errors (a text that does not convert, an overflow) are raised to the caller.
PythSolution solvePyth(const QStringList& texts);
