#include "tools/RegisterTools.h"

#include "tools/dates_finance/RegisterDatesFinance.h"
#include "tools/graphing/RegisterGraphing.h"
#include "tools/triangles_geometry/RegisterTrianglesGeometry.h"

void registerAllTools()
{
    static bool done = false;
    if (done) return;
    done = true;
    registerTrianglesGeometry();
    registerGraphing();
    registerDatesFinance();
}
