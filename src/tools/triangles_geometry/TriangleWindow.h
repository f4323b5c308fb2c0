#pragma once
// The common design of the triangle windows: input boxes paired with marker labels in a drawing,
// typed values in the input colour and computed ones in yellow, a legend, Calculate, Reset All,
// Reset Calcd and Print. A window supplies its boxes, drawing and calculation; this class reads
// the boxes, writes the rounded results back and colours the computed ones.
#include "shell/ModuleWindow.h"
#include "tools/triangles_geometry/TriangleSolution.h"

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class TriangleDrawing;
namespace rt {
class RuntimeError;
}

class TriangleWindow : public ModuleWindow {
    Q_OBJECT
public:
    static constexpr uint32_t kInputColour = 0xC0E0FF;
    static constexpr uint32_t kComputedColour = 0xFFFF;
    static constexpr uint32_t kCalcLegendColour = 0x80FFFF;

protected:
    TriangleWindow(int moduleNumber, const QString& tagTitle, const QString& caption);

    // Layout, in the order the window builds it: the instruction above the boxes, one row per
    // box or output label (optionally with a degree label), the drawing's lines and markers,
    // then finishLayout() for the legend, the buttons and the tab order.
    QLabel* addInstruction(const QString& name, const QString& text);
    // The instruction that works as a help button: a click shows showHelp().
    QLabel* addHelpInstruction(const QString& text, const QString& tooltip = {});
    NumericBox* addBoxRow(const QString& boxName, const QString& caption, QLabel* marker,
                          const QString& degreeLabel = {}, const QString& captionName = {});
    QLabel* addLabelRow(const QString& labelName, const QString& caption, const QString& text = {},
                        const QString& degreeLabel = {});
    TriangleDrawing* drawing() const { return m_drawing; }
    QWidget* separator() const { return m_separator; }
    QLabel* lblGiven() const { return m_lblGiven; }
    // A further button after Print, as wide as the rest of the button row.
    QPushButton* addExtraButton(const QString& name, const QString& caption);
    void finishLayout();

    // The window's calculation on the box texts, in box order. May raise rt::RuntimeError.
    virtual tri::Solution solve(const QStringList& texts) = 0;
    // A trapped run-time error other than a type mismatch: its description in a plain box unless
    // the window says otherwise.
    virtual void calculationFailed(const rt::RuntimeError& error);
    // The list of accepted inputs (the help instruction and an input pattern not accepted).
    virtual void showHelp() {}
    // Further writes after the boxes, further colours after the computed boxes.
    virtual void writeExtras(const tri::Solution&) {}
    virtual void colourExtras(const tri::Solution&) {}
    // Reset All: after the texts are emptied. Reset Calcd: after the computed boxes are emptied.
    virtual void resetAllExtras() {}
    virtual void resetCalcdExtras() {}
    virtual int sidePlaces() const { return 3; }

    static void colour(QWidget* control, uint32_t bgr);

    void cmdCalc_Click();
    void cmdReset_Click();
    void cmdRstClc_Click();

private:
    struct Pair {
        NumericBox* box;
        QLabel* marker;
    };
    int nextRowTop();

    std::vector<Pair> m_pairs;
    TriangleDrawing* m_drawing;
    QWidget* m_separator;
    QLabel* m_lblGiven;
    QLabel* m_lblCalc;
    QLabel* m_help = nullptr;
    std::vector<QPushButton*> m_buttons;
    int m_rows = 0;
};
