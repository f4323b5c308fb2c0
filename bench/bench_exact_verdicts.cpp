// Times Calculate on decimal ties decided in exact rationals: the motion, trajectory, energy and
// Gibbs solvers on their textbook ties and the any-triangle tool on three angles, and prints the
// time per Calculate (the window's own work aside).
#include "tools/solvers/GibbsCalc.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/Motion.h"
#include "tools/solvers/Optics.h"
#include "tools/triangles_geometry/TriSolver.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kRepeats = 20000;

template <class Calculate>
void time(const char* what, Calculate&& calculate)
{
    int answers = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRepeats; ++i) answers += calculate() ? 1 : 0;
    const double us = double(timer.nsecsElapsed()) / 1e3 / kRepeats;
    std::printf("  %-44s %8.2f us per Calculate  (%d answers)\n", what, us, answers);
}

bool solved(const solver::Tool& tool, const char* letter, const QStringList& texts)
{
    return solver::calculate(tool, QString::fromLatin1(letter), texts).kind == solver::Outcome::Answer;
}

} // namespace

int main()
{
    std::printf("Calculate on decimal ties, %d times each:\n", kRepeats);
    time("41 t from Vi 14.7, a -9.8, d 11.025", [] { return solved(motionTool(), "C", {"14.7", "", "-9.8", "11.025", ""}); });
    time("41 Vf from Vi 14.7, a -9.8, d 11.025", [] { return solved(motionTool(), "D", {"14.7", "", "-9.8", "11.025", ""}); });
    time("47 T from Vy 14.7, G -9.8, Dy 11.025",
         [] { return solved(trajectoryTool(), "B", {"", "11.025", "", "-9.8", "", "", "", "14.7"}); });
    time("50 V2 from V1 14.7, H1 0, H2 11.025",
         [] { return solved(energyTool(), "C", {"", "", "14.7", "0", "", "11.025"}); });
    time("54 dG from 6009.3, 273.15, 22", [] {
        return solved(gibbs::gibbsTool(), "A", {"", "6009.3", "273.15", "22", "", "", "", "", ""});
    });
    time("3 three angles 60.1, 70.7, 49.2", [] { return solveTri({"", "", "", "60.1", "70.7", "49.2"}).solved(); });
    return 0;
}
