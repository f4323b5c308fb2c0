#pragma once
// The logic tool's calculation: AND, OR, XOR of two whole numbers or NOT of the first, with the
// expression and the result written in decimal and as binary texts in groups of four.
#include <QString>
#include <cstdint>

namespace conversions {

enum class LogicOp { And = 0, Or = 1, Not = 2, Xor = 3 };

struct LogicResult {
    QString expression;
    QString answer;
    int expressionPoints = 12;
    int answerPoints = 28;
    uint32_t colour = 0;  // &HBBGGRR, the colour of the operation's button
};

// Reads the typed numbers (binary texts in binary mode, else decimal whole numbers; NOT reads
// only the first) and computes. Raises Overflow for a decimal number past 2,147,483,647 or a
// binary one past 32,767, Type mismatch for a text that is no number of its kind (a binary
// text with anything but digits, "1-2"), and Invalid procedure call for a negative number
// (which only a paste can bring).
LogicResult logicOperation(LogicOp op, bool binary, const QString& first, const QString& second);
// The value of one typed number as logicOperation reads it, with the same errors.
int32_t logicOperand(bool binary, const QString& text);

// The point sizes the labels take for texts of these lengths.
int expressionPointsFor(qsizetype length);
int answerPointsFor(qsizetype length);

} // namespace conversions
