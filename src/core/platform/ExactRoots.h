#pragma once
// Square roots that are themselves rational: √0.0225 is 0.15 exactly.
#include <gmpxx.h>

namespace rt {

// Whether x ≥ 0 is the square of a rational, and that rational (≥ 0) in `root`.
bool rationalSqrt(const mpq_class& x, mpq_class& root);

} // namespace rt
