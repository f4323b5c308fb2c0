#include "tools/solvers/frmColligative.h"

#include "tools/solvers/ColligativeCalc.h"

#include <QPushButton>

frmColligative::frmColligative() : ChemSolverWindow(colligative::colligativeTool())
{
    const solver::Layout& look = tool().layout;
    cmdConc = addOpenerButton(QStringLiteral("cmdConc"), QStringLiteral("C"), QStringLiteral(" Concentration Form "),
                              {8280, look.boxes.at(6).top + 45, 360, 315}, look.back, QStringLiteral("frmConcentration"));
    restoreEquation();
}

void frmColligative::equationChosen(int index) { cmdConc->setVisible(colligative::usesConcentration(index)); }
