#include "tools/graphing/RegisterGraphing.h"

#include "shell/Catalogue.h"
#include "tools/graphing/frmPolar.h"
#include "tools/graphing/frmQuad.h"

void registerGraphing()
{
    registerWindow("frmQuad", [] { return new frmQuad; });
    registerWindow("frmPolar", [] { return new frmPolar; });
}
