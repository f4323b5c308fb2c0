#pragma once
// Module 15: simplifies the n-th root of a whole number into a factor and a remaining radicand,
// drawn under radical signs whose bars follow the numbers, with the root's decimal value.
#include "shell/ModuleWindow.h"

class QLabel;
class QPushButton;

class frmRad : public ModuleWindow {
    Q_OBJECT
public:
    frmRad();

    void cmdCalc_Click();
    void cmdClear_Click();

protected:
    void saveSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // This window does not centre itself on a double-click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* addRadical(const QString& name, int left, int top);
    QLabel* addCover(const QString& name, int top);
    void moveCover(QLabel* cover, int left);
    void clearResults();
    void txtRoot_Change();

    NumericBox* txtRoot;
    NumericBox* txtIn;
    QLabel* Image3;
    QLabel* lblCvr1;
    QLabel* lblFactor;
    QLabel* lblRoot;
    QLabel* imgOut;
    QLabel* lblOut;
    QLabel* lblCvr2;
    QLabel* lblActVal;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
};
