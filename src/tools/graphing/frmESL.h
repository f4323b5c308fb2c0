#pragma once
// Module 29: the equation of the straight line through two points, or through a point with a
// given slope, with more about the line on request and a hand-off to the line graph.
#include "shell/ModuleWindow.h"

class QGroupBox;
class QLabel;
class QPushButton;

class frmESL : public ModuleWindow {
    Q_OBJECT
public:
    frmESL();

    // The boxes' key filter: digits, ".", "/", "-" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdCalc_Click();
    void cmdType_Click();
    void cmdReset_Click();
    void cmdGraph_Click();
    void lblMore_Click();

protected:
    void saveSettings() override;

private:
    void buildFrames();
    void buildButtons();
    void inputChanged();
    void showLayout(bool pointPoint);
    // Reads a coordinate as a single; false after a message of FractVal.
    bool readCoordinate(NumericBox* box, float& value);

    QString InType;
    // Slope and intercept of the last result, handed to the line graph.
    double slope = 0;
    double yint = 0;

    QGroupBox* framePP;
    QGroupBox* framePS;
    NumericBox* txtX1;
    NumericBox* txtY1;
    NumericBox* txtX2;
    NumericBox* txtY2;
    NumericBox* txtM;
    NumericBox* txtX;
    NumericBox* txtY;
    QLabel* lblEqn;
    QLabel* lblMore;
    QPushButton* cmdCalc;
    QPushButton* cmdType;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QPushButton* cmdGraph;
};
