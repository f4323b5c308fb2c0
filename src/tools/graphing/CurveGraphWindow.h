#pragma once
// What the parabola and polar graphs share: an equation row with the coefficient boxes a, b, c
// (fractions typed, letters above them), the picture button that draws, reset and print
// buttons, and the chart below, shown last by a drawing.
#include "shell/ModuleWindow.h"

class QLabel;
class QPushButton;
class GraphChart;

class CurveGraphWindow : public ModuleWindow {
    Q_OBJECT
public:
    virtual void cmdGraph_Click() = 0;
    virtual void cmdReset_Click() = 0;

protected:
    CurveGraphWindow(int module, const QString& tagTitle, const QString& name, const QString& caption);

    // The boxes txtAN, txtBN, txtCN with their design texts, at these lefts (twips); every
    // edit runs inputChanged().
    void addCoefficientBoxes(const QStringList& texts, const QList<int>& lefts);
    // The graph button (a picture, no caption), then the row of buttons under the equation
    // row ending with reset and print, then the chart; sets the tab order.
    void addButtonsAndChart(const QString& picture, int graphLeft, const QList<QPushButton*>& ownButtons,
                            int chartHeight);
    void setCoefficientTexts(const QString& a, const QString& b, const QString& c);

    // An edit of a box: the chart and the results go.
    virtual void inputChanged() = 0;

    QLabel* lblYeq = nullptr;
    NumericBox* txtAN = nullptr;
    NumericBox* txtBN = nullptr;
    NumericBox* txtCN = nullptr;
    QPushButton* cmdGraph = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdPrint = nullptr;
    GraphChart* Chart = nullptr;

    static constexpr int kWidth = 7200;
    static constexpr int kRowTop = 360;
    static constexpr int kLabelTop = 420;
};
