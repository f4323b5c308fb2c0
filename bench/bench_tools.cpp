// Opens every built tool in one main window, as the menu does, and prints how long each took
// to open and the process's resident memory with all of them open.
//   bench_tools [module ...]   only those modules (to profile one tool's opening:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='openAndSettle*' bench_tools 66)
#include "Resident.h"
#include "platform/SafeApplication.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"
#include "tools/RegisterTools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdio>

namespace {

// Opening a tool as the menu does, and everything the event loop then does to show it.
[[gnu::noinline]] void openAndSettle(int module)
{
    OpenModule(module);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    // The application as the program makes it, with its look and style: under a plain
    // QApplication, Qt's own style caches new pictures of the controls of every window opened.
    rt::SafeApplication app(argc, argv);
    registerAllTools();
    mdiTri window;
    window.showMaximized();
    window.start();
    QCoreApplication::processEvents();
    // Baseline: the same area showing an empty child window.
    double bare = 0;
    {
        QElapsedTimer timer;
        timer.start();
        QWidget* empty = new QWidget;
        empty->setFixedSize(400, 300);
        window.area()->addSubWindow(empty)->show();
        QCoreApplication::processEvents();
        bare = timer.nsecsElapsed() / 1e6;
        window.area()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    const long before = residentKiB();
    double slowest = 0;
    int opened = 0;
    QList<int> only;
    for (const QString& arg : app.arguments().mid(1)) only << arg.toInt();
    for (const ModuleRow& row : ModuleTable()) {
        if (!isModuleBuilt(row.number) || (!only.isEmpty() && !only.contains(row.number))) continue;
        QElapsedTimer timer;
        timer.start();
        openAndSettle(row.number);
        const double ms = timer.nsecsElapsed() / 1e6;
        slowest = std::max(slowest, ms);
        ++opened;
        std::printf("module %2d  %-55s %7.2f ms  (%.1fx an empty child window)\n", row.number,
                    qPrintable(row.tagTitles.first()), ms, ms / bare);
    }
    std::printf("%d tools open; slowest %.2f ms; resident memory %ld KiB before, %ld KiB after\n", opened,
                slowest, before, residentKiB());
    return 0;
}
