#pragma once
// The matrix tool's calculations: a matrix value that knows its size, the product, determinant,
// the Gauss-Jordan elimination behind the inverse, the reduced row echelon form and the cofactor
// matrix, the random fill's entries, and the output texts.
#include <QString>
#include <optional>
#include <vector>

namespace rt {
class RandomSource;
}

namespace algebra {

// A rows x cols matrix of doubles, indexed from 0, every entry 0 until set.
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int cols) : m_rows(rows), m_cols(cols), m_v(size_t(rows) * size_t(cols), 0.0) {}
    static Matrix identity(int n);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    bool isSquare() const { return m_rows == m_cols; }

    double& operator()(int r, int c) { return m_v[index(r, c)]; }
    double operator()(int r, int c) const { return m_v[index(r, c)]; }

    Matrix transposed() const;

private:
    size_t index(int r, int c) const;

    int m_rows = 0;
    int m_cols = 0;
    std::vector<double> m_v;
};

// The entries are taken as the short decimals they were typed as (the shortest decimal that
// reads back as each double), and every result below is worked out on those in exact rationals:
// 123456789012.345 - 123456789012 is 0.345, and 0.1 + 0.2 - 0.3 is 0. Each result is the double
// nearest the exact one; one beyond a double raises Overflow.

// a x b; a's columns must match b's rows.
Matrix multiply(const Matrix& a, const Matrix& b);
// a + b or a - b, entry by entry; the sizes must match.
Matrix entryWise(const Matrix& a, const Matrix& b, bool subtract);
// Each entry times or divided by the scalar; dividing by 0 raises Division by zero (Overflow for
// an entry of 0).
Matrix scaled(const Matrix& a, double scalar, bool divide);

// A matrix whose rows are decimal multiples of each other is singular, its determinant exactly 0.

// Determinant of a square matrix. Raises Overflow.
double determinant(Matrix m);

// Nothing when the square matrix is singular or a result lies beyond a double.
std::optional<Matrix> inverse(const Matrix& a);
// cols >= rows; nothing unless the first rows columns form an invertible block.
std::optional<Matrix> reducedRowEchelon(const Matrix& a);

struct Cofactors {
    Matrix matrix;
    double determinant = 0;
};
// Square, order 2..10; entries of order >= 3 rounded to 5 places (halves to the even neighbour, as
// the exact values are). Nothing when it cannot be determined.
std::optional<Cofactors> cofactors(const Matrix& a);

// An entry of the random fill: a whole number from -9 to 9.
int randomEntry(rt::RandomSource& source);

// The output box's text: the title, an empty line, then each row as a blank and the entries
// each followed by five blanks (the RREF form: two blanks, and " |   " after column barAfter).
QString resultText(const QString& title, const Matrix& m, int barAfter = 0);
// The row sums, column sums and total of the sums button. Raises Overflow.
QString sumsText(const Matrix& a);
QString determinantText(double d);

} // namespace algebra
