#include "tools/arithmetic/RegisterArithmetic.h"

#include "shell/Catalogue.h"
#include "tools/arithmetic/frmPercent.h"
#include "tools/arithmetic/frmRaP.h"

void registerArithmetic()
{
    registerWindow("frmPercent", [] { return new frmPercent; });
    registerWindow("frmRaP", [] { return new frmRaP; });
}
