#pragma once
// Module 56: the empirical and molecular formula of a compound, from its percent composition
// or from the masses of four kinds of combustion analysis.
#include "shell/ModuleWindow.h"
#include "tools/chemistry/MolarTable.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmEF : public ModuleWindow {
    Q_OBJECT
public:
    frmEF();

    // Key filters: NOnly keeps digits, "." and backspace; NumOnly "S" the same, any other type
    // letters, digits and backspace.
    static void NOnly(int& keyAscii);
    static void NumOnly(const QString& type, int index, int& keyAscii);

    void optType_Click(int index);
    void txtE_LostFocus(int index);
    void cmdCalc_Click();
    void cmdClear_Click();
    void cmdInfo_Click();

    const QString& kind() const { return strType; }
    const QString& nitrogenCompound() const { return strNType; }

protected:
    void saveSettings() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoxes();
    void buildButtons();
    void clearResults();
    QWidget* control(const QString& name) const;

    chem::MolarTable ElemTable;
    QString strType;
    QString strNType;
    std::array<NumericBox*, 6> txtE{};
    std::array<NumericBox*, 6> txtS{};
    std::array<QRadioButton*, 5> optType{};
    NumericBox* txtMW;
    QLabel* lblElem;
    QLabel* lblPercent;
    QLabel* lblMW;
    QPlainTextEdit* txtOut;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdInfo;
    QPushButton* cmdPrint;
};
