#include "tools/algebra/MatrixAlgebra.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <utility>

namespace algebra {
namespace {

// A pivot no larger than this fraction of its row's largest entry is a round-off residue:
// far above the error an elimination of order 10 makes, far below any pivot of a matrix whose
// inverse still has meaningful digits.
constexpr double kPivotTolerance = 1e-12;

template <class M>
double rowScale(const M& m, int row, int columns)
{
    double scale = 0;
    for (int c = 1; c <= columns; ++c) scale = std::max(scale, std::fabs(m(row, c)));
    return scale;
}

bool negligible(double x, double scale) { return std::fabs(x) <= kPivotTolerance * scale; }

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

Matrix multiply(const Matrix& a, const Matrix& b, int rows, int inner, int cols)
{
    Matrix c;
    for (int i = 1; i <= rows; ++i)
        for (int k = 1; k <= cols; ++k) {
            double sum = 0;
            for (int l = 1; l <= inner; ++l) sum = rt::add(sum, rt::mul(a(i, l), b(l, k)));
            c(i, k) = sum;
        }
    return c;
}

double deter(Matrix& m, int n)
{
    std::array<double, kMaxOrder + 1> scale{};
    for (int i = 1; i <= n; ++i) scale[size_t(i)] = rowScale(m, i, n);
    double det = 1;
    for (int i = 1; i <= n; ++i) {
        const double s = scale[size_t(i)];
        if (negligible(m(i, i), s)) {
            int j = i + 1;
            while (j <= n && negligible(m(i, j), s)) ++j;
            if (j > n) return 0;
            for (int r = i; r <= n; ++r) std::swap(m(r, i), m(r, j));
            det = -det;
        }
        det = rt::mul(det, m(i, i));
        for (int j = i + 1; j <= n; ++j)
            for (int k = i + 1; k <= n; ++k)
                m(j, k) = rt::sub(m(j, k), rt::div(rt::mul(m(i, k), m(j, i)), m(i, i)));
    }
    return det;
}

bool eliminate(WorkMatrix& w, int n, int m, int scaleColumns)
{
    std::array<double, kMaxOrder + 1> scale{};
    for (int r = 1; r <= n; ++r) scale[size_t(r)] = rowScale(w, r, scaleColumns);
    try {
        for (int p = 1; p <= n; ++p) {
            if (negligible(w(p, p), scale[size_t(p)])) {
                int r = p + 1;
                while (r <= n && negligible(w(r, p), scale[size_t(r)])) ++r;
                if (r > n) return false;
                for (int c = p; c <= m; ++c) std::swap(w(p, c), w(r, c));
                std::swap(scale[size_t(p)], scale[size_t(r)]);
            }
            const double d = w(p, p);
            for (int c = p; c <= m; ++c) w(p, c) = rt::div(w(p, c), d);
            for (int k = 1; k <= n; ++k) {
                if (k == p || w(k, p) == 0) continue;
                const double f = rt::div(w(k, p), w(p, p));
                for (int c = p; c <= m; ++c) w(k, c) = rt::sub(w(k, c), rt::mul(f, w(p, c)));
            }
        }
    } catch (const rt::RuntimeError&) {
        return false;
    }
    return true;
}

namespace {

// M followed by the identity, eliminated: the inverse in the right half.
std::optional<Matrix> invertInto(const Matrix& a, int n)
{
    WorkMatrix w;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            w(r, c) = a(r, c);
            w(r, n + c) = r == c ? 1 : 0;
        }
    if (!eliminate(w, n, 2 * n, n)) return std::nullopt;
    Matrix inv;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) inv(r, c) = w(r, n + c);
    return inv;
}

} // namespace

std::optional<Matrix> inverse(const Matrix& a, int n) { return invertInto(a, n); }

std::optional<Matrix> reducedRowEchelon(const Matrix& a, int rows, int cols)
{
    WorkMatrix w;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) w(r, c) = a(r, c);
    if (!eliminate(w, rows, cols, rows)) return std::nullopt;
    Matrix result;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) result(r, c) = w(r, c);
    return result;
}

std::optional<Cofactors> cofactors(const Matrix& a, int n)
{
    Cofactors result;
    try {
        if (n == 2) {
            result.matrix(1, 1) = a(2, 2);
            result.matrix(1, 2) = -a(2, 1);
            result.matrix(2, 1) = -a(1, 2);
            result.matrix(2, 2) = a(1, 1);
        } else {
            const std::optional<Matrix> inv = invertInto(a, n);
            if (!inv) return std::nullopt;
            Matrix copy = a;
            const double det = deter(copy, n);
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) result.matrix(i, j) = rt::round(rt::mul((*inv)(j, i), det), 5);
        }
        Matrix copy = a;
        result.determinant = deter(copy, n);
    } catch (const rt::RuntimeError&) {
        return std::nullopt;
    }
    return result;
}

QString resultText(const QString& title, const Matrix& m, int rows, int cols, int barAfter)
{
    const QString separator = barAfter > 0 ? QStringLiteral("  ") : QStringLiteral("     ");
    QString text = title + kCrLf;
    for (int i = 1; i <= rows; ++i) {
        text += kCrLf + QLatin1Char(' ');
        for (int j = 1; j <= cols; ++j) {
            text += rt::str(m(i, j)) + separator;
            if (j == barAfter) text += QStringLiteral(" |   ");
        }
    }
    return text;
}

QString sumsText(const Matrix& a, int rows, int cols)
{
    QString rowLine, colLine;
    double total = 0;
    for (int r = 1; r <= rows; ++r) {
        double sum = 0;
        for (int c = 1; c <= cols; ++c) {
            sum = rt::add(sum, a(r, c));
            total = rt::add(total, a(r, c));
        }
        rowLine += QStringLiteral("R%1: ").arg(r) + rt::str(sum) + QStringLiteral("   ");
    }
    for (int c = 1; c <= cols; ++c) {
        double sum = 0;
        for (int r = 1; r <= rows; ++r) sum = rt::add(sum, a(r, c));
        colLine += QStringLiteral("C%1: ").arg(c) + rt::str(sum) + QStringLiteral("   ");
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
