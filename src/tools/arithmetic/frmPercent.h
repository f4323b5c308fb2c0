#pragma once
// Module 24: four percentage questions, each a sentence with two boxes; one is active at a time.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmPercent : public ModuleWindow {
    Q_OBJECT
public:
    frmPercent();

    void cmdCalc_Click();
    void cmdReset_Click();
    void cmdRstAll_Click();
    void chkCurr_Click();
    // The kind change: 0 to 3 for "P", "W", "C", "I".
    void optSF_Click(int index);

protected:
    void saveSettings() override;

private:
    void buildSentences();
    void buildButtons();
    int activeKind() const;

    QString PerType;
    bool blnLoaded = false;
    std::array<NumericBox*, 8> txtN{};
    // The sentence words of each kind: lblPart, lblwhole, lblPer, lblPerInc.
    std::array<std::array<QLabel*, 3>, 4> sentence{};
    std::array<QRadioButton*, 4> optSF{};
    QLabel* lblAns;
    QPushButton* cmdCalc;
    QPushButton* chkCurr;
    QPushButton* cmdReset;
    QPushButton* cmdRstAll;
    QPushButton* cmdPrint;
};
