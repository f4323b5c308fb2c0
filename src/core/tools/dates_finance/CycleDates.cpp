#include "tools/dates_finance/CycleDates.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/dates_finance/DateText.h"
#include "tools/dates_finance/TimerCounts.h"

namespace cycles {
namespace {

QDate shifted(const QDate& date, int64_t days)
{
    const QDate result = date.addDays(days);
    if (!dates::inRange(result)) rt::raise(rt::ErrOverflow);
    return result;
}

QString cycleLine(size_t index, const Cycle& cycle, const QString& separator)
{
    return timers::twoDigits(int32_t(index + 1)) + QStringLiteral(")    ") + dates::shortText(cycle.start) + separator
           + dates::shortText(cycle.end);
}

} // namespace

int16_t readCount(const QString& text)
{
    const int16_t value = rt::toInt16(text);
    if (value == INT16_MIN) rt::raise(rt::ErrOverflow);
    return value < 0 ? int16_t(-value) : value;
}

std::vector<Cycle> cycleDates(const Request& request)
{
    const int64_t d = request.days;
    const int count = std::max<int>(request.count, 1);
    std::vector<Cycle> list;
    list.reserve(size_t(count));
    if (!request.reverse) {
        QDate start = request.date;
        for (int k = 1; k <= count; ++k) {
            const Cycle cycle{start, shifted(start, d - 1)};
            list.push_back(cycle);
            if (k < count) start = shifted(cycle.end, 1);
        }
    } else {
        QDate end = request.date;
        for (int k = 1; k <= count; ++k) {
            const Cycle cycle{shifted(end, -d + 1), end};
            list.push_back(cycle);
            if (k < count) end = shifted(cycle.start, -1);
        }
    }
    return list;
}

QStringList screenLines(const std::vector<Cycle>& list)
{
    QStringList lines;
    for (size_t i = 0; i < list.size(); ++i) lines << cycleLine(i, list[i], QStringLiteral("  -  "));
    return lines;
}

QStringList reportLines(const Request& request, const std::vector<Cycle>& list)
{
    const QString indent = QStringLiteral("     ");
    QStringList lines = {QString(), QString()};
    lines << indent + (request.reverse ? QStringLiteral("For an ending date of ") : QStringLiteral("For a starting date of "))
                 + dates::shortText(request.date) + QStringLiteral(" and");
    lines << indent + QStringLiteral("a cycle length of ") + QString::number(request.days)
                 + QStringLiteral(" days, the dates are as follows");
    lines << QString() << QString();
    for (size_t i = 0; i < list.size(); ++i) lines << indent + cycleLine(i, list[i], QStringLiteral("    -    "));
    return lines;
}

} // namespace cycles
