#pragma once
// Vector arithmetic in the plane: sum, difference, dot and cross products and conversion between
// polar and component form, with sums and differences drawn as a parallelogram on a chart.
#include "shell/ModuleWindow.h"
#include "tools/triangles_geometry/Vectors.h"

#include <array>

class QLabel;
class QPushButton;
namespace rt {
class ChartControl;
}

class frmVector : public ModuleWindow {
    Q_OBJECT
public:
    frmVector();

    bool isPolar() const { return m_isPolar; }
    const vec::VectorState& state() const { return m_state; }
    rt::ChartControl* chart() const { return m_chart; }

    // Hides the legend and the chart.
    void clrChart();

protected:
    void saveSettings() override;

private:
    void restoreMode();
    void setMode(bool polar);
    // Tests the boxes for emptiness in order; false (after the message) when one is empty.
    bool haveValues(int count, const QString& message);
    void operate(vec::Op op);
    void drawChart();
    void cmdConvert_Click();
    void cmdMore_Click();
    void cmdType_Click();
    void cmdClr_Click();

    bool m_isPolar = false;
    vec::VectorState m_state;
    std::array<NumericBox*, 4> m_boxes{};  // txtR1, txtA1, txtR2, txtA2
    QLabel* m_lblLen = nullptr;
    QLabel* m_lblAng = nullptr;
    QLabel* m_lblV1 = nullptr;
    QLabel* m_lblV2 = nullptr;
    QLabel* m_lblOut = nullptr;
    std::array<QLabel*, 3> m_lblLeg{};
    rt::ChartControl* m_chart = nullptr;
};
