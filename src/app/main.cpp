#include "shell/mdiTri.h"
#include "tools/RegisterTools.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    registerAllTools();
    QStringList args = app.arguments().mid(1);
    mdiTri window(args.join(QLatin1Char(' ')));
    window.showMaximized();
    window.start();
    return app.exec();
}
