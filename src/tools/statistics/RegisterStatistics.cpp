#include "tools/statistics/RegisterStatistics.h"

#include "shell/Catalogue.h"
#include "tools/statistics/frmCrypto.h"
#include "tools/statistics/frmDice.h"
#include "tools/statistics/frmGuess.h"
#include "tools/statistics/frmNorm.h"
#include "tools/statistics/frmProb.h"
#include "tools/statistics/frmStat.h"
#include "tools/statistics/frmStat2v.h"
#include "tools/statistics/frmStat3.h"

void registerStatistics()
{
    registerWindow("frmProb", [] { return new frmProb; });
    registerWindow("frmCrypto", [] { return new frmCrypto; });
    registerWindow("frmGuess", [] { return new frmGuess; });
    registerWindow("frmDice", [] { return new frmDice; });
    registerWindow("frmNorm", [] { return new frmNorm; });
    registerWindow("frmStat", [] { return new frmStat; });
    registerWindow("frmStat2v", [] { return new frmStat2v; });
    registerWindow("frmStat3", [] { return new frmStat3; });
}
