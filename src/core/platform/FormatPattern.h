#pragma once
// Private to the number-text layer: decimal digits of a double and the pattern formatter.
#include <QString>
#include <string>

namespace rt::detail {

// A non-negative value as 0.<digits> x 10^point; no leading or trailing zeros in digits,
// which are empty for zero.
struct Decimal {
    std::string digits;
    int point = 0;
    bool isZero() const { return digits.empty(); }
};

// |x| to 15 significant digits, the precision the runtime shows and formats.
Decimal toDecimal(double x);
// Keeps the first `keep` significant digits, rounding halves away from zero.
void roundDigits(Decimal& d, int keep);
// The value a Decimal spells.
double toDouble(const Decimal& d);

// The separators a pattern's "." and "," write.
struct Symbols {
    QChar point = u'.';
    QString group = QStringLiteral(",");
};

// A user pattern such as "#,##0.00", "0.0####E+0", "0%" or "\"x\"00", up to three sections
// (positive;negative;zero). x must be finite.
QString formatPattern(double x, const QString& pattern, const Symbols& symbols);

} // namespace rt::detail
