/*
 * Ties the names of three chemistry windows to factories, each of which makes a new window
 * whenever it is called.
 */
#include "tools/chemistry/RegisterChemistry.h"

#include "shell/Catalogue.h"
#include "tools/chemistry/frmEF.h"
#include "tools/chemistry/frmMW.h"
#include "tools/chemistry/frmPeriod.h"

void registerChemistry()
{
    registerWindow("frmEF", [] { return new frmEF; });
    registerWindow("frmMW", [] { return new frmMW; });
    registerWindow("frmPeriod", [] { return new frmPeriod; });
}
