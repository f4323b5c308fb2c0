#include "shell/InfoWindow.h"

#include "shell/ShellHost.h"

#include <QApplication>

InfoWindow::InfoWindow(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void InfoWindow::centreOverArea()
{
    ShellHost* host = shellHost();
    QWidget* top = QApplication::activeWindow();
    if (!host || !top) return;
    const QSize screen = host->screenSize();
    move(top->mapToGlobal(QPoint((screen.width() - width()) / 2, (screen.height() - height()) / 3)));
}
