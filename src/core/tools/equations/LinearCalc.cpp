#include "tools/equations/LinearCalc.h"

#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"

namespace equations {

std::optional<std::vector<double>> solveLinear(const std::vector<std::vector<mpq_class>>& rows)
{
    const size_t n = rows.size();
    std::vector<std::vector<mpq_class>> matrix;
    for (const auto& row : rows) matrix.emplace_back(row.begin(), row.begin() + std::ptrdiff_t(n));
    const mpq_class det = rt::determinant(matrix);
    if (sgn(det) == 0) return std::nullopt;
    std::vector<double> unknowns;
    for (size_t k = 0; k < n; ++k) {
        // The determinant with column k replaced by the constants.
        std::vector<std::vector<mpq_class>> replaced = matrix;
        for (size_t i = 0; i < n; ++i) replaced[i][k] = rows[i][n];
        unknowns.push_back(rt::shownDouble(rt::determinant(replaced) / det));
    }
    return unknowns;
}

} // namespace equations
