#pragma once
// Module 10: whether a number is prime, its prime factors and factor pairs; for two numbers
// also their least common multiple and greatest common factor. Prints a text report.
#include "shell/ModuleWindow.h"

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

class frmPrime : public ModuleWindow {
    Q_OBJECT
public:
    frmPrime();

    // The boxes' key filter: digits, "." and backspace.
    static void NumOnly(int& keyAscii);

    void cmdCalc_Click();
    void cmdClear_Click();
    void cmdPrint_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Panel {
        NumericBox* box;
        QLabel* enter;
        QLabel* verdict;
        QListWidget* primes;
        QListWidget* pairs;
    };
    void buildPanel(Panel& panel, const QString& suffix, int left);
    void buildMiddle();
    void clearPanel(Panel& panel);
    void fillPanel(Panel& panel, bool single);
    void numberChanged(Panel& panel);
    // The trapped type error: which box holds no number.
    void reportInvalid();

    // The number under analysis and the last results the report reads.
    int32_t intNumber = 0;
    bool blnIsPrime = false;
    int32_t LCM = 0;
    int32_t GCF = 0;

    Panel left{};
    Panel right{};
    QLabel* lblLCM;
    QLabel* lblGCF;
    QLabel* Image1;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
};
