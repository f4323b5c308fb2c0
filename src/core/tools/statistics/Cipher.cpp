/*
 * Encodes text by replacing each symbol's number n with n * multiplier + addend modulo 41, and
 * decodes it by subtracting the addend and multiplying by the inverse. Both directions go through
 * symbolNumber and symbolOf, which must agree on the alphabet's order. Callers check the text with
 * firstInvalid first, since encode and decode don't report a foreign character.
 */
#include "tools/statistics/Cipher.h"

#include <QStringList>

namespace stats {

namespace {

// A symbol's number is its position here plus one, so moving a symbol changes every coded text.
const QString kSymbols = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ,._:?0123456789");

// The symbol of a value reduced modulo 41 (0 and 41 both write "9"); 29 as the caller asks.
QChar symbolOf(int value, QChar twentyNine)
{
    // The second remainder brings negative values into 0 to 40: -1 becomes 40, which writes "8".
    const int n = ((value % kCipherModulus) + kCipherModulus) % kCipherModulus;
    if (n == 0) return QLatin1Char('9');
    if (n == 29) return twentyNine;
    return kSymbols.at(n - 1);
}

int inverseOf(int multiplier)
{
    const int m = ((multiplier % kCipherModulus) + kCipherModulus) % kCipherModulus;
    // Since 41 is prime, every multiplier that isn't a multiple of it finds an inverse; a multiple
    // of 41 falls through to 0. For 5 the search stops at 33, because 165 = 4 * 41 + 1.
    for (int i = 1; i < kCipherModulus; ++i)
        if (m * i % kCipherModulus == 1) return i;
    return 0;
}

} // namespace

int symbolNumber(QChar c)
{
    // A blank shares number 29 with "_", so after coding the two can't be told apart.
    if (c == QLatin1Char(' ')) return 29;
    const qsizetype at = kSymbols.indexOf(c);
    return at < 0 ? 0 : int(at) + 1;
}

qsizetype firstInvalid(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (symbolNumber(text.at(i)) == 0) return i;
    return -1;
}

QString encode(const QString& text, int multiplier, int addend)
{
    QString out;
    out.reserve(text.size());
    // With multiplier 5 and addend 10, "A" gives 1 * 5 + 10 = 15, which is "O". A character
    // outside the alphabet counts as 0 and would be coded just like "9".
    for (QChar c : text) out += symbolOf(symbolNumber(c) * multiplier + addend, QLatin1Char('_'));
    return out;
}

QString decode(const QString& text, int multiplier, int addend)
{
    const int inverse = inverseOf(multiplier);
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int shifted = ((symbolNumber(c) - addend) % kCipherModulus + kCipherModulus) % kCipherModulus;
        // Undoing that example, 15 - 10 = 5 and 5 * 33 = 165, which leaves 1, "A".
        out += symbolOf(shifted * inverse, QLatin1Char(' '));
    }
    return out;
}

QStringList reportLines(const QString& text)
{
    QStringList lines;
    // 130 characters give lines of 60, 60 and 10.
    for (qsizetype at = 0; at < text.size(); at += 60) lines << text.mid(at, 60);
    // A line break follows every 60th character, the last one included.
    if (!text.isEmpty() && text.size() % 60 == 0) lines << QString();
    return lines;
}

QString alphabetCaption()
{
    QStringList symbols;
    for (QChar c : kSymbols) symbols << QString(c);
    return symbols.join(QStringLiteral("   "));
}

} // namespace stats
