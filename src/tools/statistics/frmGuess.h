#pragma once
// Module 38: guess the number: the window draws a whole number from 0 to a chosen maximum and
// answers each guess with "Higher", "Lower" or "Correct !".
#include "shell/ModuleWindow.h"

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmGuess : public ModuleWindow {
    Q_OBJECT
public:
    frmGuess();

    void cmdGss_Click();
    void cmdNew_Click();
    void optMax_Click(int index);
    // The guess box's filter: digits and backspace; Enter judges the guess.
    void NumOnly(int& keyAscii);

    // The number being guessed (for tests and the curious).
    int16_t number() const { return intNum; }

protected:
    void saveSettings() override;

private:
    void drawNumber();
    void clearAnswer();
    void newGame();

    int16_t intMax = 100;
    int16_t intNum = 0;
    int16_t intGss = 0;
    int16_t intcnt = 0;

    QLabel* imgHgr;
    QLabel* imgLwr;
    QLabel* lblHL;
    QLabel* lblCnt;
    NumericBox* txtGss;
    QPushButton* cmdGss;
    QPushButton* cmdNew;
    QRadioButton* optMax[4];
    QListWidget* lstLast;
};
