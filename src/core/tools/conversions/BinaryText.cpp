#include "tools/conversions/BinaryText.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QStringList>
#include <cmath>

namespace conversions {
namespace {

// The bits of num, most significant first; empty for 0 and for negative numbers.
QString bitsOf(int32_t num, bool inverted = false)
{
    QString bits;
    for (int i = 0; i < 31 && (int64_t(1) << i) <= num; ++i) {
        const bool set = (num >> i) & 1;
        bits.prepend(QLatin1Char(set != inverted ? '1' : '0'));
    }
    return bits;
}

// Reads a binary text; blanks around are no part of it, and a character that is no binary digit
// (a 2, a sign, a letter, a blank inside) raises Type mismatch rather than counting as something
// else. Each step is narrowed by `narrow`, which raises Overflow when the running value no longer
// fits.
template <class Narrow>
auto readBinary(const QString& text, Narrow narrow)
{
    decltype(narrow(0.0)) value = 0;
    const QString bits = text.trimmed();
    const qsizetype n = bits.size();
    for (qsizetype i = 1; i <= n; ++i) {
        const QChar character = bits[i - 1];
        if (character != u'0' && character != u'1') rt::raise(rt::ErrTypeMismatch);
        const double digit = character == u'1' ? 1 : 0;
        value = narrow(rt::add(value, rt::mul(digit, rt::pow(2.0, double(n - i)))));
    }
    return value;
}

} // namespace

QString groupBits(QString bits, int groupSize)
{
    if (bits.isEmpty() || groupSize <= 0) return bits;
    const qsizetype rest = bits.size() % groupSize;
    if (rest != 0) bits.prepend(QString(groupSize - rest, QLatin1Char('0')));
    QStringList groups;
    for (qsizetype i = 0; i < bits.size(); i += groupSize) groups << bits.mid(i, groupSize);
    return groups.join(QLatin1Char(' '));
}

QString DecToBin(int32_t num, int groupSize)
{
    if (num == 0) return QString(groupSize, QLatin1Char('0'));
    return groupBits(bitsOf(num), groupSize);
}

QString PadNum(const QString& bits) { return groupBits(bits, 4); }

QString Invert(int32_t num)
{
    QString bits = bitsOf(num, true);
    static const char* const kLead[] = {"1111", "111", "11", "11111"};
    bits.prepend(QLatin1String(kLead[bits.size() % 4]));
    return groupBits(bits, 4);
}

int16_t BinToDec(const QString& bits)
{
    return readBinary(bits, [](double v) { return rt::toInt16(v); });
}

int32_t BinToLong(const QString& bits)
{
    return readBinary(bits, [](double v) { return rt::toInt32(v); });
}

int32_t readRadix(const QString& digits, int base)
{
    if (digits.isEmpty()) rt::raise(rt::ErrTypeMismatch);
    int64_t value = 0;
    for (const QChar c : digits) {
        const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                      : (c.toUpper() >= u'A' && c.toUpper() <= u'F') ? c.toUpper().unicode() - 'A' + 10
                                                                     : -1;
        if (d < 0 || d >= base) rt::raise(rt::ErrTypeMismatch);
        value = value * base + d;
        if (value > INT32_MAX) rt::raise(rt::ErrOverflow);
    }
    return int32_t(value);
}

} // namespace conversions
