#include "kit/Hostile.h"

namespace kit {

const QStringList& hostileTexts()
{
    static const QStringList texts = {
        // Empty, blank, lone signs, points and operators, misplaced signs.
        "", " ", "\t", ".", "..", "-", "+", "*", "/", "-.", "e", "1e", "1e+", "--5", "5-", "1.2.3",
        // Zero, negative zero and fractions with a zero.
        "0", "-0", "0/0", "1/0", "-0/5", "-1/3", "1/2/3", "1/", "1e-300/1e300",
        // Past the range of a double or a single, and the denormals.
        "1e308", "-1e308", "1e309", "-1e309", "1e999", "-1e999", "1e-320", "1E-45", "3.5e38",
        // Past 16- and 32-bit integers, and a 5,000-digit number.
        "32768", "-32768", "2147483648", "-99999999999999999999", QString(5000, QLatin1Char('9')),
        // Ordinary values at the edges of what the tools take.
        "-1", "0.0000001", "180", "999.9999",
        // Text, hex, octal, group separators.
        "abc", "&H7FFF", "&O777", "1,5", "1,000.5",
        // Not a number.
        "nan", "NaN", "inf", "-inf",
        // Blanks, tabs and line breaks around and inside a number.
        " 5 ", "\t7", "1\t2", "1\n2",
        // Digits and signs of other scripts.
        QString::fromUtf8("١٢٣"), QString::fromUtf8("１２"), QString::fromUtf8("5°"), QString::fromUtf8("½"),
    };
    return texts;
}

} // namespace kit
