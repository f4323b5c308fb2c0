#pragma once
// Module 63: word problems (consecutive integers, two numbers, ratio, mixture) stated as
// sentences with lists and boxes in their gaps, solved with worked steps.
#include "shell/ModuleWindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

class frmWord : public ModuleWindow {
    Q_OBJECT
public:
    frmWord();

    // Key filters of the boxes: digits, ".", "-" and backspace; NumOnly2 refuses the "-" too.
    static void NumOnly(int& keyAscii);
    static void NumOnly2(int& keyAscii);

    // The kind switch: 0 consecutive integers, 1 number, 2 ratio, 3 mixture.
    void optType_Click(int index);
    // How many ratio terms are shown.
    void cmbRN_Click();
    // Checks the chosen sentence, solves it and writes the worked steps.
    void cmdRun_Click();
    void cmdReset_Click();

protected:
    void saveSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKinds();
    void buildConsecutive();
    void buildNumber();
    void buildRatio();
    void buildMixture();
    void buildButtonsAndOutput();
    void setTabOrders();
    void colour();
    QGroupBox* addSentenceFrame(const QString& name);
    QLabel* addLine(QGroupBox* frame, int index, int row);
    QComboBox* addList(QGroupBox* frame, const QString& name, const QStringList& items, int widthTwips, const QString& caption);
    NumericBox* addBox(QGroupBox* frame, const QString& name, std::vector<NumericBox::Step> steps,
                       NumericBox::KeyFilter filter, int widthTwips, const QString& caption);
    void HighlightType(int index);
    void clearOutput();
    void showRatioTerms(int count);

    // The run's parts (frmWordRun.cpp).
    bool inputsComplete();
    bool mixtureValuesComplete();
    QString solveChosen();

    QString strPType = QStringLiteral("A");

    QGroupBox* fraWord;
    std::array<QRadioButton*, 4> optType{};
    std::array<QGroupBox*, 4> frames{};  // fraCI, fraNum, fraRatio, fraMix
    std::array<QLabel*, 9> lblCI{};

    QComboBox* cmbCNum;
    QComboBox* cmbCPN;
    QComboBox* cmbCType;
    QComboBox* cmbCSP;
    NumericBox* txtCVal;

    NumericBox* txtNML;
    QComboBox* cmbNML;
    NumericBox* txtMult;
    QComboBox* cmbNSP;
    NumericBox* txtNVal;

    QComboBox* cmbRN;
    std::array<NumericBox*, 4> txtR{};  // txtR1 .. txtR4
    std::array<QLabel*, 3> lblRC{};     // the ":" between them
    QComboBox* cmbRSP;
    NumericBox* txtRIn;

    std::array<NumericBox*, 4> txtMIn{};

    QPushButton* cmdPrint;
    QPushButton* cmdRun;
    QPushButton* cmdReset;
    QTextEdit* txtOut;
};
