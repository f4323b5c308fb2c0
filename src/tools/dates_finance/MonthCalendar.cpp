#include "tools/dates_finance/MonthCalendar.h"

#include <QAbstractItemView>
#include <QCalendar>
#include <QEvent>
#include <QKeyEvent>
#include <QSpinBox>
#include <algorithm>

namespace {

// Qt's header (the month arrows, the month list, the year box, the wheel) turns the page and
// leaves the date where it was, so the day the tool uses would be one the calendar no longer
// shows. Here the date follows the page, and the year box's Enter ends the year box alone.
class HeaderMovesDate : public QObject {
public:
    explicit HeaderMovesDate(QCalendarWidget* calendar)
        : QObject(calendar),
          m_calendar(calendar),
          m_days(calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"))),
          m_yearBox(calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit")))
    {
        connect(calendar, &QCalendarWidget::currentPageChanged, this, &HeaderMovesDate::pageTurned);
        if (m_yearBox) m_yearBox->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_yearBox) return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            // The box reads its year and closes; the key then goes no further (the box passes it
            // on to the window, whose default button it would press).
            static_cast<QObject*>(m_yearBox)->event(event);
            event->accept();
            return true;
        }
        // The year box closing with the focus in it (Enter, Escape, a click elsewhere in the
        // calendar) gives the focus back to the days, rather than to the next control.
        if (event->type() == QEvent::Hide && m_yearBox->isHidden() && m_yearBox->hasFocus() && m_days)
            m_days->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    // The same day of the new month (its last day when the month is shorter), within the
    // calendar's range. A date chosen by a key or a click is already on its page.
    void pageTurned(int year, int month)
    {
        const QCalendar calendar = m_calendar->calendar();
        const QCalendar::YearMonthDay selected = calendar.partsFromDate(m_calendar->selectedDate());
        if (!selected.isValid() || (selected.year == year && selected.month == month)) return;
        const int day = std::min(selected.day, calendar.daysInMonth(month, year));
        const QDate moved = calendar.dateFromParts(year, month, day);
        if (!moved.isValid()) return;
        m_calendar->setSelectedDate(std::clamp(moved, m_calendar->minimumDate(), m_calendar->maximumDate()));
    }

    QCalendarWidget* m_calendar;
    QAbstractItemView* m_days;
    QSpinBox* m_yearBox;
};

} // namespace

QCalendarWidget* newMonthCalendar(QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setDateEditEnabled(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    new HeaderMovesDate(calendar);
    return calendar;
}
