#pragma once
// Module 58: the periodic table of the 118 elements; a click on an element fills the property
// panel, a click on a panel label lists that property for every element.
#include "shell/ModuleWindow.h"
#include "tools/chemistry/PeriodicTexts.h"

#include <array>
#include <vector>

class QLabel;
class QAbstractButton;

class frmPeriod : public ModuleWindow {
    Q_OBJECT
public:
    frmPeriod();

    void cmdE_Click(int index);
    // The button under the pointer turns yellow, every other one shows its class colour.
    void cmdE_MouseMove(int index);
    // Over the bare window no button is highlighted.
    void Form_MouseMove();
    void ResetLabels();
    void lblSymbol_Click();
    void showList(const chem::PropertyList& list);

    int chosenElement() const { return intElem; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void buildHeaders();
    void buildFamilies();
    void buildPanel();
    QLabel* panelLabel(const QString& name, const QString& caption, const QString& tooltip, int left, int top,
                       int width, int height);
    QLabel* label(const QString& name) const;

    chem::PropTable ElemProps;
    int16_t intElem = 0;
    std::array<QAbstractButton*, chem::kElementCount + 1> cmdE{};
    QLabel* lblSymbol = nullptr;
    QLabel* lblLatin = nullptr;
    // The panel's labels that open full texts, in the order the eye reads them.
    std::vector<QWidget*> panelStops;
};
