#include "tools/algebra/RegisterAlgebra.h"

#include "shell/Catalogue.h"
#include "tools/algebra/frmComplex.h"

void registerAlgebra()
{
    registerWindow("frmComplex", [] { return new frmComplex; });
}
