#pragma once
// The worked steps of solving ax^2 + bx + c = 0 by completing the square.
#include "platform/RuntimeError.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <gmpxx.h>
#include <optional>

namespace equations {

struct SquareStep {
    enum Colour { Plain, Real, Imaginary };
    QString text;  // one step; "\n" marks a line break inside it
    bool emphasis = false;  // the equations the steps arrive at
    Colour colour = Plain;  // the verdict and the steps after it carry the verdict's colour
};

struct SquareDerivation {
    QList<SquareStep> steps;
    // The run-time error that ended the derivation early; the steps before it stand.
    std::optional<rt::RuntimeError> error;
};

// a must not be 0. The steps and the verdict are those of the coefficients as typed ("0.7" is
// seven tenths): a right side of exactly 0 says the roots are real.
SquareDerivation completeTheSquare(const mpq_class& a, const mpq_class& b, const mpq_class& c);
// The same for the exact values of these doubles.
SquareDerivation completeTheSquare(double a, double b, double c);

// &HBBGGRR colours of the verdicts.
inline constexpr uint32_t kRealColour = 0xFF0000;
inline constexpr uint32_t kImaginaryColour = 0xFF;

} // namespace equations
