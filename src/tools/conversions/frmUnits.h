#pragma once
// Module 12: a number in one unit converted to another unit of the same kind, the factors read
// from the unit table beside the program; temperatures by their three built-in scales.
#include "shell/ModuleWindow.h"
#include "tools/conversions/UnitTable.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmUnits : public ModuleWindow {
    Q_OBJECT
public:
    frmUnits();

    void optType_Click(int index);
    void cmdConv_Click();
    void cmdSwp_Click();

private:
    void buildKinds();
    void buildInput();
    void loadTable();
    void HighlightType(int index);
    void filterKey(int& keyAscii) const;
    const conversions::UnitRecord* selectedUnit(const QComboBox* list) const;

    QVector<conversions::UnitRecord> Units;
    bool blnIsTemp = false;

    std::array<QRadioButton*, 11> optType{};
    NumericBox* txtIn;
    QComboBox* cmbFrom;
    QComboBox* cmbTo;
    QPushButton* cmdSwp;
    QPushButton* cmdPrint;
    QPushButton* cmdConv;
    QLabel* lblAns;
};
