/*
 * Builds a modal dialog and lets a subclass place it relative to the active window; without a host
 * or an active window it is not moved.
 */
#include "shell/InfoWindow.h"

#include "platform/ControlColours.h"
#include "shell/ShellHost.h"

#include <QApplication>

InfoWindow::InfoWindow(const QString& name, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    rt::setBackColor(this, QColor(Qt::white));
}

void InfoWindow::centreOverArea()
{
    ShellHost* host = shellHost();
    QWidget* top = QApplication::activeWindow();
    if (!host || !top) return;
    const QSize screen = host->screenSize();
    // A 400 by 400 window in an area of 1000 by 700 lands at (300, 100) from the active window's
    // corner.
    move(top->mapToGlobal(QPoint((screen.width() - width()) / 2, (screen.height() - height()) / 3)));
}
