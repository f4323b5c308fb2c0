#include "tools/equations/RegisterEquations.h"

#include "shell/Catalogue.h"
#include "tools/equations/frmLinear.h"

void registerEquations()
{
    registerWindow("frmLinear", [] { return new frmLinear; });
}
