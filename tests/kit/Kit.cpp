#include "kit/Kit.h"

#include "platform/Settings.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace kit {

void prepareProcess()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    static QTemporaryDir dir;
    rt::setSettingsFile(dir.filePath(QStringLiteral("Math.ini")));
}

} // namespace kit
