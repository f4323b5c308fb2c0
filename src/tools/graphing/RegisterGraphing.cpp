#include "tools/graphing/RegisterGraphing.h"

#include "shell/Catalogue.h"

void registerGraphing()
{
}
