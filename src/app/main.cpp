#include "platform/SafeApplication.h"
#include "shell/mdiTri.h"
#include "tools/RegisterTools.h"

#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    rt::SafeApplication app(argc, argv);
    registerAllTools();
    QStringList args = app.arguments().mid(1);
    mdiTri window(args.join(QLatin1Char(' ')));
    // Without a window manager a maximised window keeps its default size: start at full size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    window.start();
    // Start-up timing: quit as soon as the event loop runs.
    if (qEnvironmentVariableIsSet("TALLYQUAD_BENCH_QUIT")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
