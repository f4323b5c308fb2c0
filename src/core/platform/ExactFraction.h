#pragma once
// A number or a fraction "a/b" as the exact value it spells, read as FractVal reads it.
#include "platform/NumberRoutines.h"

#include <QString>
#include <gmpxx.h>

namespace rt {

struct ExactFract {
    mpq_class value;  // 0 whenever error is set
    FractError error = FractError::None;
};
// FractVal's reading in exact rationals: "0.3" is three tenths, "1/3" one third; an empty text
// is 0, more than one slash Invalid, a denominator of 0 ZeroDenominator, a part that is not a
// number raises Type mismatch.
ExactFract exactFraction(const QString& text);

} // namespace rt
