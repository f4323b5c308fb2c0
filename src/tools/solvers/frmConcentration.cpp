#include "tools/solvers/frmConcentration.h"

#include "tools/solvers/ConcentrationCalc.h"

#include <QPushButton>
#include <QRadioButton>

frmConcentration::frmConcentration() : ChemSolverWindow(concentration::concentrationTool())
{
    const solver::Layout& look = tool().layout;
    const solver::Place row2 = look.boxes.at(2);
    cmdMW = addOpenerButton(QStringLiteral("cmdMW"), QStringLiteral("MW"), QStringLiteral(" Open MW form "),
                            {8250, row2.top, 500, 405}, look.back, QStringLiteral("frmMW"));
    // The boxes lead to the equations, then to the buttons: Tab from the last box picks an equation.
    std::vector<QWidget*> order;
    for (int k = 0; k < int(tool().rows.size()); ++k) order.push_back(box(k));
    for (int i = 0; i < int(tool().equations.size()); ++i) order.push_back(option(i));
    for (const char* name : {"cmdCalc", "cmdClear", "cmdPrint"})
        order.push_back(findChild<QPushButton*>(QLatin1String(name)));
    order.push_back(cmdMW);
    setTabChain(order);
    restoreEquation();
}

void frmConcentration::equationChosen(int index) { cmdMW->setVisible(concentration::usesMolecularWeight(index)); }
