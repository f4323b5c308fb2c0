#pragma once
// Module 28: the normal distribution: the probability between two values for a mean and a
// standard deviation, as numbers and as a bar with a magnifier; the density formula on request.
#include "shell/InfoWindow.h"
#include "shell/ModuleWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The modal window with the probability density formula.
class frmNormDef : public InfoWindow {
    Q_OBJECT
public:
    frmNormDef(QWidget* parent = nullptr);
    static void showFormula();
    void cmdPrint_Click();

private:
    QPushButton* cmdClose;
    QPushButton* cmdPrint;
};

class frmNorm : public ModuleWindow {
    Q_OBJECT
public:
    frmNorm();

    void cmdCalc_Click();
    void cmdClear_Click();
    void cmdFormula_Click();
    static void NumOnly(int& keyAscii);

protected:
    void saveSettings() override;

private:
    void HideResults();
    void inputChanged();
    void buildBar();

    NumericBox* txtV1;
    NumericBox* txtV2;
    NumericBox* txtMean;
    NumericBox* txtSD;
    QPushButton* cmdCalc;
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
    QPushButton* cmdFormula;
    QPlainTextEdit* txtOut;
    QWidget* imgNorm;
    QLabel* lblNum[11] = {};
    QLabel* lblMid[11] = {};
    QLabel* lblscl[12] = {};
    QLabel* lbl100;
    QLabel* lbl90;
};
