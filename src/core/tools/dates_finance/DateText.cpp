#include "tools/dates_finance/DateText.h"

#include "platform/RuntimeError.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace dates {
namespace {

std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}

const QLocale& english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

int fullYear(int year, int digits)
{
    if (digits > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

} // namespace

QDate firstDate() { return QDate(100, 1, 1); }
QDate lastDate() { return QDate(9999, 12, 31); }
bool inRange(const QDate& date) { return date.isValid() && date >= firstDate() && date <= lastDate(); }

QDateTime now() { return clock() ? clock()() : QDateTime::currentDateTime(); }
void setClock(std::function<QDateTime()> c) { clock() = std::move(c); }

QString shortText(const QDate& date) { return english().toString(date, QStringLiteral("MM/dd/yyyy")); }

QString longText(const QDate& date) { return english().toString(date, QStringLiteral("dddd, MMMM dd, yyyy")); }

QString stampText(const QDateTime& when)
{
    return english().toString(when, QStringLiteral("MM/dd/yyyy @ HH:mm:ss"));
}

QString longTimeText(const QTime& time)
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // The runtime's long time has no zone; drop "t"/"tttt" and the blanks before them.
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    format.remove(zone);
    return QLocale().toString(time, format.trimmed());
}

QDate parseTyped(const QString& typed)
{
    const QString text = typed.simplified();
    QDate date;
    static const QRegularExpression numeric(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{1,4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{3,4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = numeric.match(text); m.hasMatch()) {
        date = QDate(fullYear(m.captured(3).toInt(), int(m.captured(3).size())), m.captured(1).toInt(),
                     m.captured(2).toInt());
    } else if (const auto isoMatch = iso.match(text); isoMatch.hasMatch()) {
        date = QDate(isoMatch.captured(1).toInt(), isoMatch.captured(2).toInt(), isoMatch.captured(3).toInt());
    } else {
        for (const QString& format : {QStringLiteral("MMMM d, yyyy"), QStringLiteral("MMMM d yyyy"),
                                      QStringLiteral("MMM d, yyyy"), QStringLiteral("MMM d yyyy"),
                                      QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy")}) {
            date = english().toDate(text, format);
            if (date.isValid()) break;
        }
        if (!date.isValid()) date = QLocale().toDate(text, QLocale::ShortFormat);
    }
    if (!date.isValid()) rt::raise(rt::ErrTypeMismatch);
    if (!inRange(date)) rt::raise(rt::ErrOverflow);
    return date;
}

QDate addDays(const QDate& date, double days)
{
    // Whole days past the date; a fraction lands later in a day, never in the next one.
    const double whole = std::floor(days);
    if (!std::isfinite(whole) || std::fabs(whole) > 1e7) rt::raise(rt::ErrOverflow);
    const QDate result = date.addDays(qint64(whole));
    if (!inRange(result)) rt::raise(rt::ErrOverflow);
    return result;
}

} // namespace dates
