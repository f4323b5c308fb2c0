#include "tools/algebra/MatrixAlgebra.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"

#include <QtGlobal>
#include <cmath>
#include <gmpxx.h>
#include <utility>

namespace algebra {
namespace {

using ExactRows = std::vector<std::vector<mpq_class>>;

// The entries as the exact values of the short decimals they were typed as (a result of an
// earlier operation, held only as a double, as the shortest decimal that reads back as it), so
// that a matrix whose rows are decimal multiples of each other is exactly singular.
ExactRows exactRows(const Matrix& m)
{
    ExactRows rows(size_t(m.rows()), std::vector<mpq_class>(size_t(m.cols())));
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c) rows[size_t(r)][size_t(c)] = rt::shortestDecimal(m(r, c));
    return rows;
}

// Gauss-Jordan elimination in exact rationals over all of w's columns, the pivots on the
// diagonal of its first rows columns, rows exchanged when a pivot is 0. False when there is no
// pivot: the block is singular.
bool eliminate(ExactRows& w)
{
    const size_t n = w.size();
    for (size_t p = 0; p < n; ++p) {
        size_t r = p;
        while (r < n && sgn(w[r][p]) == 0) ++r;
        if (r == n) return false;
        std::swap(w[p], w[r]);
        const mpq_class d = w[p][p];
        for (mpq_class& x : w[p]) x /= d;
        for (size_t k = 0; k < n; ++k) {
            if (k == p || sgn(w[k][p]) == 0) continue;
            const mpq_class f = w[k][p];
            for (size_t c = p; c < w[k].size(); ++c) w[k][c] -= f * w[p][c];
        }
    }
    return true;
}

// The square rows followed by the identity, eliminated: the inverse in the right half. Nothing
// for a singular matrix.
std::optional<ExactRows> invertedBeside(ExactRows w)
{
    const size_t n = w.size();
    for (size_t r = 0; r < n; ++r) {
        w[r].resize(2 * n);
        w[r][n + r] = 1;
    }
    if (!eliminate(w)) return std::nullopt;
    return w;
}

// Columns first..first + cols of the exact rows as doubles; Overflow for one beyond a double.
Matrix shown(const ExactRows& w, int first, int cols)
{
    Matrix m(int(w.size()), cols);
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < cols; ++c) m(r, c) = rt::shownDouble(w[size_t(r)][size_t(first + c)]);
    return m;
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

size_t Matrix::index(int r, int c) const
{
    Q_ASSERT(r >= 0 && r < m_rows && c >= 0 && c < m_cols);
    return size_t(r) * size_t(m_cols) + size_t(c);
}

Matrix Matrix::identity(int n)
{
    Matrix m(n, n);
    for (int i = 0; i < n; ++i) m(i, i) = 1;
    return m;
}

Matrix Matrix::transposed() const
{
    Matrix t(m_cols, m_rows);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c) t(c, r) = (*this)(r, c);
    return t;
}

Matrix multiply(const Matrix& a, const Matrix& b)
{
    Q_ASSERT(a.cols() == b.rows());
    const ExactRows x = exactRows(a), y = exactRows(b);
    ExactRows w(size_t(a.rows()), std::vector<mpq_class>(size_t(b.cols())));
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t k = 0; k < w[i].size(); ++k)
            for (size_t l = 0; l < y.size(); ++l) w[i][k] += x[i][l] * y[l][k];
    return shown(w, 0, b.cols());
}

Matrix entryWise(const Matrix& a, const Matrix& b, bool subtract)
{
    Q_ASSERT(a.rows() == b.rows() && a.cols() == b.cols());
    ExactRows w = exactRows(a);
    const ExactRows y = exactRows(b);
    for (size_t r = 0; r < w.size(); ++r)
        for (size_t c = 0; c < w[r].size(); ++c) {
            if (subtract)
                w[r][c] -= y[r][c];
            else
                w[r][c] += y[r][c];
        }
    return shown(w, 0, a.cols());
}

Matrix scaled(const Matrix& a, double scalar, bool divide)
{
    ExactRows w = exactRows(a);
    const mpq_class k = rt::shortestDecimal(scalar);
    for (std::vector<mpq_class>& row : w)
        for (mpq_class& x : row) x = divide ? rt::exactQuotient(x, k) : mpq_class(x * k);
    return shown(w, 0, a.cols());
}

double determinant(Matrix m)
{
    Q_ASSERT(m.isSquare());
    return rt::shownDouble(rt::determinant(exactRows(m)));
}

std::optional<Matrix> inverse(const Matrix& a)
{
    Q_ASSERT(a.isSquare());
    try {
        const std::optional<ExactRows> w = invertedBeside(exactRows(a));
        if (!w) return std::nullopt;
        return shown(*w, a.rows(), a.rows());
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<Matrix> reducedRowEchelon(const Matrix& a)
{
    Q_ASSERT(a.cols() >= a.rows());
    try {
        ExactRows w = exactRows(a);
        if (!eliminate(w)) return std::nullopt;
        return shown(w, 0, a.cols());
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
}

std::optional<Cofactors> cofactors(const Matrix& a)
{
    Q_ASSERT(a.isSquare());
    const int n = a.rows();
    Cofactors result{Matrix(n, n), 0};
    try {
        const ExactRows exact = exactRows(a);
        const mpq_class det = rt::determinant(exact);
        if (n == 2) {
            result.matrix(0, 0) = a(1, 1);
            result.matrix(0, 1) = -a(1, 0);
            result.matrix(1, 0) = -a(0, 1);
            result.matrix(1, 1) = a(0, 0);
        } else {
            // The inverse's transpose times the determinant, in exact rationals, each entry rounded
            // to 5 places as the value it is.
            const std::optional<ExactRows> w = invertedBeside(exact);
            if (!w) return std::nullopt;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    result.matrix(i, j) = rt::shownRounded((*w)[size_t(j)][size_t(n + i)] * det, 5);
        }
        result.determinant = rt::shownDouble(det);
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
    return result;
}

int randomEntry(rt::RandomSource& source) { return int(std::floor(19 * source.next() - 9)); }

QString resultText(const QString& title, const Matrix& m, int barAfter)
{
    const QString separator = barAfter > 0 ? QStringLiteral("  ") : QStringLiteral("     ");
    QString text = title + kCrLf;
    for (int i = 0; i < m.rows(); ++i) {
        text += kCrLf + QLatin1Char(' ');
        for (int j = 0; j < m.cols(); ++j) {
            text += rt::str(m(i, j)) + separator;
            if (j + 1 == barAfter) text += QStringLiteral(" |   ");
        }
    }
    return text;
}

QString sumsText(const Matrix& a)
{
    const ExactRows w = exactRows(a);
    QString rowLine, colLine;
    mpq_class total;
    for (int r = 0; r < a.rows(); ++r) {
        mpq_class sum;
        for (const mpq_class& x : w[size_t(r)]) sum += x;
        total += sum;
        rowLine += QStringLiteral("R%1: ").arg(r + 1) + rt::str(rt::shownDouble(sum)) + QStringLiteral("   ");
    }
    for (int c = 0; c < a.cols(); ++c) {
        mpq_class sum;
        for (const std::vector<mpq_class>& row : w) sum += row[size_t(c)];
        colLine += QStringLiteral("C%1: ").arg(c + 1) + rt::str(rt::shownDouble(sum)) + QStringLiteral("   ");
    }
    return QStringLiteral("The sums of ROWS are:") + kCrLf + rowLine + kCrLf + kCrLf + QStringLiteral("The sums of COLS are:")
           + kCrLf + colLine + kCrLf + kCrLf + QStringLiteral("The TOTAL sum is:   ") + rt::str(rt::shownDouble(total));
}

QString determinantText(double d)
{
    return QStringLiteral(" Determinant") + kCrLf + kCrLf + QStringLiteral(" The determinant of Matrix 1 (M1) =  ")
           + rt::str(d);
}

} // namespace algebra
