/*
 * Ties five window names to functions that each build a new window when called, so registering
 * creates no window by itself.
 */
#include "tools/dates_finance/RegisterDatesFinance.h"

#include "shell/Catalogue.h"
#include "tools/dates_finance/frmCycle.h"
#include "tools/dates_finance/frmDates.h"
#include "tools/dates_finance/frmFinance.h"
#include "tools/dates_finance/frmRGB.h"
#include "tools/dates_finance/frmTimer.h"

void registerDatesFinance()
{
    registerWindow("frmTimer", [] { return new frmTimer; });
    registerWindow("frmFinance", [] { return new frmFinance; });
    registerWindow("frmDates", [] { return new frmDates; });
    registerWindow("frmCycle", [] { return new frmCycle; });
    registerWindow("frmRGB", [] { return new frmRGB; });
}
