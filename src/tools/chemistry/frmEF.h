#pragma once
// Module 56: the empirical and molecular formula of a compound, from its percent composition
// or from the masses of four kinds of combustion analysis.
#include "tools/chemistry/FormulaWindow.h"

class QRadioButton;

class frmEF : public FormulaWindow {
    Q_OBJECT
public:
    frmEF();

    // Key filters: NOnly keeps digits, "." and backspace; NumOnly "S" the same, any other type
    // letters, digits and backspace.
    static void NOnly(int& keyAscii);
    // Whether num lies within prec of a whole number (an empty text does).
    static bool isInt(const QString& num, double prec);
    static void NumOnly(const QString& type, int index, int& keyAscii);

    void optType_Click(int index);
    void txtE_LostFocus(int index) override;
    void cmdCalc_Click() override;
    void cmdClear_Click() override;
    void cmdInfo_Click() override;

    const QString& kind() const { return strType; }
    const QString& nitrogenCompound() const { return strNType; }

protected:
    void saveSettings() override;

private:
    void buildBoxes();
    void buildButtons();
    QWidget* control(const QString& name) const;

    chem::MolarTable ElemTable;
    QString strType;
    QString strNType;
    std::array<QRadioButton*, 5> optType{};
    NumericBox* txtMW;
    QLabel* lblElem;
    QLabel* lblPercent;
};
