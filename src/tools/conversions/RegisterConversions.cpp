#include "tools/conversions/RegisterConversions.h"

#include "shell/Catalogue.h"
#include "tools/conversions/frmConv.h"

void registerConversions()
{
    registerWindow("frmConv", [] { return new frmConv; });
}
