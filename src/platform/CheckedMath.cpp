#include "platform/CheckedMath.h"
