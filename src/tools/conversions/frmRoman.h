#pragma once
// Module 13: a whole number written as a Roman numeral, or a Roman numeral read as a number.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmRoman : public ModuleWindow {
    Q_OBJECT
public:
    frmRoman();

    void cmdCalc_Click();
    void optDir_Click(int index);

protected:
    void saveSettings() override;
    // This window has no resize rule: restoring or maximising it moves nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterKey(int& keyAscii) const;

    QString strDir = QStringLiteral("ATR");
    bool blnIsLoaded = false;

    QLabel* lblOld;
    QLabel* lblNew;
    NumericBox* txtIn;
    NumericBox* txtOut;
    std::array<QRadioButton*, 2> optDir{};
    QPushButton* cmdCalc;
    QPushButton* cmdPrint;
};
