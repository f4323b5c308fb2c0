#pragma once
// How the algebra tools report a trapped calculation error.
namespace rt {
class RuntimeError;
}

namespace algebra {

// An overflow is "Numbers are too large" in a warning box titled "Error"; any other error is
// shown by its description.
void reportCalculationError(const rt::RuntimeError& error);

} // namespace algebra
