#pragma once
// An exact result as the double a window shows.
#include <gmpxx.h>

namespace rt {

// The double nearest x (an exact 0 is "0", never -0); beyond a double's range Overflow.
double shownDouble(const mpq_class& x);

} // namespace rt
