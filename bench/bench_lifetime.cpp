// Opens and closes every tool window many times, as the menu opens it and File > Close closes it,
// and prints how much the process's resident memory grew per tool after a warm-up.
//
//   bench_lifetime [cycles] [module numbers...]   (default: 1000 cycles of every module)
#include "Resident.h"
#include "platform/SafeApplication.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"
#include "tools/RegisterTools.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kWarmUp = 50;
constexpr long kLimitKiB = 1024;

// The heap in use, which unlike resident memory does not keep pages the allocator holds on to.
long heapKiB() { return long(mallinfo2().uordblks / 1024); }

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One cycle: the window opens as the menu opens it (a variant's other window as its switch
// does) and closes as File > Close closes it.
void cycle(mdiTri& window, const ModuleRow& row, const QString& windowClass)
{
    if (windowClassToOpen(row.number) == windowClass)
        OpenModule(row.number);
    else
        OpenWindow(windowClass);
    settle();
    window.mnuFileClose_Click();
    settle();
}

} // namespace

int main(int argc, char** argv)
{
    // The application as the program makes it, with its look and style: under a plain
    // QApplication, Qt's own style caches new pictures of the controls of every window opened.
    rt::SafeApplication app(argc, argv);
    QTemporaryDir home;
    rt::setSettingsFile(home.filePath(QStringLiteral("Math.ini")));
    registerAllTools();
    const QStringList args = app.arguments().mid(1);
    const int cycles = args.isEmpty() ? 1000 : args.first().toInt();
    QList<int> only;
    for (const QString& arg : args.mid(1)) only.append(arg.toInt());

    mdiTri window;
    window.resize(1024, 768);
    window.show();
    window.start();
    window.closeSplash();
    settle();

    long worst = 0;
    for (const ModuleRow& row : ModuleTable()) {
        if (!isModuleBuilt(row.number) || (!only.isEmpty() && !only.contains(row.number))) continue;
        for (const QString& windowClass : row.windows) {
            for (int i = 0; i < kWarmUp; ++i) cycle(window, row, windowClass);
            const long before = residentKiB();
            const long heapBefore = heapKiB();
            for (int i = 0; i < cycles; ++i) cycle(window, row, windowClass);
            const long grown = residentKiB() - before;
            worst = std::max(worst, grown);
            std::printf("module %2d  %-12s resident %+6ld KiB, heap %+6ld KiB after %d cycles (%ld KiB resident)%s\n",
                        row.number, qPrintable(windowClass), grown, heapKiB() - heapBefore, cycles, residentKiB(),
                        grown * 1000 >= kLimitKiB * cycles ? "  OVER" : "");
            std::fflush(stdout);
        }
    }
    std::printf("largest growth %ld KiB per %d cycles (target: under %ld KiB per 1000)\n", worst, cycles, kLimitKiB);
    return 0;
}
