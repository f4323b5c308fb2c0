#include "tools/conversions/UnitTable.h"

#include "platform/CheckedMath.h"
#include "platform/DataFiles.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/NumberRoutines.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace conversions {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

// One field of the sequential input: its text and whether it was quoted.
struct Field {
    QString text;
    bool quoted = false;
};

class FieldReader {
public:
    explicit FieldReader(const QByteArray& bytes) : m_text(QString::fromLatin1(bytes)) {}

    Field next()
    {
        // Blanks and empty lines before a field are skipped.
        while (m_pos < m_text.size() && isBlankOrBreak(m_text[m_pos])) ++m_pos;
        if (m_pos >= m_text.size()) rt::raise(rt::ErrInputPastEnd);
        Field field;
        if (m_text[m_pos] == u'"') {
            field.quoted = true;
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            const qsizetype end = close < 0 ? m_text.size() : close;
            field.text = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = close < 0 ? m_text.size() : close + 1;
            // Anything between the closing quote and the separator is not part of the field.
            while (m_pos < m_text.size() && !isSeparator(m_text[m_pos])) ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && !isSeparator(m_text[m_pos])) ++m_pos;
            field.text = m_text.mid(start, m_pos - start).trimmed();
        }
        skipSeparator();
        return field;
    }

private:
    static bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }
    static bool isBlankOrBreak(QChar c) { return c == u' ' || c == u'\t' || isBreak(c); }
    static bool isSeparator(QChar c) { return c == u',' || isBreak(c); }
    void skipSeparator()
    {
        if (m_pos >= m_text.size()) return;
        if (m_text[m_pos] == u',') {
            ++m_pos;
        } else if (m_text[m_pos] == u'\r') {
            ++m_pos;
            if (m_pos < m_text.size() && m_text[m_pos] == u'\n') ++m_pos;
        } else if (m_text[m_pos] == u'\n') {
            ++m_pos;
        }
    }

    QString m_text;
    qsizetype m_pos = 0;
};

// An unquoted field that reads as a number ("." as decimal point, optional exponent).
std::optional<double> numberOf(const Field& field)
{
    if (field.quoted || field.text.isEmpty()) return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(field.text, &ok);
    if (!ok) return std::nullopt;
    return rt::checked(value);
}

double factorOf(const UnitRecord& unit)
{
    if (!unit.factor) rt::raise(rt::ErrTypeMismatch);
    return *unit.factor;
}

} // namespace

QVector<UnitRecord> parseUnitTable(const QByteArray& bytes)
{
    FieldReader reader(bytes);
    const std::optional<double> count = numberOf(reader.next());
    if (!count) rt::raise(rt::ErrTypeMismatch);
    const int16_t n = rt::toInt16(*count);
    if (n < 1) throw rt::RuntimeError(9, QStringLiteral("Subscript out of range"));
    QVector<UnitRecord> records;
    records.reserve(n);
    for (int i = 0; i < n; ++i) {
        UnitRecord r;
        const std::optional<double> kind = numberOf(reader.next());
        if (kind && *kind == std::floor(*kind) && std::abs(*kind) < 32768) r.kind = int(*kind);
        r.symbol = reader.next().text;
        r.name = reader.next().text;
        const Field factor = reader.next();
        r.factorText = factor.text;
        r.factor = numberOf(factor);
        records.push_back(r);
    }
    return records;
}

QVector<UnitRecord> readUnitTable(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) rt::raise(rt::ErrFileNotFound);
    return parseUnitTable(file.readAll());
}

QString unitTableFolder()
{
    return folderOverride().isEmpty() ? rt::dataFolder(QStringLiteral("units.dat")) : folderOverride();
}

void setUnitTableFolder(const QString& folder) { folderOverride() = folder; }

QString unitTablePath() { return QDir::toNativeSeparators(unitTableFolder() + QStringLiteral("/units.dat")); }

mpq_class convertedAmount(double x, const UnitRecord& from, const UnitRecord& to)
{
    return rt::exactQuotient(rt::shortestDecimal(x), rt::shortestDecimal(factorOf(from))) * rt::shortestDecimal(factorOf(to));
}

QString unitAnswer(double x, const UnitRecord& from, const UnitRecord& to)
{
    // The amount and the factors as the decimals they are: 35.315 nm is 0.035315 um, a half at the
    // sixth place that goes to the even neighbour.
    return rt::str(x) + QStringLiteral(" (") + from.symbol + QStringLiteral(")  =  ")
           + rt::shownFormatNum(convertedAmount(x, from, to), 5) + QStringLiteral(" (") + to.symbol + QStringLiteral(")");
}

std::optional<QString> temperatureAnswer(double x, const QString& from, const QString& to)
{
    static const QString names[] = {QStringLiteral("Celcius"), QStringLiteral("Fahrenheit"), QStringLiteral("Kelvin")};
    const QString degree(QChar(0xB0));
    const QString symbols[] = {degree + QLatin1Char('C'), degree + QLatin1Char('F'), QStringLiteral("K")};
    int a = -1, b = -1;
    for (int i = 0; i < 3; ++i) {
        if (from == names[i]) a = i;
        if (to == names[i]) b = i;
    }
    if (a < 0 || b < 0) return std::nullopt;
    // Through Celcius, on the temperature typed as the decimal it is: 98.6 F is 37 C exactly.
    const mpq_class typed = rt::shortestDecimal(x), ratio(9, 5), freezing(32), zero(27315, 100);
    mpq_class y = typed;
    if (a != b) {
        mpq_class celcius = typed;
        if (a == 1) celcius = (typed - freezing) / ratio;
        if (a == 2) celcius = typed - zero;
        y = celcius;
        if (b == 1) y = celcius * ratio + freezing;
        if (b == 2) y = celcius + zero;
    }
    return rt::str(x) + QStringLiteral(" (") + symbols[a] + QStringLiteral(")  =  ") + rt::str(rt::shownDouble(y))
           + QStringLiteral(" (") + symbols[b] + QStringLiteral(")");
}

} // namespace conversions
