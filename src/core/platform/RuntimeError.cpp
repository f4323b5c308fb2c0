/*
 * Turns an error number into a thrown exception: raise(6) constructs a RuntimeError from the
 * number alone, and describe() supplies its text, "Overflow".
 */
#include "platform/RuntimeError.h"

namespace rt {

RuntimeError::RuntimeError(int number) : RuntimeError(number, describe(number)) {}

// m_utf8 is converted from the member, since the parameter has already been moved from; this
// relies on m_description being declared before it.
RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description)), m_utf8(m_description.toUtf8()) {}

QString RuntimeError::describe(int number)
{
    switch (number) {
    case ErrInvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrDivisionByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrFileNotFound: return QStringLiteral("File not found");
    case ErrInputPastEnd: return QStringLiteral("Input past end of file");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raise(int number) { throw RuntimeError(number); }

} // namespace rt
