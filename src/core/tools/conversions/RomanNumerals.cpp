#include "tools/conversions/RomanNumerals.h"

#include "platform/RuntimeError.h"

#include <QVector>

namespace conversions {
namespace {

const QString kLetters = QStringLiteral("IVXLCDM");

bool isAllowedPair(int16_t first, int16_t second)
{
    // IV, IX, XL, XC, CD, CM: a power of ten before the next two letters up.
    return (first == 1 || first == 3 || first == 5) && (second == first + 1 || second == first + 2);
}

} // namespace

QString ConvertToRomanNumerals(int32_t n)
{
    if (n < 0) rt::raise(rt::ErrInvalidCall);
    const int32_t t = n / 1000;
    int32_t r = n - 1000 * t;
    const int32_t f = r / 500;
    r -= 500 * f;
    const int32_t h = r / 100;
    r -= 100 * h;
    const int32_t l = r / 50;
    r -= 50 * l;
    const int32_t x = r / 10;
    r -= 10 * x;
    const int32_t v = r / 5;
    const int32_t i = r - 5 * v;

    auto place = [](int32_t count, int32_t five, QChar one, QChar fiveLetter, QChar ten) {
        if (count == 4) return QString(one) + (five == 1 ? ten : fiveLetter);
        return QString(five, fiveLetter) + QString(count, one);
    };
    return QString(t, QLatin1Char('M')) + place(h, f, u'C', u'D', u'M') + place(x, l, u'X', u'L', u'C')
           + place(i, v, u'I', u'V', u'X');
}

int32_t ConvVal(int16_t intVal)
{
    static const int32_t values[] = {0, 1, 5, 10, 50, 100, 500, 1000};
    return intVal >= 1 && intVal <= 7 ? values[intVal] : 0;
}

void GetTmpVal(int16_t intChar, int16_t intNextChar, int16_t intNextChar1, int64_t& tmpVal, int32_t& I,
               int16_t intValue)
{
    if (intChar >= intNextChar) {
        tmpVal += intValue;
        return;
    }
    const bool follows = intNextChar1 == 0 || (intNextChar1 < intNextChar && intNextChar1 != intChar);
    if (isAllowedPair(intChar, intNextChar) && follows) {
        tmpVal += ConvVal(intNextChar) - intValue;
        ++I;
    } else {
        tmpVal = -1;
    }
}

int32_t ConvertFromRomanNumerals(const QString& strRoman)
{
    for (const char* refused : {"DD", "LL", "VV", "CCCC", "XXXX", "IIII"})
        if (strRoman.contains(QLatin1String(refused))) return -1;
    QVector<int16_t> codes;
    codes.reserve(strRoman.size());
    for (const QChar c : strRoman) {
        const qsizetype code = kLetters.indexOf(c);
        // Only the seven capitals are numerals; a digit must not read as a letter code.
        if (code < 0) return -1;
        codes.push_back(int16_t(code + 1));
    }
    const int32_t L = int32_t(codes.size());
    int64_t tmpVal = 0;
    for (int32_t I = 1; I <= L; ++I) {
        const int16_t intChar = codes[I - 1];
        if (I < L) {
            const int16_t next = codes[I];
            const int16_t next1 = I < L - 1 ? codes[I + 1] : 0;
            GetTmpVal(intChar, next, next1, tmpVal, I, int16_t(ConvVal(intChar)));
        } else {
            tmpVal += ConvVal(intChar);
        }
        if (tmpVal == -1) return -1;
        if (tmpVal > INT32_MAX) rt::raise(rt::ErrOverflow);
    }
    return int32_t(tmpVal);
}

} // namespace conversions
