#include "platform/NumberText.h"
#include "platform/WholeNumber.h"

#include "platform/CheckedMath.h"
#include "platform/FormatPattern.h"
#include "platform/GroupSeparators.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace rt {

QLocale numberLocale() { return QLocale(); }

namespace {

// A locale whose digits are 0-9 and whose decimal separator is one character keeps its own
// separators; any other gets "." and ",".
bool ownSeparators(const QLocale& locale)
{
    return locale.zeroDigit() == u"0" && locale.decimalPoint().size() == 1 && locale.groupSeparator().size() <= 1;
}

} // namespace

QChar decimalPoint()
{
    const QLocale locale = numberLocale();
    return ownSeparators(locale) ? locale.decimalPoint().at(0) : QChar(u'.');
}

QString groupSeparator()
{
    const QLocale locale = numberLocale();
    return ownSeparators(locale) ? locale.groupSeparator() : QStringLiteral(",");
}

QChar asciiNumberChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'\u0660' && u <= u'\u0669') return QChar(u'0' + (u - u'\u0660'));
    if (u >= u'\u06f0' && u <= u'\u06f9') return QChar(u'0' + (u - u'\u06f0'));
    if (u == u'\u066b') return decimalPoint();
    return c;
}

QString asciiNumberText(const QString& text)
{
    QString out = text;
    for (QChar& c : out) c = asciiNumberChar(c);
    return out;
}

QString latinDigits(const QString& text)
{
    QString latin;
    for (const uint point : text.toUcs4()) {
        const auto c = char32_t(point);
        if (QChar::category(c) == QChar::Number_DecimalDigit) latin += QChar(u'0' + QChar::digitValue(c));
        else latin += QChar::fromUcs4(c);
    }
    return latin;
}

namespace {

// Exponents beyond this overflow or underflow whatever the digits; the cap keeps the sum in range.
constexpr long ExponentCap = 100000;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c, int base)
{
    int v = -1;
    if (isAsciiDigit(c)) v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f') v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F') v = c.unicode() - u'A' + 10;
    return v < base ? v : -1;
}

int prefixBase(QChar c)
{
    if (c == u'H' || c == u'h') return 16;
    if (c == u'O' || c == u'o') return 8;
    return 0;
}

// Hex and octal texts are 16-bit values when they fit in 16 bits, else 32-bit ones, so &HFFFF
// is -1 and &H10000 is 65536.
double fromBits(uint64_t bits)
{
    if (bits > 0xFFFFFFFFu) raise(ErrOverflow);
    if (bits <= 0xFFFFu) return int16_t(uint16_t(bits));
    return int32_t(uint32_t(bits));
}

// Digits of the given base from `pos`; returns how many were read.
int readBits(const QString& s, qsizetype& pos, int base, uint64_t& bits)
{
    int count = 0;
    bits = 0;
    for (int v; pos < s.size() && (v = digitValue(s[pos], base)) >= 0; ++pos, ++count) {
        bits = bits * base + v;
        if (bits > 0xFFFFFFFFu) raise(ErrOverflow);
    }
    return count;
}

// The value of [-]intDigits.fracDigits E exponent; overflow raises 6, underflow gives 0.
double decimalValue(bool negative, const std::string& intDigits, const std::string& fracDigits,
                    long exponent)
{
    // "[-]digits[.digits]e<exponent>", appended in place into room reserved for all of it.
    char exponentText[24];
    char* exponentEnd = std::to_chars(std::begin(exponentText), std::end(exponentText), exponent).ptr;
    std::string text;
    text.reserve(intDigits.size() + fracDigits.size() + sizeof exponentText + 3);
    if (negative) text.push_back('-');
    if (intDigits.empty())
        text.push_back('0');
    else
        text.append(intDigits);
    if (!fracDigits.empty()) {
        text.push_back('.');
        text.append(fracDigits);
    }
    text.push_back('e');
    text.append(exponentText, exponentEnd);
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        const auto lead = intDigits.find_first_not_of('0');
        const long magnitude = lead != std::string::npos
            ? long(intDigits.size() - lead) + exponent
            : exponent - long(fracDigits.find_first_not_of('0'));
        if (magnitude > 0) raise(ErrOverflow);
        value = 0;
    }
    return value + 0.0; // never -0
}

void readDigits(const QString& s, qsizetype& pos, std::string& out)
{
    for (; pos < s.size() && isAsciiDigit(s[pos]); ++pos) out += char(s[pos].unicode());
}

// An exponent "E[sign]digits" at pos; pos is left unchanged when there is none.
bool readExponent(const QString& s, qsizetype& pos, long& exponent)
{
    qsizetype p = pos;
    if (p >= s.size() || (s[p] != u'E' && s[p] != u'e')) return false;
    ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == u'+' || s[p] == u'-')) negative = s[p++] == u'-';
    if (p >= s.size() || !isAsciiDigit(s[p])) return false;
    exponent = 0;
    for (; p < s.size() && isAsciiDigit(s[p]); ++p)
        exponent = std::min(exponent * 10 + (s[p].unicode() - u'0'), ExponentCap);
    if (negative) exponent = -exponent;
    pos = p;
    return true;
}

bool readSign(const QString& s, qsizetype& pos)
{
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) return s[pos++] == u'-';
    return false;
}

bool isSpaceLike(QChar c) { return c == u'\u00a0' || c == u'\u202f'; }

// The separators one reading works with.
struct Separators {
    QChar point = u'.';
    QString group;

    // The group separator at pos; no-break spaces stand for each other.
    bool groupAt(const QString& s, qsizetype pos) const
    {
        if (group.isEmpty() || pos >= s.size()) return false;
        if (group.size() == 1 && isSpaceLike(group[0])) return isSpaceLike(s[pos]);
        return QStringView(s).sliced(pos).startsWith(group);
    }
    bool pointAt(const QString& s, qsizetype pos) const
    {
        return pos < s.size() && (s[pos] == point || s[pos] == u'.');
    }
};

Separators localeSeparators() { return {decimalPoint(), groupSeparator()}; }

qsizetype digitRun(const QString& s, qsizetype pos)
{
    qsizetype n = 0;
    while (pos + n < s.size() && isAsciiDigit(s[pos + n])) ++n;
    return n;
}

// Whether the whole-number digits before pos are followed by the locale's group separator as
// it stands between digits. Where that separator is ".", which the decimal key types too, only
// a whole group of three after one to three digits counts ("1.234", not "2.5", "0.125" or
// "1.2345"): that text is a decimal to one reader and a thousand to another.
bool groupFollows(const QString& s, qsizetype pos, const Separators& sep, const std::string& intDigits)
{
    if (intDigits.empty() || !sep.groupAt(s, pos)) return false;
    const qsizetype next = pos + sep.group.size();
    if (sep.group != u".") return next < s.size() && isAsciiDigit(s[next]);
    return intDigits.size() <= 3 && intDigits[0] != '0' && digitRun(s, next) == 3;
}

// Digits, then a decimal point and its digits. A group separator inside the number is never
// read as one: it raises Type mismatch (13), so "1,5" is neither 15 nor 1.5.
void readMantissa(const QString& s, qsizetype& pos, const Separators& sep, std::string& intDigits,
                  std::string& fracDigits)
{
    readDigits(s, pos, intDigits);
    if (groupFollows(s, pos, sep, intDigits)) raise(ErrTypeMismatch);
    if (sep.pointAt(s, pos)) {
        ++pos;
        readDigits(s, pos, fracDigits);
    }
}

// An amount of money: the locale's currency symbol and its way of writing a negative amount
// around the number, which is written as results are (digits 0-9, decimalPoint(), groups of three
// with groupSeparator()) and always with two decimals, whatever the currency's own.
QString currency(double x, const QLocale& locale)
{
    const detail::Symbols symbols{decimalPoint(), groupSeparator()};
    const QString amount = detail::formatPattern(std::fabs(x), QStringLiteral("#,##0.00"), symbols);
    // An amount that rounds to zero is no debt: never "-0.00".
    const bool negative = x < 0 && std::any_of(amount.begin(), amount.end(), [](QChar c) { return c > u'0' && c <= u'9'; });
    // The locale's text of one unit shows where the number stands; Qt writes the digit one in the
    // locale's own digits, once.
    const QString frame = locale.toCurrencyString(negative ? -1.0 : 1.0, QString(), 0);
    const QString one = locale.toString(1);
    const qsizetype at = frame.indexOf(one);
    if (at < 0) return (negative ? QStringLiteral("-") : QString()) + amount;
    return QString(frame).replace(at, one.size(), amount);
}

QString withLocalePoint(std::string text)
{
    for (char& c : text)
        if (c == 'e') c = 'E';
    QString out = QString::fromLatin1(text.data(), qsizetype(text.size()));
    return out.replace(u'.', decimalPoint());
}

} // namespace

namespace {

// A strictly read number text: a hex or octal text's value, or a decimal's parts.
struct StrictText {
    bool prefixed = false;
    double bitsValue = 0;
    bool negative = false;
    std::string intDigits, fracDigits;
    long exponent = 0;
};

// The strict grammar every box is read by (see toDouble); text outside it raises Type mismatch.
StrictText readStrict(const QString& text)
{
    const QString s = asciiNumberText(text).trimmed();
    if (s.isEmpty()) raise(ErrTypeMismatch);
    StrictText t;
    qsizetype pos = 0;
    if (s[0] == u'&') {
        const int base = s.size() > 1 ? prefixBase(s[1]) : 0;
        if (base == 0) raise(ErrTypeMismatch);
        pos = 2;
        uint64_t bits = 0;
        if (readBits(s, pos, base, bits) == 0 || pos != s.size()) raise(ErrTypeMismatch);
        t.prefixed = true;
        t.bitsValue = fromBits(bits);
        return t;
    }
    t.negative = readSign(s, pos);
    readMantissa(s, pos, localeSeparators(), t.intDigits, t.fracDigits);
    if (t.intDigits.empty() && t.fracDigits.empty()) raise(ErrTypeMismatch);
    if (pos < s.size() && !readExponent(s, pos, t.exponent)) raise(ErrTypeMismatch);
    if (pos != s.size()) raise(ErrTypeMismatch);
    return t;
}

double strictValue(const StrictText& t)
{
    return t.prefixed ? t.bitsValue : decimalValue(t.negative, t.intDigits, t.fracDigits, t.exponent);
}

} // namespace

double toDouble(const QString& text) { return strictValue(readStrict(text)); }

DecimalText decimalText(const QString& text)
{
    const StrictText t = readStrict(text);
    strictValue(t); // refuses what toDouble refuses: a value beyond a double
    DecimalText d;
    if (t.prefixed) {
        d.negative = t.bitsValue < 0;
        d.digits = std::to_string(static_cast<long long>(std::fabs(t.bitsValue)));
        return d;
    }
    d.negative = t.negative;
    d.digits.reserve(t.intDigits.size() + t.fracDigits.size() + 1);
    d.digits.append(t.intDigits).append(t.fracDigits);
    if (d.digits.empty()) d.digits.push_back('0');
    d.exponent = t.exponent - long(t.fracDigits.size());
    return d;
}

bool holdsGroupSeparator(const QString& written)
{
    const QString text = asciiNumberText(written);
    const Separators sep = localeSeparators();
    for (qsizetype pos = 0; pos < text.size();) {
        const qsizetype run = digitRun(text, pos);
        if (run == 0) {
            ++pos;
            continue;
        }
        const std::string digits = text.sliced(pos, run).toStdString();
        pos += run;
        if (groupFollows(text, pos, sep, digits)) return true;
    }
    return false;
}

float toSingle(const QString& text) { return toSingle(toDouble(text)); }

int16_t toInt16(const QString& text) { return toInt16(toDouble(text)); }

int32_t toInt32(const QString& text) { return toInt32(toDouble(text)); }

bool isNumeric(const QString& text)
{
    try {
        toDouble(text);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

double val(const QString& text)
{
    // Blanks, tabs and line feeds are ignored wherever they stand, so " 1 2 3" reads 123.
    QString s = asciiNumberText(text);
    s.remove(u' ').remove(u'\t').remove(u'\n');
    qsizetype pos = 0;
    if (s.startsWith(u'&')) {
        const int base = s.size() > 1 ? prefixBase(s[1]) : 0;
        if (base == 0) return 0;
        pos = 2;
        uint64_t bits = 0;
        return readBits(s, pos, base, bits) == 0 ? 0 : fromBits(bits);
    }
    const bool negative = readSign(s, pos);
    std::string intDigits, fracDigits;
    readMantissa(s, pos, localeSeparators(), intDigits, fracDigits);
    if (intDigits.empty() && fracDigits.empty()) return 0;
    long exponent = 0;
    readExponent(s, pos, exponent);
    return decimalValue(negative, intDigits, fracDigits, exponent);
}

double wholeVal(const QString& text)
{
    if (text.trimmed().isEmpty()) return 0;
    return toDouble(text);
}

QString str(double x)
{
    if (checked(x) == 0) return QStringLiteral("0");
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return withLocalePoint(std::string(buf, res.ptr));
}

QString str(float x)
{
    if (checked(x) == 0) return QStringLiteral("0");
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
    return withLocalePoint(std::string(buf, res.ptr));
}

QString str(int x) { return QString::number(x); }

QString str(long long x) { return QString::number(x); }

double round(double x, int places)
{
    if (places < 0) raise(ErrInvalidCall);
    checked(x);
    const double scale = std::pow(10.0, places);
    const double scaled = x * scale;
    // Beyond 2^52 a double has no fraction left to round.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return x;
    const double r = roundHalfEven(scaled) / scale;
    return r == 0 ? 0.0 : r;
}

QString format(double x, const QString& pattern)
{
    checked(x);
    const QString name = pattern.trimmed().toLower();
    if (name.isEmpty() || name == u"general number") return str(x);
    if (name == u"currency") return currency(x, numberLocale());
    const detail::Symbols symbols{decimalPoint(), groupSeparator()};
    if (name == u"fixed") return detail::formatPattern(x, QStringLiteral("0.00"), symbols);
    if (name == u"standard") return detail::formatPattern(x, QStringLiteral("#,##0.00"), symbols);
    if (name == u"percent") return detail::formatPattern(x, QStringLiteral("0.00%"), symbols);
    if (name == u"scientific") return detail::formatPattern(x, QStringLiteral("0.00E+00"), symbols);
    return detail::formatPattern(x, pattern, symbols);
}

namespace {

// Sign, digits, at most one "." and an exponent: a number as the settings file keeps it.
bool isStoredForm(const QString& text)
{
    qsizetype pos = 0;
    readSign(text, pos);
    std::string intDigits, fracDigits;
    readMantissa(text, pos, Separators{}, intDigits, fracDigits);
    if (intDigits.empty() && fracDigits.empty()) return false;
    long exponent = 0;
    readExponent(text, pos, exponent);
    return pos == text.size();
}

} // namespace

QString storedNumber(const QString& text)
{
    const QString s = asciiNumberText(text).trimmed();
    if (s.startsWith(u'&') || !isNumeric(s)) return text;
    if (decimalPoint() == u'.') return s;
    qsizetype pos = 0;
    const bool negative = readSign(s, pos);
    std::string intDigits, fracDigits;
    const qsizetype start = pos;
    readMantissa(s, pos, localeSeparators(), intDigits, fracDigits);
    const bool point = !fracDigits.empty() || s.indexOf(decimalPoint(), start) >= 0;
    QString out = negative ? QStringLiteral("-") : QString();
    out += QString::fromStdString(intDigits);
    if (point) out += u'.' + QString::fromStdString(fracDigits);
    return out + s.sliced(pos); // the exponent as written
}

QString shownNumber(const QString& stored)
{
    QString text = asciiNumberText(stored).trimmed();
    // The older form: the one decimal separator its locale wrote, ",".
    if (text.count(u',') == 1 && !text.contains(u'.')) text.replace(u',', u'.');
    if (!isStoredForm(text)) return stored;
    return text.replace(u'.', decimalPoint());
}

} // namespace rt
