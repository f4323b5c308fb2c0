#pragma once
// Where the files shipped with the program lie: beside it in a build folder, or in the data
// folder of an installation (<prefix>/share/tallyquad beside <prefix>/bin).
#include <QString>

namespace rt {

// The folder that holds the file: the program's own when the file is there or in neither place.
QString dataFolder(const QString& fileName);
// The same, for a program in programFolder.
QString dataFolderFor(const QString& fileName, const QString& programFolder);

} // namespace rt
