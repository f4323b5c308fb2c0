#pragma once
// Module 11: a whole number typed in binary, octal, decimal or hexadecimal, shown in all four
// bases, the binary text padded and grouped by four or by three digits.
#include "shell/ModuleWindow.h"

#include <array>
#include <map>

class QLabel;
class QPushButton;
class QRadioButton;

class frmConv : public ModuleWindow {
    Q_OBJECT
public:
    frmConv();

    void cmdConv_Click();
    void optBase_Click(int index);
    void cmdReset_Click();
    // Empties the four results; after loading, also puts the focus in the number box.
    void ClrRes();

protected:
    void saveSettings() override;

private:
    void buildInput();
    void buildResults();
    void buildButtons();
    // The box's key filter for the chosen base.
    void filterKey(int& keyAscii) const;
    int groupSize() const;

    uint8_t Base = 10;
    bool blnIsLoaded = false;

    NumericBox* txtNum;
    std::map<int, QRadioButton*> optBase;
    std::map<int, QLabel*> lblOut;
    std::array<QRadioButton*, 2> optGBy{};
    QPushButton* cmdConv;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
};
