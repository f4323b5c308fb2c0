#pragma once
// Shared by the word-problem tests: worked steps compared line by line.
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failures: QString values printed as text.
inline void PrintTo(const QString& s, std::ostream* out) { *out << '"' << s.toStdString() << '"'; }

namespace wordtest {

// The lines of a worked solution (split at CR LF; a final CR LF leaves an empty last line).
inline QStringList linesOf(const QString& text) { return text.split(QStringLiteral("\r\n")); }

} // namespace wordtest
