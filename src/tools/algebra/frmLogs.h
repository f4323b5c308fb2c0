#pragma once
// Module 14: natural, common and base-n logarithms of x and the matching powers, each written as
// a small formula.
#include "shell/ModuleWindow.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmLogs : public ModuleWindow {
    Q_OBJECT
public:
    frmLogs();

    void cmdCalc_Click();
    void optLog_Click(int index);
    void ClearAll();

protected:
    void saveSettings() override;

private:
    void buildResults();
    void txtBase_Change();

    int16_t LogType = 0;
    int16_t LogBase = 2;

    std::array<QRadioButton*, 6> optLog{};
    NumericBox* txtBase;
    NumericBox* txtNum;
    QPushButton* cmdCalc;
    QPushButton* cmdPrint;
    QWidget* fraLog;
    QWidget* fraExp;
    QLabel* lblOBase;
    QLabel* lblOLog;
    QLabel* lblLogAns;
    QLabel* lblORoot;
    QLabel* lblOExp;
    QLabel* lblOAns;
};
