#pragma once
// Shared by the word-problem tests: worked steps compared line by line.
#include "kit/TextSigns.h"
#include <QString>
#include <QStringList>
#include <ostream>

namespace wordtest {

// The lines of a worked solution (split at CR LF; a final CR LF leaves an empty last line).
inline QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

} // namespace wordtest
