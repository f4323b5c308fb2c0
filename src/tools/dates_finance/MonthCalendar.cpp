#include "tools/dates_finance/MonthCalendar.h"

QCalendarWidget* newMonthCalendar(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setDateEditEnabled(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return calendar;
}
