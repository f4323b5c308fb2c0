#include "kit/Hostile.h"

namespace kit {

const QStringList& hostileTexts()
{
    static const QStringList texts = {
        // Empty, blank, lone signs and points, operators.
        "", " ", "\t", ".", "..", "-", "+", "*", "/", "-.", "e", "1e", "1e+", "E5", "--5", "5-", "1.2.3",
        // Zero and negative zero.
        "0", "-0", "0/0", "-0/5",
        // Fractions.
        "1/0", "1/2", "1/3", "-1/3", "1/", "/2", "1/2/3", "1e-300/1e300",
        // Past the range of a double or a single, and the denormals.
        "1e308", "-1e308", "1e309", "-1e309", "1e999", "-1e999", "1E200", "1E-200", "-1E-200", "1e-320",
        "1E-45", "1e38", "3.4E+38", "3.5e38", "1.2e154",
        // Past 16- and 32-bit integers.
        "32767", "32768", "-32768", "21845", "-21844.5", "2147483647", "2147483648", "-2147483648",
        "1073676289", "99999999999999999999", "-99999999999999999999", QString(400, QLatin1Char('9')),
        QString(5000, QLatin1Char('9')),
        // Ordinary values at the edges of what the tools take.
        "-1", "0.1", "0.0000001", "179.9999999", "180", "999.9999", "-999.99999999", "1000",
        // Text, hex, octal, group separators.
        "abc", "&H7FFF", "&HFFFF", "&H7FFFFFFF", "&O777", "1,5", "1,000", "1,000.5",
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
