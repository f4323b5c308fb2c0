#pragma once
// Module 18: the days, and the years, months and days, between the dates of two month
// calendars; and a number of days added to or subtracted from the first date.
#include "shell/ModuleWindow.h"

#include <QDate>

class QCalendarWidget;
class QLabel;
class QPushButton;

class frmDates : public ModuleWindow {
    Q_OBJECT
public:
    frmDates();

    void cmdCalc_Click();
    void cmdAddSub_Click();
    void lblD_Click(int which);

protected:
    void saveSettings() override;

private:
    QCalendarWidget* addCalendar(const QString& name, int left);
    QLabel* addHeading(const QString& name, const QString& text, int left);
    // Shows a date without it counting as the user's change.
    void setValue(QCalendarWidget* calendar, const QDate& date);

    double numDays = 90;
    bool m_settingValue = false;

    QCalendarWidget* calDate1;
    QCalendarWidget* calDate2;
    QLabel* lblD1;
    QLabel* lblD2;
    QLabel* lblOut;
    QPushButton* cmdCalc;
    QPushButton* cmdAddSub;
    QPushButton* cmdPrint;
};
