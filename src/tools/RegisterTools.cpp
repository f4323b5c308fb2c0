#include "tools/RegisterTools.h"

void registerAllTools() {}
