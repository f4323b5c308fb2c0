#pragma once
// Parallel lines cut by a transversal: one typed angle gives the other seven, the drawing turns
// the transversal to it, and a click on an angle's letter shows its relations to the others.
#include "shell/ModuleWindow.h"
#include "tools/triangles_geometry/ParallelLines.h"

#include <array>

class QLabel;
class QPushButton;

class frmParallel : public ModuleWindow {
    Q_OBJECT
public:
    frmParallel();

    // The drawing as it stands, in twips (for the picture and for tests).
    const par::Drawing& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdCalc_Click();
    void cmdClear_Click();
    void lblAng_Click(int index);
    void txtAng_KeyDown(int index);
    // Back to the entry state: perpendicular transversal, boxes home, Calculate enabled.
    void resetDrawing();
    // Boxes and letters at home, or moved apart to leave room for a slanted transversal.
    void placeColumns(bool apart);

    std::array<NumericBox*, 8> m_txtAng{};
    std::array<QLabel*, 8> m_lblAng{};
    QPushButton* m_cmdCalc = nullptr;
    par::Drawing m_drawing = par::homeDrawing();
};
