/*
 * Carries an error number and its text in one exception, so handlers can branch on number() or
 * read what() through std::exception.
 */
#pragma once
// The numbered run-time errors that calculations raise and window handlers trap.
#include <QString>
#include <exception>

namespace rt {

enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrDivisionByZero = 11,
    ErrTypeMismatch = 13,
    ErrFileNotFound = 53,
    ErrInputPastEnd = 62,
};

class RuntimeError : public std::exception {
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    static QString describe(int number);

private:
    int m_number;
    QString m_description;
    // Owns the bytes what() points to, so that pointer lasts no longer than the exception; must
    // stay declared after m_description.
    QByteArray m_utf8;
};

[[noreturn]] void raise(int number);

} // namespace rt
