// Times the Calculate of the tools whose verdicts are decided on the exact values typed: the
// calculation behind one press, from the box texts to the shown doubles, for textbook decimals.
// Each must stay far below the 10 ms a press may take.
#include "platform/ExactNumber.h"
#include "tools/algebra/MatrixAlgebra.h"
#include "tools/algebra/PolyCalc.h"
#include "tools/equations/CompleteSquare.h"
#include "tools/equations/LinearCalc.h"
#include "tools/equations/RootsCalc.h"
#include "tools/graphing/EslCalc.h"
#include "tools/graphing/ExactLine.h"
#include "tools/graphing/Parabola.h"

#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <functional>

namespace {

mpq_class q(const char* text) { return rt::exactNumber(QString::fromLatin1(text)); }

// The best of five runs of `count` presses, in microseconds per press.
void time(const char* what, const std::function<double()>& press)
{
    constexpr int kCount = 2000;
    double best = 1e300, sum = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kCount; ++i) sum += press();
        best = std::min(best, double(timer.nsecsElapsed()) / kCount / 1000);
    }
    std::printf("  %-34s %8.2f us per press  (checksum %g)\n", what, best, sum);
}

} // namespace

int main()
{
    time("8 quadratic roots", [] {
        return equations::quadraticRoots(q("1"), q("-0.3"), q("0.0225")).x1 + equations::quadraticRoots(q("0.7"), q("1.3"), q("-2.9")).x1;
    });
    time("7 linear 3x3", [] {
        return (*equations::solveLinear({{q("0.1"), q("0.2"), q("0.3"), q("1")},
                                         {q("0.4"), q("0.5"), q("0.7"), q("2")},
                                         {q("0.7"), q("0.8"), q("0.9"), q("3")}}))[0];
    });
    time("67 complete the square", [] {
        return double(equations::completeTheSquare(q("1"), q("-0.7"), q("0.1225")).steps.size());
    });
    time("29 straight line", [] { return graphing::eslFromPoints(q("0.1"), q("0.3"), q("0.2"), q("0.6")).slope; });
    time("31 crossing, standard form", [] {
        const auto p = graphing::crossing(graphing::standardFormLine(q("0.3"), q("0.1"), q("1")),
                                          graphing::standardFormLine(q("0.9"), q("0.4"), q("1")));
        return p ? p->x : 0;
    });
    time("32 x-intercepts", [] { return double(parabola::xIntercepts(q("1"), q("-0.7"), q("0.1225")).size()); });
    time("6 synthetic division", [] {
        return algebra::shown(algebra::divideSyntheticallyExactly({q("0.2"), q("1"), q("-0.3"), q("0.02"), q("1.7"), q("-2.5"), q("0.03")}))[17];
    });
    time("51 inverse of order 10", [] {
        algebra::Matrix m(10, 10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) m(r, c) = (r == c ? 2.5 : 0.1 * ((r * 7 + c * 3) % 11 - 5));
        const auto inv = algebra::inverse(m);
        return inv ? (*inv)(0, 0) : 0;
    });
    return 0;
}
