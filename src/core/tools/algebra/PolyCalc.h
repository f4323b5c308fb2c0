#pragma once
// The polynomial tools' calculations: the product of two cubics with its sixteen partial
// products, and the synthetic division of a quintic by x - r.
#include <QString>
#include <array>

namespace algebra {

struct CubicProduct {
    // partial[4k + j] = (coefficient of x^k in the second factor) x (coefficient of x^j in the first).
    std::array<double, 16> partial{};
    // coefficient[i] belongs to x^(6 - i).
    std::array<double, 7> coefficient{};
};

// in = a, b, c, d (first factor, x^3 down to the constant), then e, f, g, h (second factor).
// Raises Overflow when a product or sum leaves the range of a double.
CubicProduct multiplyCubics(const std::array<double, 8>& in);

// in = r, then the coefficients of x^5 down to the constant. The tableau's cells: 0 = r,
// 1..6 the coefficients, 7..11 the products, 12..17 the running sums (12..16 the quotient's
// coefficients of x^4 down to the constant, 17 the remainder). Raises Overflow.
std::array<double, 18> syntheticDivision(const std::array<double, 7>& in);

// The rich text of a term "x" with its power raised after it and the plus sign: power 1 has
// no raised digit, power 0 gives nothing.
QString termText(int power, int blanks);

} // namespace algebra
