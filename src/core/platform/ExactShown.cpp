#include "platform/ExactShown.h"

#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace rt {

double shownDouble(const mpq_class& x)
{
    const double value = nearestDouble(x);
    if (!std::isfinite(value)) raise(ErrOverflow);
    return value;
}

} // namespace rt
