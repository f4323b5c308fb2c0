#include "tools/solvers/RegisterSolvers.h"

#include "shell/Catalogue.h"
#include "tools/solvers/frmMotion.h"
#include "tools/solvers/frmOhms.h"

void registerSolvers()
{
    registerWindow("frmOhms", [] { return new frmOhms; });
    registerWindow("frmMotion", [] { return new frmMotion; });
}
