#include "tools/solvers/frmHeat.h"

#include "platform/Settings.h"
#include "tools/solvers/HeatCalc.h"

#include <QRadioButton>

namespace {

const QString kSection = QStringLiteral("Heat");

} // namespace

frmHeat::frmHeat() : ChemSolverWindow(heat::heatTool())
{
    // A stored unit other than "C" (none, or a damaged one) reads as the default, joules.
    Qtype = rt::GetSetting(kSection, QStringLiteral("QType"), QStringLiteral("J")) == QStringLiteral("C")
                ? QStringLiteral("C")
                : QStringLiteral("J");
    optQ = addChoiceFrame(QStringLiteral("Frame2"), QStringLiteral("Units of Heat"), {150, 1815, 3300, 750},
                          QStringLiteral("optQ"),
                          {{QStringLiteral("Calorie"), {}, {150, 330, 1350, 300}},
                           {QStringLiteral("Joule"), {}, {1650, 330, 1350, 300}}},
                          Qtype == QStringLiteral("C") ? 0 : 1, [this](int i) { optQ_Click(i); });
    const solver::Layout& look = tool().layout;
    addUnitsButton(heat::heatUnits(), {6000, 1935, 1500, look.buttonHeight}, 12);
    restoreEquation();
}

void frmHeat::optQ_Click(int index)
{
    Qtype = index == 0 ? QStringLiteral("C") : QStringLiteral("J");
    const int equation = tool().equationOf(equationType());
    if (equation >= 0) optEqn_Click(equation);
    cmdClear_Click();
}

void frmHeat::equationChosen(int index) { writeCaptions(heat::heatCaptions(index, Qtype == QStringLiteral("J"))); }

void frmHeat::saveSettings()
{
    ChemSolverWindow::saveSettings();
    rt::SaveSetting(kSection, QStringLiteral("QType"), optQ[0]->isChecked() ? QStringLiteral("C") : QStringLiteral("J"));
}
