#include "tools/dates_finance/DateText.h"

#include "platform/NumberText.h"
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

// Where day, month and year stand in a date of three numbers (0, 1 or 2 each).
struct FieldOrder {
    int day, month, year;
};

constexpr FieldOrder monthDayYear() { return {1, 0, 2}; }

// The order of the day, month and year in the locale's short date format ("dd.MM.yy" is day,
// month, year). A format without all three (none is known) reads month first.
FieldOrder shortDateOrder(const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    qsizetype day = -1, month = -1, year = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') quoted = !quoted;
        if (quoted) continue;
        if (c == u'd' && day < 0) day = i;
        if (c == u'M' && month < 0) month = i;
        if (c == u'y' && year < 0) year = i;
    }
    if (day < 0 || month < 0 || year < 0) return monthDayYear();
    auto rank = [&](qsizetype at) { return int(at > day) + int(at > month) + int(at > year); };
    return {rank(day), rank(month), rank(year)};
}

// The three numbers of a typed date, read in a given order: day and month of one or two digits,
// the year of one to four (two-digit years 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999).
struct NumericDate {
    QString field[3];

    QDate read(FieldOrder order) const
    {
        const QString& day = field[order.day];
        const QString& month = field[order.month];
        const QString& year = field[order.year];
        if (day.size() > 2 || month.size() > 2) return {};
        return QDate(fullYear(year.toInt(), int(year.size())), month.toInt(), day.toInt());
    }
};

// Three groups of digits 0-9 with the same "/", "." or "-" between them, each separator with at
// most a blank on either side; a "." date may end in "." ("2025. 12. 24.", as some locales write).
const QRegularExpression& numericDate()
{
    static const QRegularExpression re(
        QStringLiteral("^([0-9]{1,4}) ?([/.-]) ?([0-9]{1,4}) ?\\2 ?([0-9]{1,4})(\\.?)$"));
    return re;
}

// Month, day and year without the "/": "12242025".
const QRegularExpression& eightDigits()
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{2})([0-9]{2})([0-9]{4})$"));
    return re;
}

const QRegularExpression& isoDate()
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{3,4})-([0-9]{1,2})-([0-9]{1,2})$"));
    return re;
}

// "January 15, 2020", "Jan 15 2020", "15 January 2020".
QDate withEnglishMonthName(const QString& text)
{
    for (const QString& format : {QStringLiteral("MMMM d, yyyy"), QStringLiteral("MMMM d yyyy"),
                                  QStringLiteral("MMM d, yyyy"), QStringLiteral("MMM d yyyy"),
                                  QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy")}) {
        const QDate date = english().toDate(text, format);
        if (date.isValid()) return date;
    }
    return {};
}

// Text without the invisible direction marks a right-to-left locale writes into its dates.
QString withoutFormatMarks(const QString& text)
{
    QString plain;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Format) plain += c;
    return plain;
}

// A time format without its time-zone field ("t", "tttt"), and without what only framed or
// separated it: "H:mm:ss (t)" and "h:mm:ss AP, t" leave "H:mm:ss" and "h:mm:ss AP", never an
// empty "()" or a dangling ",". Quoted literal text is kept as it is.
QString withoutZone(QString format)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\'') quoted = !quoted;
        if (quoted || format[i] != u't') continue;
        qsizetype from = i, to = i;
        while (to < format.size() && format[to] == u't') ++to;
        auto at = [&](qsizetype k, char16_t c) { return k >= 0 && k < format.size() && format[k] == c; };
        if ((at(from - 1, u'(') && at(to, u')')) || (at(from - 1, u'[') && at(to, u']'))) {
            --from;
            ++to;
        }
        while (from > 0 && format[from - 1].isSpace()) --from;
        if (at(from - 1, u',')) --from;
        while (from > 0 && format[from - 1].isSpace()) --from;
        // A zone at the start takes the blanks after it instead.
        if (from == 0)
            while (to < format.size() && format[to].isSpace()) ++to;
        format.remove(from, to - from);
        i = from - 1;
    }
    return format.trimmed();
}

} // namespace

QDate firstDate() { return QDate(100, 1, 1); }
QDate lastDate() { return QDate(9999, 12, 31); }
bool inRange(const QDate& date) { return date.isValid() && date >= firstDate() && date <= lastDate(); }

QString typedDateHint() { return typedDateHint(firstDate(), lastDate()); }

QString typedDateHint(const QDate& first, const QDate& last)
{
    return QStringLiteral("Type the date as mm/dd/yyyy (month/day/year), from %1 through %2.")
        .arg(shortText(first), shortText(last));
}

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
    const QLocale locale;
    return rt::latinDigits(locale.toString(time, withoutZone(locale.timeFormat(QLocale::LongFormat))));
}

QDate parseTyped(const QString& typed)
{
    // Arabic-Indic and Persian digits as 0-9, as every number box reads them.
    const QString text = rt::asciiNumberText(withoutFormatMarks(typed)).simplified();
    QDate date;
    const auto numeric = numericDate().match(text);
    if (const auto eight = eightDigits().match(text); eight.hasMatch()) {
        date = NumericDate{{eight.captured(1), eight.captured(2), eight.captured(3)}}.read(monthDayYear());
    } else if (const auto iso = isoDate().match(text); iso.hasMatch()) {
        date = QDate(iso.captured(1).toInt(), iso.captured(2).toInt(), iso.captured(3).toInt());
    } else if (numeric.hasMatch() && (numeric.captured(5).isEmpty() || numeric.captured(2) == u".")) {
        const NumericDate fields{{numeric.captured(1), numeric.captured(3), numeric.captured(4)}};
        // A slash date is the prompt's month/day/year in every locale; "." and "-" dates are in
        // the order the locale writes its short date. Never another order.
        date = fields.read(numeric.captured(2) == u"/" ? monthDayYear() : shortDateOrder(QLocale()));
    } else {
        date = withEnglishMonthName(text);
    }
    if (!date.isValid()) rt::raise(rt::ErrTypeMismatch);
    if (!inRange(date)) rt::raise(rt::ErrOverflow);
    return date;
}

bool typedPartCanGoOn(int part, const QString& digits, bool closed)
{
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return false;
    if (part == 2) return !closed && digits.size() <= 4;
    if (digits.size() > 2 || (closed && digits.isEmpty())) return false;
    const int highest = part == 0 ? 12 : 31;
    const int value = digits.toInt();
    return !(closed || digits.size() == 2) || (value >= 1 && value <= highest);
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
