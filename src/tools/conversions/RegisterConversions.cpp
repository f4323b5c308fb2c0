/*
 * Gives the catalogue a name and a factory for each conversion window; a factory returns a fresh
 * instance from new on every call, so two calls never share a window.
 */
#include "tools/conversions/RegisterConversions.h"

#include "shell/Catalogue.h"
#include "tools/conversions/frmConv.h"
#include "tools/conversions/frmLogic.h"
#include "tools/conversions/frmMult.h"
#include "tools/conversions/frmUnits.h"
#include "tools/conversions/frmWaves.h"
#include "tools/conversions/frmRoman.h"

void registerConversions()
{
    registerWindow("frmConv", [] { return new frmConv; });
    registerWindow("frmRoman", [] { return new frmRoman; });
    registerWindow("frmLogic", [] { return new frmLogic; });
    registerWindow("frmUnits", [] { return new frmUnits; });
    registerWindow("frmWaves", [] { return new frmWaves; });
    registerWindow("frmMult", [] { return new frmMult; });
}
