#include "shell/Module1.h"
