#include "tools/triangles_geometry/RegisterTrianglesGeometry.h"

#include "shell/Catalogue.h"
#include "tools/triangles_geometry/frmPyth.h"
#include "tools/triangles_geometry/frmSim.h"
#include "tools/triangles_geometry/frmTri.h"
#include "tools/triangles_geometry/frmTrig.h"

void registerTrianglesGeometry()
{
    registerWindow("frmPyth", [] { return new frmPyth; });
    registerWindow("frmTrig", [] { return new frmTrig; });
    registerWindow("frmTri", [] { return new frmTri; });
    registerWindow("frmSim", [] { return new frmSim; });
}
