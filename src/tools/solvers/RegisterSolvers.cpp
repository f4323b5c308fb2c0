#include "tools/solvers/RegisterSolvers.h"

#include "shell/Catalogue.h"
#include "tools/solvers/frmColligative.h"
#include "tools/solvers/frmConcentration.h"
#include "tools/solvers/frmGases.h"
#include "tools/solvers/frmGibbs.h"
#include "tools/solvers/frmHeat.h"
#include "tools/solvers/frmMotion.h"
#include "tools/solvers/frmNuclear.h"
#include "tools/solvers/frmOhms.h"

void registerSolvers()
{
    registerWindow("frmOhms", [] { return new frmOhms; });
    registerWindow("frmMotion", [] { return new frmMotion; });
    registerWindow("frmGases", [] { return new frmGases; });
    registerWindow("frmHeat", [] { return new frmHeat; });
    registerWindow("frmGibbs", [] { return new frmGibbs; });
    registerWindow("frmNuclear", [] { return new frmNuclear; });
    registerWindow("frmConcentration", [] { return new frmConcentration; });
    registerWindow("frmColligative", [] { return new frmColligative; });
}
