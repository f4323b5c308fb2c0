#pragma once
// Module 55: the molecular weight of up to six elements, polyatomic ions or hydration waters
// with their counts, the compound's name and each entry's share of the mass.
#include "shell/ModuleWindow.h"
#include "tools/chemistry/MolarTable.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmMW : public ModuleWindow {
    Q_OBJECT
public:
    frmMW();

    // Key filter of the boxes: "S" (a count) takes digits only, any other type letters and
    // digits; "." is always refused.
    static void NumOnly(const QString& type, int index, int& keyAscii);

    void cmdCalc_Click();
    void cmdInfo_Click();
    void cmdClear_Click();
    void txtE_LostFocus(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearResults();

    chem::MolarTable ElemTable;
    std::array<NumericBox*, 6> txtE{};
    std::array<NumericBox*, 6> txtS{};
    QLabel* lblMW;
    QPlainTextEdit* txtOut;
    QPushButton* cmdCalc;
    QPushButton* cmdInfo;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
};
