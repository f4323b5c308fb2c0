#include "tools/dates_finance/frmDates.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Fonts.h"
#include "shell/LabelClick.h"
#include "tools/dates_finance/DateDiff.h"
#include "tools/dates_finance/DateText.h"
#include "tools/dates_finance/MonthCalendar.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace {

constexpr uint32_t kCyan = 0xFFFF00;
constexpr uint32_t kTeal = 0xC0C000;

QFont sansSerif(double points) { return sizedFont(QStringLiteral("MS Sans Serif"), points); }

// The stored count of days, or the default when what is stored is not a number.
double storedDays()
{
    try {
        return rt::toDouble(rt::GetNumberSetting(QStringLiteral("Dates"), QStringLiteral("Days"), QStringLiteral("90")));
    } catch (const rt::RuntimeError&) {
        return 90;
    }
}

} // namespace

frmDates::frmDates() : ModuleWindow(18, QStringLiteral("Calculates the exact difference between dates (y, m, d)"))
{
    setObjectName(QStringLiteral("frmDates"));
    setWindowTitle(QStringLiteral("   Difference Between Two Dates"));
    setDesignSize(7200, 5535);
    rt::setBackColor(this, 0x808000);

    lblD1 = addHeading(QStringLiteral("lblD1"), QStringLiteral("Date 1"), 120);
    lblD2 = addHeading(QStringLiteral("lblD2"), QStringLiteral("Date 2"), 3660);
    calDate1 = addCalendar(QStringLiteral("calDate1"), 120);
    calDate2 = addCalendar(QStringLiteral("calDate2"), 3660);
    nameBy(calDate1, lblD1);
    nameBy(calDate2, lblD2);
    onLabelClick(lblD1, [this] { lblD_Click(1); }, LabelTabStop::Yes);
    onLabelClick(lblD2, [this] { lblD_Click(2); }, LabelTabStop::Yes);

    lblOut = addLabel(QStringLiteral("lblOut"), QString());
    lblOut->setFont(sansSerif(13.5));
    lblOut->setAlignment(Qt::AlignCenter);
    rt::setForeColor(lblOut, kCyan);
    place(lblOut, 120, 3300, 6960, 1320);

    cmdCalc = addButton(QStringLiteral("cmdCalc"), QStringLiteral("&Calculate Difference"));
    cmdCalc->setFont(sansSerif(12));
    cmdAddSub = addButton(QStringLiteral("cmdAddSub"), QStringLiteral("+/- &Days"));
    cmdAddSub->setToolTip(QStringLiteral(" Enter start date into Date 1, then click "));
    cmdPrint = addButton(QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    place(cmdCalc, 120, 4740, 3300, 600);
    place(cmdAddSub, 3660, 4740, 1620, 600);
    place(cmdPrint, 5460, 4740, 1620, 600);
    for (QPushButton* b : {cmdCalc, cmdAddSub, cmdPrint}) rt::setBackColor(b, kTeal);
    setDefaultButton(cmdCalc);
    connect(cmdCalc, &QPushButton::clicked, this, &frmDates::cmdCalc_Click);
    connect(cmdAddSub, &QPushButton::clicked, this, &frmDates::cmdAddSub_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ModuleWindow::printWindow);
    // Enter on a calendar's date presses the default button, as in a box.
    for (QCalendarWidget* calendar : {calDate1, calDate2})
        connect(calendar, &QCalendarWidget::activated, cmdCalc, &QPushButton::click);

    // Each heading beside its calendar (the window still opens on the first calendar).
    setTabChain({lblD1, calDate1, lblD2, calDate2, cmdCalc, cmdAddSub, cmdPrint});

    const QDate today = dates::now().date();
    setValue(calDate1, today);
    setValue(calDate2, today.addDays(14));
    numDays = storedDays();
}

QLabel* frmDates::addHeading(const QString& name, const QString& text, int left)
{
    QLabel* heading = addLabel(name, text);
    heading->setFont(sansSerif(18));
    heading->setAlignment(Qt::AlignCenter);
    heading->setToolTip(QStringLiteral(" Click to enter date directly "));
    rt::setForeColor(heading, kCyan);
    place(heading, left, 60, 3420, 480);
    return heading;
}

QCalendarWidget* frmDates::addCalendar(const QString& name, int left)
{
    QCalendarWidget* calendar = newMonthCalendar(this);
    calendar->setObjectName(name);
    // Day and month names in English, as every date text of the tool.
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setDateRange(dates::firstDate(), dates::lastDate());
    rt::setBackColor(calendar, QColor(Qt::white));
    place(calendar, left, 600, 3420, 2580);
    // The month list opens from the arrow beside the month's name: a plain click (or a
    // click from code) then never waits inside the list's own event loop.
    if (auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
        month->setPopupMode(QToolButton::MenuButtonPopup);
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this] {
        if (!m_settingValue) lblOut->clear();
    });
    return calendar;
}

void frmDates::setValue(QCalendarWidget* calendar, const QDate& date)
{
    m_settingValue = true;
    calendar->setSelectedDate(date);
    m_settingValue = false;
}

void frmDates::lblD_Click(int which)
{
    lblOut->clear();
    const std::optional<QString> answer =
        rt::dialogs().inputBox(QStringLiteral("Enter Date Directly (mm/dd/yyyy)"), QStringLiteral("Enter Date"), QString());
    // A cancel changes nothing; a text that is no date, or a date outside the calendars' years,
    // is refused with the form and range the tool takes, and the calendar keeps its date.
    if (!answer) return;
    try {
        setValue(which == 1 ? calDate1 : calDate2, dates::parseTyped(*answer));
    } catch (const rt::RuntimeError&) {
        rt::dialogs().msgBox(dates::typedDateHint(), rt::vbExclamation, QStringLiteral("Enter Date"));
    }
}

void frmDates::cmdCalc_Click()
{
    const QDate date1 = calDate1->selectedDate();
    const QDate date2 = calDate2->selectedDate();
    try {
        lblOut->setText(dates::differenceText(dates::difference(date1, date2)));
    } catch (const rt::RuntimeError&) {
        // Only a span beyond the 16-bit count of days fails; say how far the tool counts.
        rt::dialogs().msgBox(dates::tooFarApartText(date1, date2), rt::vbExclamation, QString());
    }
}

void frmDates::cmdAddSub_Click()
{
    try {
        const QDate d1 = calDate1->selectedDate();
        const std::optional<QString> answer = rt::dialogs().inputBox(
            QStringLiteral("Enter number of days to add/sub.\r\n\r\nUse negative value to subtract."),
            QStringLiteral("Add/Subtract"), rt::str(numDays));
        numDays = rt::toDouble(answer.value_or(QString()));
        const QDate d2 = dates::addDays(d1, numDays);
        setValue(calDate2, d2);
        lblOut->setText(dates::addSubText(d1, numDays, d2));
    } catch (const rt::RuntimeError& error) {
        reportError(error);
    }
}

void frmDates::saveSettings() { rt::SaveNumberSetting(QStringLiteral("Dates"), QStringLiteral("Days"), rt::str(numDays)); }
