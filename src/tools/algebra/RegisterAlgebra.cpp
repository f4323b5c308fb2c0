/*
 * Pairs each algebra window's name with a lambda that creates it; the lambdas build nothing until
 * they are called, and each call returns a new window that its caller receives as a raw pointer.
 */
#include "tools/algebra/RegisterAlgebra.h"

#include "shell/Catalogue.h"
#include "tools/algebra/frmComplex.h"
#include "tools/algebra/frmLogs.h"
#include "tools/algebra/frmMatrix.h"
#include "tools/algebra/frmPMult.h"
#include "tools/algebra/frmRad.h"
#include "tools/algebra/frmSynDiv.h"

void registerAlgebra()
{
    registerWindow("frmComplex", [] { return new frmComplex; });
    registerWindow("frmMatrix", [] { return new frmMatrix; });
    registerWindow("frmLogs", [] { return new frmLogs; });
    registerWindow("frmRad", [] { return new frmRad; });
    registerWindow("frmSynDiv", [] { return new frmSynDiv; });
    registerWindow("frmPMult", [] { return new frmPMult; });
}
