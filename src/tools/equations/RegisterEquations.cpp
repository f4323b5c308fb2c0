/*
 * Passes registerWindow a name and a factory for each equation window. The lambdas create a fresh
 * window on each call and return a bare pointer, so whoever calls them has to take charge of it.
 */
#include "tools/equations/RegisterEquations.h"

#include "shell/Catalogue.h"
#include "tools/equations/frmCTSq.h"
#include "tools/equations/frmCubic.h"
#include "tools/equations/frmCubicEqn.h"
#include "tools/equations/frmLinear.h"
#include "tools/equations/frmRoots.h"
#include "tools/equations/frmTriNom.h"

void registerEquations()
{
    registerWindow("frmLinear", [] { return new frmLinear; });
    registerWindow("frmRoots", [] { return new frmRoots; });
    registerWindow("frmCubicEqn", [] { return new frmCubicEqn; });
    registerWindow("frmCTSq", [] { return new frmCTSq; });
    registerWindow("frmTriNom", [] { return new frmTriNom; });
    registerWindow("frmCubic", [] { return new frmCubic; });
}
