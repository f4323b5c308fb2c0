#include "tools/RegisterTools.h"

#include "tools/conversions/RegisterConversions.h"
#include "tools/chemistry/RegisterChemistry.h"
#include "tools/equations/RegisterEquations.h"
#include "tools/arithmetic/RegisterArithmetic.h"
#include "tools/algebra/RegisterAlgebra.h"
#include "tools/dates_finance/RegisterDatesFinance.h"
#include "tools/graphing/RegisterGraphing.h"
#include "tools/statistics/RegisterStatistics.h"
#include "tools/solvers/RegisterSolvers.h"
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
    registerArithmetic();
    registerAlgebra();
    registerStatistics();
    registerDatesFinance();
    registerConversions();
    registerChemistry();
    registerSolvers();
}
