#include "tools/algebra/MatrixAlgebra.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"

#include <QtGlobal>
#include <cmath>
#include <utility>

namespace algebra {
namespace {

// A pivot no larger than this fraction of its row's largest entry is a round-off residue:
// far above the error an elimination of order 10 makes, far below any pivot of a matrix whose
// inverse still has meaningful digits.
constexpr double kPivotTolerance = 1e-12;

double rowScale(const Matrix& m, int row, int columns)
{
    double scale = 0;
    for (int c = 0; c < columns; ++c) scale = std::max(scale, std::fabs(m(row, c)));
    return scale;
}

bool negligible(double x, double scale) { return std::fabs(x) <= kPivotTolerance * scale; }

// Gauss-Jordan elimination over all of w's columns, the pivots on the diagonal of its first
// rows columns, rows exchanged when a pivot is 0. Pivots are judged against the largest entry of
// their row within the first scaleColumns columns, so a round-off residue of a singular matrix
// is no pivot. False when there is no pivot or the arithmetic fails.
bool eliminate(Matrix& w, int scaleColumns)
{
    const int n = w.rows();
    const int m = w.cols();
    std::vector<double> scale(size_t(n), 0.0);
    for (int r = 0; r < n; ++r) scale[size_t(r)] = rowScale(w, r, scaleColumns);
    try {
        for (int p = 0; p < n; ++p) {
            if (negligible(w(p, p), scale[size_t(p)])) {
                int r = p + 1;
                while (r < n && negligible(w(r, p), scale[size_t(r)])) ++r;
                if (r >= n) return false;
                for (int c = p; c < m; ++c) std::swap(w(p, c), w(r, c));
                std::swap(scale[size_t(p)], scale[size_t(r)]);
            }
            const double d = w(p, p);
            for (int c = p; c < m; ++c) w(p, c) = rt::div(w(p, c), d);
            for (int k = 0; k < n; ++k) {
                if (k == p || w(k, p) == 0) continue;
                const double f = rt::div(w(k, p), w(p, p));
                for (int c = p; c < m; ++c) w(k, c) = rt::sub(w(k, c), rt::mul(f, w(p, c)));
            }
        }
    } catch (const rt::RuntimeError&) {
        return false;
    }
    return true;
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
    Matrix c(a.rows(), b.cols());
    for (int i = 0; i < a.rows(); ++i)
        for (int k = 0; k < b.cols(); ++k) {
            double sum = 0;
            for (int l = 0; l < a.cols(); ++l) sum = rt::add(sum, rt::mul(a(i, l), b(l, k)));
            c(i, k) = sum;
        }
    return c;
}

double determinant(Matrix m)
{
    Q_ASSERT(m.isSquare());
    const int n = m.rows();
    std::vector<double> scale(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) scale[size_t(i)] = rowScale(m, i, n);
    double det = 1;
    for (int i = 0; i < n; ++i) {
        const double s = scale[size_t(i)];
        if (negligible(m(i, i), s)) {
            int j = i + 1;
            while (j < n && negligible(m(i, j), s)) ++j;
            if (j >= n) return 0;
            for (int r = i; r < n; ++r) std::swap(m(r, i), m(r, j));
            det = -det;
        }
        det = rt::mul(det, m(i, i));
        for (int j = i + 1; j < n; ++j)
            for (int k = i + 1; k < n; ++k)
                m(j, k) = rt::sub(m(j, k), rt::div(rt::mul(m(i, k), m(j, i)), m(i, i)));
    }
    return det;
}

std::optional<Matrix> inverse(const Matrix& a)
{
    Q_ASSERT(a.isSquare());
    // a followed by the identity, eliminated: the inverse in the right half.
    const int n = a.rows();
    Matrix w(n, 2 * n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) w(r, c) = a(r, c);
        w(r, n + r) = 1;
    }
    if (!eliminate(w, n)) return std::nullopt;
    Matrix inv(n, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) inv(r, c) = w(r, n + c);
    return inv;
}

std::optional<Matrix> reducedRowEchelon(const Matrix& a)
{
    Q_ASSERT(a.cols() >= a.rows());
    Matrix w = a;
    if (!eliminate(w, a.rows())) return std::nullopt;
    return w;
}

std::optional<Cofactors> cofactors(const Matrix& a)
{
    Q_ASSERT(a.isSquare());
    const int n = a.rows();
    Cofactors result{Matrix(n, n), 0};
    try {
        if (n == 2) {
            result.matrix(0, 0) = a(1, 1);
            result.matrix(0, 1) = -a(1, 0);
            result.matrix(1, 0) = -a(0, 1);
            result.matrix(1, 1) = a(0, 0);
        } else {
            const std::optional<Matrix> inv = inverse(a);
            if (!inv) return std::nullopt;
            const double det = determinant(a);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) result.matrix(i, j) = rt::round(rt::mul((*inv)(j, i), det), 5);
        }
        result.determinant = determinant(a);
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
    QString rowLine, colLine;
    double total = 0;
    for (int r = 0; r < a.rows(); ++r) {
        double sum = 0;
        for (int c = 0; c < a.cols(); ++c) {
            sum = rt::add(sum, a(r, c));
            total = rt::add(total, a(r, c));
        }
        rowLine += QStringLiteral("R%1: ").arg(r + 1) + rt::str(sum) + QStringLiteral("   ");
    }
    for (int c = 0; c < a.cols(); ++c) {
        double sum = 0;
        for (int r = 0; r < a.rows(); ++r) sum = rt::add(sum, a(r, c));
        colLine += QStringLiteral("C%1: ").arg(c + 1) + rt::str(sum) + QStringLiteral("   ");
    }
    return QStringLiteral("The sums of ROWS are:") + kCrLf + rowLine + kCrLf + kCrLf + QStringLiteral("The sums of COLS are:")
           + kCrLf + colLine + kCrLf + kCrLf + QStringLiteral("The TOTAL sum is:   ") + rt::str(total);
}

QString determinantText(double d)
{
    return QStringLiteral(" Determinant") + kCrLf + kCrLf + QStringLiteral(" The determinant of Matrix 1 (M1) =  ")
           + rt::str(d);
}

} // namespace algebra
