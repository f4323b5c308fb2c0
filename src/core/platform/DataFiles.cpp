#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rt {

QString dataFolderFor(const QString& fileName, const QString& programFolder)
{
    if (QFileInfo::exists(programFolder + QLatin1Char('/') + fileName)) return programFolder;
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/tallyquad"));
    if (QFileInfo::exists(installed + QLatin1Char('/') + fileName)) return installed;
    return programFolder;
}

QString dataFolder(const QString& fileName)
{
    return dataFolderFor(fileName, QCoreApplication::applicationDirPath());
}

} // namespace rt
