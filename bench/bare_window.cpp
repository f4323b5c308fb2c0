// The yardstick for start-up: a bare Qt main window with an MDI area, shown maximised, which
// quits as soon as its event loop runs when TALLYQUAD_BENCH_QUIT is set.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.showMaximized();
    if (qEnvironmentVariableIsSet("TALLYQUAD_BENCH_QUIT")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
