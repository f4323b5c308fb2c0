#include "tools/solvers/RegisterSolvers.h"

#include "shell/Catalogue.h"
#include "tools/solvers/frmCircular.h"
#include "tools/solvers/frmColligative.h"
#include "tools/solvers/frmConcentration.h"
#include "tools/solvers/frmEnergy.h"
#include "tools/solvers/frmGases.h"
#include "tools/solvers/frmGibbs.h"
#include "tools/solvers/frmGravity.h"
#include "tools/solvers/frmHeat.h"
#include "tools/solvers/frmLight.h"
#include "tools/solvers/frmMoment.h"
#include "tools/solvers/frmMotion.h"
#include "tools/solvers/frmNuclear.h"
#include "tools/solvers/frmOhms.h"
#include "tools/solvers/frmSpring.h"
#include "tools/solvers/frmTrajectory.h"

void registerSolvers()
{
    registerWindow("frmOhms", [] { return new frmOhms; });
    registerWindow("frmMotion", [] { return new frmMotion; });
    registerWindow("frmMoment", [] { return new frmMoment; });
    registerWindow("frmSpring", [] { return new frmSpring; });
    registerWindow("frmTrajectory", [] { return new frmTrajectory; });
    registerWindow("frmCircular", [] { return new frmCircular; });
    registerWindow("frmGravity", [] { return new frmGravity; });
    registerWindow("frmEnergy", [] { return new frmEnergy; });
    registerWindow("frmLight", [] { return new frmLight; });
    registerWindow("frmGases", [] { return new frmGases; });
    registerWindow("frmHeat", [] { return new frmHeat; });
    registerWindow("frmGibbs", [] { return new frmGibbs; });
    registerWindow("frmNuclear", [] { return new frmNuclear; });
    registerWindow("frmConcentration", [] { return new frmConcentration; });
    registerWindow("frmColligative", [] { return new frmColligative; });
}
