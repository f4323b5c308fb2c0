/*
 * Runs the tool groups' registrations once per process, in a fixed order, however often it is
 * called.
 */
#include "tools/RegisterTools.h"

#include "tools/equations/RegisterEquations.h"
#include "tools/arithmetic/RegisterArithmetic.h"
#include "tools/graphing/RegisterGraphing.h"
#include "tools/solvers/RegisterSolvers.h"
#include "tools/triangles_geometry/RegisterTrianglesGeometry.h"
#include "tools/word/RegisterWord.h"

void registerAllTools()
{
    static bool done = false;
    if (done) return;
    // Set before the groups run, so even a nested call returns at once.
    done = true;
    registerTrianglesGeometry();
    registerGraphing();
    registerEquations();
    registerWord();
    registerArithmetic();
    registerSolvers();
}
