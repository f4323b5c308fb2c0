#pragma once
// The common parts of the molecular-weight and formula tools: six symbol boxes over six value
// boxes, the result line and the report box, Calculate, Info, Reset and Print beside the atom
// picture, and the fixes a symbol box gets when it loses the focus.
#include "shell/ModuleWindow.h"
#include "tools/chemistry/MolarTable.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class FormulaWindow : public ModuleWindow {
    Q_OBJECT
public:
    virtual void cmdCalc_Click() = 0;
    virtual void cmdInfo_Click() = 0;
    virtual void cmdClear_Click() = 0;
    virtual void txtE_LostFocus(int index) = 0;

protected:
    // The window lays the controls out and gives the boxes their key filters.
    FormulaWindow(int moduleNumber, const QString& tagTitle, const QString& reportName);

    // Any change of a box clears both results.
    void clearResults();
    // The result line and the report (lines separated by CR LF).
    void showResult(const QString& label, const QString& report);
    // The Info button: every row of the table in the More Info window.
    void showTableList(const chem::MolarTable& table, const QString& heading);
    // Tab order: symbol and value box of each entry, then the rest in the order given.
    void setTabOrderAfterBoxes(std::initializer_list<QWidget*> rest);

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<NumericBox*, 6> txtE{};
    std::array<NumericBox*, 6> txtS{};
    QLabel* lblMW;
    QPlainTextEdit* txtOut;
    QPushButton* cmdCalc;
    QPushButton* cmdInfo;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    QWidget* Image1;
    QWidget* Image2;
};
