// The polynomial calculations: the product of two cubics with its partial products, the
// synthetic-division tableau, and their overflow.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/algebra/PolyCalc.h"

#include <gtest/gtest.h>

using namespace algebra;

TEST(PolyCalc, ProductOfTwoCubics)
{
    struct Case {
        std::array<double, 8> in;  // a b c d, e f g h
        std::array<double, 7> coefficient;
    };
    const Case cases[] = {
        // (2x^2 + 3x + 1)(4x + 5) = 8x^3 + 22x^2 + 19x + 5
        {{0, 2, 3, 1, 0, 0, 4, 5}, {0, 0, 0, 8, 22, 19, 5}},
        // (x^2 + 1)^2 = x^4 + 2x^2 + 1
        {{0, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 1, 0, 2, 0, 1}},
        // (x^3 - 1)(x^3 + 1) = x^6 - 1
        {{1, 0, 0, -1, 1, 0, 0, 1}, {1, 0, 0, 0, 0, 0, -1}},
        // (x + 1)^3 (a cubic times 1)
        {{1, 3, 3, 1, 0, 0, 0, 1}, {0, 0, 0, 1, 3, 3, 1}},
        // (2x^3 - x^2 + 0.5x - 3)(-x^3 + 4x^2 - 2x + 1)
        {{2, -1, 0.5, -3, -1, 4, -2, 1}, {-2, 9, -8.5, 9, -14, 6.5, -3}},
    };
    for (const Case& c : cases) {
        const CubicProduct p = multiplyCubics(c.in);
        for (size_t i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(p.coefficient[i], c.coefficient[i]) << i;
        // Partial product 4k + j is (x^k of the second) x (x^j of the first), and the partial
        // products of one degree add up to its coefficient.
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j) EXPECT_EQ(p.partial[size_t(4 * k + j)], c.in[size_t(7 - k)] * c.in[size_t(3 - j)]);
        for (int degree = 0; degree <= 6; ++degree) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                if (degree - k >= 0 && degree - k < 4) sum += p.partial[size_t(4 * k + degree - k)];
            EXPECT_DOUBLE_EQ(sum, p.coefficient[size_t(6 - degree)]) << degree;
        }
    }
    EXPECT_EQ(kit::errorOf([] { multiplyCubics({1e200, 0, 0, 0, 1e200, 0, 0, 0}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { multiplyCubics({0, 0, 1e308, 1e308, 0, 0, 1, 1}); }), rt::ErrOverflow);
}

TEST(PolyCalc, SyntheticDivision)
{
    struct Case {
        std::array<double, 7> in;  // r, then x^5 .. constant
        std::array<double, 6> sums;
    };
    const Case cases[] = {
        // (x^3 - 6x^2 + 11x - 6) / (x - 1): even
        {{1, 0, 0, 1, -6, 11, -6}, {0, 0, 1, -5, 6, 0}},
        // (x^2 + 1) / (x - 2) = x + 2, remainder 5
        {{2, 0, 0, 0, 1, 0, 1}, {0, 0, 0, 1, 2, 5}},
        // Dividing by x + 3
        {{-3, 1, 0, 0, 0, 0, 243}, {1, -3, 9, -27, 81, 0}},
        {{0.5, 2, 0, 0, 0, 0, 0}, {2, 1, 0.5, 0.25, 0.125, 0.0625}},
    };
    for (const Case& c : cases) {
        const auto cells = syntheticDivision(c.in);
        for (size_t j = 0; j < 7; ++j) EXPECT_EQ(cells[j], c.in[j]);
        for (size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(cells[12 + k], c.sums[k]) << k;
        for (size_t k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(cells[6 + k], cells[11 + k] * c.in[0]) << k;
    }
    EXPECT_EQ(kit::errorOf([] { syntheticDivision({1e200, 1e200, 0, 0, 0, 0, 0}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { syntheticDivision({1, 1e308, 1e308, 0, 0, 0, 0}); }), rt::ErrOverflow);
}

TEST(PolyCalc, TermTexts)
{
    EXPECT_EQ(termText(3, 3), "x<sup>3</sup>&nbsp;&nbsp;&nbsp;+");
    EXPECT_EQ(termText(1, 2), "x&nbsp;&nbsp;+");
    EXPECT_EQ(termText(0, 2), "");
}
