#pragma once
// The unit table beside the program (units.dat) and the conversions of the unit tool.
//
// The file is read field by field: fields are separated by commas or line ends, blanks before a
// field are skipped, a text field may be enclosed in double quotes. First the record count, then
// that many records of kind, symbol, name and factor, where the factor is how many of the unit
// make one reference unit of its kind. Anything after the last record is not read.
#include <QString>
#include <QVector>
#include <gmpxx.h>
#include <optional>

namespace conversions {

struct UnitRecord {
    std::optional<int> kind;  // none when the field was not an unquoted whole number
    QString symbol;
    QString name;
    QString factorText;       // as written
    std::optional<double> factor;  // none when the field was not a number
};

inline constexpr int kTemperatureKind = 10;

// Reads a table from its bytes (single-byte text). Raises Input past end of file when the
// records stop short of the count, Type mismatch for a count that is no number, Overflow for a
// count above 32,767 and Subscript out of range for a count below 1.
QVector<UnitRecord> parseUnitTable(const QByteArray& bytes);
// Reads the file; a missing or unreadable file raises File not found.
QVector<UnitRecord> readUnitTable(const QString& path);

// The folder the table is read from: the program's folder, unless a test chose another.
QString unitTableFolder();
void setUnitTableFolder(const QString& folder);  // empty: the program's folder again
QString unitTablePath();

// x of the first unit in the second, x / from.factor * to.factor, on the decimals the amount and
// the factors read as. A factor of 0 raises Division by zero, one that is no number Type mismatch.
mpq_class convertedAmount(double x, const UnitRecord& from, const UnitRecord& to);
// The answer line: "x (from)  =  y (to)", y the converted amount written with five places or in
// exponent form.
QString unitAnswer(double x, const UnitRecord& from, const UnitRecord& to);

// The three built-in temperature scales, by list name ("Celcius", "Fahrenheit", "Kelvin"), and
// the answer line between two of them; nothing for any other name.
std::optional<QString> temperatureAnswer(double x, const QString& from, const QString& to);

} // namespace conversions
