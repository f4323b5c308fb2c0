#include "tools/conversions/LogicCalc.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/conversions/BinaryText.h"

namespace conversions {
namespace {

struct Operand {
    int32_t value = 0;
    QString bits;
};

Operand read(bool binary, const QString& text)
{
    Operand o;
    if (binary) {
        o.bits = text.trimmed();
        o.value = BinToDec(text);
    } else {
        o.value = rt::toInt32(text);
        if (o.value < 0) rt::raise(rt::ErrInvalidCall);
        o.bits = DecToBin(o.value);
    }
    return o;
}

} // namespace

int32_t logicOperand(bool binary, const QString& text) { return read(binary, text).value; }

int expressionPointsFor(qsizetype length) { return length > 40 ? 8 : 12; }

int answerPointsFor(qsizetype length)
{
    if (length > 45) return 14;
    if (length >= 30 && length <= 43) return 18;
    return 28;
}

LogicResult logicOperation(LogicOp op, bool binary, const QString& first, const QString& second)
{
    static const uint32_t colours[] = {0xFF, 0xFFFF, 0xFF00, 0xFF0000};
    LogicResult r;
    r.colour = colours[int(op)];
    const Operand a = read(binary, first);
    int32_t result = 0;
    QString resultBits;
    if (op == LogicOp::Not) {
        result = ~a.value;
        resultBits = Invert(a.value);
        r.expression = QStringLiteral("NOT (%1) %2").arg(a.value).arg(binary ? PadNum(a.bits) : a.bits);
    } else {
        const Operand b = read(binary, second);
        const char* name = "  AND  ";
        if (op == LogicOp::And) result = a.value & b.value;
        if (op == LogicOp::Or) result = a.value | b.value, name = "  OR  ";
        if (op == LogicOp::Xor) result = a.value ^ b.value, name = "  XOR  ";
        resultBits = DecToBin(result);
        r.expression = QStringLiteral("%1 (%2)%3(%4) %5")
                           .arg(DecToBin(a.value))
                           .arg(a.value)
                           .arg(QLatin1String(name))
                           .arg(b.value)
                           .arg(DecToBin(b.value));
    }
    r.answer = QStringLiteral("(%1) %2").arg(result).arg(resultBits);
    r.expressionPoints = expressionPointsFor(r.expression.size());
    r.answerPoints = answerPointsFor(r.answer.size());
    return r;
}

} // namespace conversions
