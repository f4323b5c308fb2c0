/*
 * Registers the graphing windows by name, each with a factory that returns a newly allocated
 * window on every call, so this function constructs none directly.
 */
#include "tools/graphing/RegisterGraphing.h"

#include "shell/Catalogue.h"
#include "tools/graphing/frmESL.h"
#include "tools/graphing/frmGraph.h"
#include "tools/graphing/frmGraph2.h"
#include "tools/graphing/frmPolar.h"
#include "tools/graphing/frmQuad.h"

void registerGraphing()
{
    registerWindow("frmESL", [] { return new frmESL; });
    registerWindow("frmGraph", [] { return new frmGraph; });
    registerWindow("frmGraph2", [] { return new frmGraph2; });
    registerWindow("frmQuad", [] { return new frmQuad; });
    registerWindow("frmPolar", [] { return new frmPolar; });
}
