#pragma once
// The right triangle from one side and one acute angle (angle C is the right angle).
#include "tools/triangles_geometry/TriangleSolution.h"

// texts: the boxes a, b, c, A, B. The case code is "s", the side's letter, "a", the angle's
// letter ("saaa" ... "scab"). Run-time errors are raised to the caller.
tri::Solution solveTrig(const QStringList& texts);
