#pragma once
// Any triangle from three of its sides and angles, by the laws of sines and cosines.
#include "tools/triangles_geometry/TriangleSolution.h"

namespace tri {

// Arccosine and arcsine in degrees; a ratio at or beyond 1 or -1 raises a run-time error.
double ArcCos(double x);
double arcSin(double x);
// Degrees to radians with the shared routines' pi.
double Degree(double x);

} // namespace tri

// texts: the boxes a, b, c, A, B, C (side x opposite angle X). The case code is "sss", "ssa",
// "saa" or "aaa", followed by a blank and the combination ("ssa ab", "saa bcc"); any other
// pattern asks for the help list. Run-time errors are raised to the caller.
tri::Solution solveTri(const QStringList& texts);

// The list of accepted patterns shown in the More Info window.
QString triHelpText();
