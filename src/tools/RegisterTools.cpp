#include "tools/RegisterTools.h"

#include "tools/chemistry/RegisterChemistry.h"
#include "tools/equations/RegisterEquations.h"
#include "tools/graphing/RegisterGraphing.h"
#include "tools/triangles_geometry/RegisterTrianglesGeometry.h"
#include "tools/word/RegisterWord.h"

void registerAllTools()
{
    static bool done = false;
    if (done) return;
    done = true;
    registerTrianglesGeometry();
    registerGraphing();
    registerEquations();
    registerWord();
    registerChemistry();
}
