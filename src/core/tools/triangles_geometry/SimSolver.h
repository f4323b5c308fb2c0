#pragma once
// Similar triangles: two sides of one triangle and one corresponding side of the other give the
// side of the other that corresponds to the second of the two.
#include "tools/triangles_geometry/TriangleSolution.h"

// texts: the boxes A1, B1, C1, A2, B2, C2. The case code is "ss-s" or "s-ss", a blank and the
// pair code ("ss-s ab"). The four boxes of the two letters used are written (the computed one
// marked), the two of the third letter are left untouched. Run-time errors are raised.
tri::Solution solveSim(const QStringList& texts);

// The explanation shown by "Enter Given".
QString simHelpText();
