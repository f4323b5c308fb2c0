#pragma once
// The matrix tool's calculations: matrices of up to 10 x 10 held in fixed arrays indexed from 1,
// the element-wise operations, product, determinant, the Gauss-Jordan elimination behind the
// inverse, the reduced row echelon form and the cofactor matrix, and the output texts.
#include <QString>
#include <array>
#include <optional>

namespace algebra {

inline constexpr int kMaxOrder = 10;

// A matrix of doubles with rows 1..R and columns 1..C (C up to 20 for the work array).
template <int R, int C>
struct MatrixOf {
    std::array<double, (R + 1) * (C + 1)> v{};
    double& operator()(int r, int c) { return v[size_t(r * (C + 1) + c)]; }
    double operator()(int r, int c) const { return v[size_t(r * (C + 1) + c)]; }
};
using Matrix = MatrixOf<kMaxOrder, kMaxOrder>;
using WorkMatrix = MatrixOf<kMaxOrder, 2 * kMaxOrder>;

// C = A x B over rows x inner x cols; every other entry of C becomes 0. Raises Overflow.
Matrix multiply(const Matrix& a, const Matrix& b, int rows, int inner, int cols);

// Determinant of the leading n x n block by elimination with column exchanges; works in place.
// A pivot that is only round-off (negligible against its row's largest entry) counts as 0, so
// a singular matrix gives 0. Raises Overflow.
double deter(Matrix& m, int n);

// Gauss-Jordan elimination of rows 1..n over columns 1..m, the pivots on the diagonal, rows
// exchanged when a pivot is 0. Pivots are judged against the largest entry of their row within
// the first scaleColumns columns, so a round-off residue of a singular matrix is no pivot.
// False when there is no pivot or the arithmetic fails.
bool eliminate(WorkMatrix& w, int n, int m, int scaleColumns);

// Nothing when the matrix is (numerically) singular or the arithmetic fails.
std::optional<Matrix> inverse(const Matrix& a, int n);
// Rows x cols with cols >= rows; the first rows columns must form an invertible block.
std::optional<Matrix> reducedRowEchelon(const Matrix& a, int rows, int cols);

struct Cofactors {
    Matrix matrix;
    double determinant = 0;
};
// n = 2..10; entries of n >= 3 rounded to 5 places. Nothing when it cannot be determined.
std::optional<Cofactors> cofactors(const Matrix& a, int n);

// The output box's text: the title, an empty line, then each row as a blank and the entries
// each followed by five blanks (the RREF form: two blanks, and " |   " after column barAfter).
QString resultText(const QString& title, const Matrix& m, int rows, int cols, int barAfter = 0);
// The row sums, column sums and total of the sums button.
QString sumsText(const Matrix& a, int rows, int cols);
QString determinantText(double d);

} // namespace algebra
