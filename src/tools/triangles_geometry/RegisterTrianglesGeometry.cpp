/*
 * Hands the catalogue a factory for each triangle and geometry window, under the window's name. No
 * window is built during registration.
 */
#include "tools/triangles_geometry/RegisterTrianglesGeometry.h"

#include "shell/Catalogue.h"
#include "tools/triangles_geometry/frmGeo.h"
#include "tools/triangles_geometry/frmParallel.h"
#include "tools/triangles_geometry/frmPyth.h"
#include "tools/triangles_geometry/frmSCT.h"
#include "tools/triangles_geometry/frmSim.h"
#include "tools/triangles_geometry/frmTri.h"
#include "tools/triangles_geometry/frmTrig.h"
#include "tools/triangles_geometry/frmVector.h"

void registerTrianglesGeometry()
{
    // Only the lambda is passed on here; a window comes into being when it is called, and each
    // call makes a new one.
    registerWindow("frmPyth", [] { return new frmPyth; });
    registerWindow("frmTrig", [] { return new frmTrig; });
    registerWindow("frmTri", [] { return new frmTri; });
    registerWindow("frmSim", [] { return new frmSim; });
    registerWindow("frmSCT", [] { return new frmSCT; });
    registerWindow("frmGeo", [] { return new frmGeo; });
    registerWindow("frmParallel", [] { return new frmParallel; });
    registerWindow("frmVector", [] { return new frmVector; });
}
