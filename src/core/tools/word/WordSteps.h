#pragma once
// Builds the worked-solution text of a word problem line by line.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace word {

class Steps {
public:
    // Appends one line made of its pieces.
    template <class... Pieces>
    void line(const Pieces&... pieces)
    {
        QString text;
        (text.append(piece(pieces)), ...);
        m_lines << text;
    }
    // An empty line after the last one.
    void blank() { m_lines << QString(); }
    // The lines joined by CR LF; with a final break the text ends with CR LF too.
    QString text(bool finalBreak = false) const;

private:
    static QString piece(const QString& s) { return s; }
    static QString piece(const char* s) { return QString::fromLatin1(s); }
    // Whole numbers as plain digits.
    static QString piece(int64_t n) { return QString::number(n); }
    static QString piece(int32_t n) { return QString::number(n); }

    QStringList m_lines;
};

// The ordinal of the i-th number, from 1: "1st", "2nd", "3rd", "4th", "5th".
QString ordinal(int i);

} // namespace word
