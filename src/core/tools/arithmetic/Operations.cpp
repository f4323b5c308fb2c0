/*
 * Holds the captions, signs and colours of the four operations in one fixed table, and builds the
 * expression line from the sign found there by index.
 */
#include "tools/arithmetic/Operations.h"

namespace arith {

const std::array<Operation, 4>& operations()
{
    static const std::array<Operation, 4> table = {{
        {QStringLiteral("&Add"), QStringLiteral("+"), 0x0000FF},
        {QStringLiteral("&Subtract"), QString(QChar(0x2013)), 0x00FFFF},
        {QStringLiteral("&Multiply"), QString(QChar(0x00D7)), 0x00FF00},
        {QStringLiteral("&Divide"), QString(QChar(0x00F7)), 0xFF0000},
    }};
    return table;
}

QString expressionText(const QString& a, int index, const QString& b)
{
    // at() throws std::out_of_range for an index outside 0 to 3.
    return QStringLiteral("(") + a + QStringLiteral(")  ") + operations().at(index).sign + QStringLiteral("  (") + b
           + QStringLiteral(")  =");
}

} // namespace arith
