// Start-up: times whole processes from start to the main window shown and idle, Tallyquad against
// a bare main window with an MDI area, alternating runs, and prints the medians and their ratio.
//   bench_startup <tallyquad> <bare_window> [runs]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double runOnce(const QString& program)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALLYQUAD_BENCH_QUIT"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    process.waitForFinished(60000);
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_startup <tallyquad> <bare_window> [runs]\n");
        return 2;
    }
    const int runs = args.size() > 3 ? std::max(1, args[3].toInt()) : 11;
    runOnce(args[1]);  // warm the caches once for each
    runOnce(args[2]);
    std::vector<double> ours, bare;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(runOnce(args[1]));
        bare.push_back(runOnce(args[2]));
    }
    const double a = median(ours), b = median(bare);
    std::printf("start-up to idle, median of %d: tallyquad %.1f ms, bare window %.1f ms, ratio %.2f\n", runs, a, b,
                a / b);
    return 0;
}
