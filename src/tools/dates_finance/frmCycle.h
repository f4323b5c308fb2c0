#pragma once
// Module 17: the first and last dates of consecutive cycles of a number of days, forward from a
// start date or backward from an end date, on screen and on paper.
#include "shell/ModuleWindow.h"
#include "tools/dates_finance/CycleDates.h"

class DateBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class UpDown;

class frmCycle : public ModuleWindow {
    Q_OBJECT
public:
    frmCycle();

    void cmdCalc_Click();
    void cmdPrint_Click();
    void optDir_Click(int index);

protected:
    void saveSettings() override;

private:
    cycles::Request readInputs();
    void buildBoxes();

    int16_t intdays = 0;

    DateBox* DTPStart;
    QLabel* lblSD;
    NumericBox* txtDays;
    NumericBox* txtNCycles;
    UpDown* UpDown1;
    UpDown* UpDown2;
    QRadioButton* optDir[2];
    QPushButton* cmdCalc;
    QPushButton* cmdPrint;
    QPlainTextEdit* txtOut;
};
