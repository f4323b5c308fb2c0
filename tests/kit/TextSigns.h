#pragma once
// The signs the windows write that a test source spells as code points, and texts printed as
// text when a check fails. QtCore alone, so the calculations' tests use it too.
#include <QChar>
#include <QString>
#include <QStringList>
#include <ostream>

namespace kit {

inline const QString kDeg = QString(QChar(0xB0));     // degree sign
inline const QString kDiv = QString(QChar(0x00F7));   // division sign

} // namespace kit

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '{' << texts.join("|").toStdString() << '}'; }
