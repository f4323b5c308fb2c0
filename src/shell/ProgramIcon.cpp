/*
 * Builds the icon from two embedded PNG resources and installs it application-wide.
 */
#include "shell/ProgramIcon.h"

#include <QApplication>

QIcon programIcon()
{
    QIcon icon;
    for (int size : {48, 256}) icon.addFile(QStringLiteral(":/icons/tallyquad-%1.png").arg(size), QSize(size, size));
    return icon;
}

void useProgramIcon()
{
    // An icon already set elsewhere also stays.
    if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(programIcon());
}
