/*
 * Files the seven arithmetic windows in the catalogue, each under its class name with a function
 * that makes it.
 */
#include "tools/arithmetic/RegisterArithmetic.h"

#include "shell/Catalogue.h"
#include "tools/arithmetic/frmDec.h"
#include "tools/arithmetic/frmFctMth.h"
#include "tools/arithmetic/frmFract.h"
#include "tools/arithmetic/frmPercent.h"
#include "tools/arithmetic/frmPrime.h"
#include "tools/arithmetic/frmRaP.h"
#include "tools/arithmetic/frmRegMth.h"

void registerArithmetic()
{
    // No window is built here: the lambda runs new only when it is called, once per call.
    registerWindow("frmDec", [] { return new frmDec; });
    registerWindow("frmFctMth", [] { return new frmFctMth; });
    registerWindow("frmFract", [] { return new frmFract; });
    registerWindow("frmPercent", [] { return new frmPercent; });
    registerWindow("frmRegMth", [] { return new frmRegMth; });
    registerWindow("frmPrime", [] { return new frmPrime; });
    registerWindow("frmRaP", [] { return new frmRaP; });
}
