#pragma once
// Module 55: the molecular weight of up to six elements, polyatomic ions or hydration waters
// with their counts, the compound's name and each entry's share of the mass.
#include "tools/chemistry/FormulaWindow.h"

class frmMW : public FormulaWindow {
    Q_OBJECT
public:
    frmMW();

    // Key filter of the boxes: "S" (a count) takes digits only, any other type letters and
    // digits; "." is always refused.
    static void NumOnly(const QString& type, int index, int& keyAscii);

    void cmdCalc_Click() override;
    void cmdInfo_Click() override;
    void cmdClear_Click() override;
    void txtE_LostFocus(int index) override;

private:
    chem::MolarTable ElemTable;
};
