#include "tools/arithmetic/RegisterArithmetic.h"

#include "shell/Catalogue.h"
#include "tools/arithmetic/frmRaP.h"

void registerArithmetic()
{
    registerWindow("frmRaP", [] { return new frmRaP; });
}
