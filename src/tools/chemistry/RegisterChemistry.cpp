#include "tools/chemistry/RegisterChemistry.h"

#include "shell/Catalogue.h"
#include "tools/chemistry/frmPeriod.h"

void registerChemistry()
{
    registerWindow("frmPeriod", [] { return new frmPeriod; });
}
