/*
 * Turns a colour between its three parts, their hexadecimal text and one packed number, pulling
 * numbers into range but refusing text with a character that is not a hexadecimal digit.
 */
#include "tools/dates_finance/RgbParts.h"

#include "platform/CheckedMath.h"

#include <algorithm>
#include <cmath>

namespace rgb {

int clampPart(double value)
{
    // std::clamp hands NaN back unchanged, and converting that to int is undefined, so it is
    // settled first.
    if (std::isnan(value)) return 0;
    return int(rt::roundHalfEven(std::clamp(value, 0.0, 255.0)));
}

QString hexText(int part) { return QString::number(part, 16).toUpper(); }

std::optional<double> hexValue(const QString& text)
{
    QString digits = text.trimmed();
    if (digits.startsWith(u'#')) digits.remove(0, 1);
    double value = 0;
    for (const QChar c : digits) {
        const QChar upper = c.toUpper();
        int digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - '0';
        else if (upper >= u'A' && upper <= u'F')
            digit = upper.unicode() - 'A' + 10;
        else
            return std::nullopt;
        // Enough digits to pass 255 are enough: the number does not grow without bound.
        value = std::min(value * 16 + digit, 1e9);
    }
    return value;
}

// Nothing is masked here: a part outside 0 to 255 would spill into its neighbour.
int colourNumber(const Parts& parts) { return parts[0] + 256 * parts[1] + 65536 * parts[2]; }

Parts partsOf(double colourNumber)
{
    const int n = int(rt::roundHalfEven(std::clamp(colourNumber, 0.0, kLargestColour)));
    // Red sits in the lowest byte: 33023 is 0x80FF and gives 255, 128, 0.
    return {n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF};
}

int roundDown(int part)
{
    // A multiple of 16 still moves a whole step: 35 goes to 32, 32 to 16.
    const int rest = part % 16;
    return std::clamp(rest ? part - rest : part - 16, 0, 255);
}

int roundUp(int part) { return std::clamp(part + 16 - part % 16, 0, 255); }

QString describe(const QString& red, const QString& green, const QString& blue, int number)
{
    return QStringLiteral("RGB ( %1, %2, %3 )\r\nDEC ( %4 )").arg(red, green, blue).arg(number);
}

} // namespace rgb
