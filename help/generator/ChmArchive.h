#pragma once
// Changes one file inside a compiled help file (the ITSF container chmcmd writes) without
// recompressing anything: the new content goes uncompressed to the end of the first content
// section, and the file's directory entry is rewritten to point there. The old bytes stay, unused,
// in the compressed section.
#include <QByteArray>

namespace chmarchive {

// Throws std::runtime_error when the container is not one this code knows how to change.
void replaceFile(QByteArray& chm, const QByteArray& name, const QByteArray& content);

} // namespace chmarchive
