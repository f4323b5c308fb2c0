#include "tools/solvers/frmGases.h"

#include "platform/ControlColours.h"
#include "platform/Dialogs.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using gases::Unit;

namespace {

constexpr int kRealGas = 5;
const QString kSection = QStringLiteral("Gases");

// The list index saved under "RGas"; anything but a row of the list picks no gas.
int savedGas()
{
    const QString text = rt::GetSetting(kSection, QStringLiteral("RGas"), QStringLiteral("-1"));
    try {
        const int index = rt::toInt16(text);
        return index >= 0 && index < int(gases::gasTable().size()) ? index : -1;
    } catch (const rt::RuntimeError&) {
        return -1;
    }
}

} // namespace

frmGases::frmGases() : ChemSolverWindow(gases::gasesTool())
{
    const solver::Layout& look = tool().layout;
    // A stored unit other than "kPa" (none, or a damaged one) reads as the default, atm.
    const Unit unit = rt::GetSetting(kSection, QStringLiteral("RType"), QStringLiteral("Atm")) == QStringLiteral("kPa")
                          ? Unit::KPa
                          : Unit::Atm;
    setUnit(unit);
    const QString onlyIdeal = QStringLiteral(" Only needed for Ideal Gas Law ");
    optR = addChoiceFrame(QStringLiteral("Frame2"), QStringLiteral("Constant \"R\""), {150, 3015, 3900, 930},
                          QStringLiteral("optR"),
                          {{QStringLiteral("0.0821 ( L atm / mol K )"), onlyIdeal, {150, 270, 3600, 285}},
                           {QStringLiteral("8.31  (L kPa / mol K )"), onlyIdeal, {150, 585, 3600, 285}}},
                          unit == Unit::Atm ? 0 : 1, [this](int i) { optR_Click(i); });

    cmbGas = new QComboBox(this);
    cmbGas->setObjectName(QStringLiteral("cmbGas"));
    cmbGas->setToolTip(QStringLiteral(" Choose Gas "));
    cmbGas->setAccessibleName(QStringLiteral("Choose Gas"));
    cmbGas->setPlaceholderText(QStringLiteral(" Choose Gas"));
    cmbGas->setMaxVisibleItems(12);
    for (const gases::Gas& gas : gases::gasTable()) cmbGas->addItem(gas.listText);
    cmbGas->setCurrentIndex(savedGas());
    placeIn(cmbGas, {4200, 3090, 3555, 405});

    lblIdeal = addLabel(QStringLiteral("lblIdeal"), QString());
    applyFont(lblIdeal, look.labelFont);
    rt::setForeColor(lblIdeal, look.labelColour);
    placeIn(lblIdeal, {4200, 3600, 3555, 285});

    addUnitsButton(gases::gasUnits(), {4245, look.buttonTop, 1800, look.buttonHeight}, 12);
    restoreEquation();
}

void frmGases::setUnit(Unit unit)
{
    Rtype = unit;
    R = gases::gasConstant(unit);
}

void frmGases::optR_Click(int index)
{
    setUnit(index == 0 ? Unit::Atm : Unit::KPa);
    const QString type = equationType();
    if (type == QStringLiteral("E") || type == QStringLiteral("F")) writeCaptions({gases::pressureCaption(Rtype)});
    cmdClear_Click();
}

void frmGases::equationChosen(int index)
{
    writeCaptions(gases::gasCaptions(index, Rtype));
    cmbGas->setVisible(index == kRealGas);
    lblIdeal->setVisible(index == kRealGas);
}

void frmGases::cleared() { lblIdeal->clear(); }

void frmGases::rowCleared(int) { lblIdeal->clear(); }

// The ideal pressure belongs to the real-gas answer: it goes when a key empties that answer.
void frmGases::answerEmptied(int) { lblIdeal->clear(); }

gases::VdW frmGases::LookupVdW(int index) const
{
    if (index < 0) {
        // A plain box, so the refusal that ends the calculation carries no text of its own.
        rt::dialogs().msgBox(QStringLiteral("You must choose a gas"));
        throw solver::Refusal{};
    }
    if (index != gases::kOtherGas) return gases::listedConstants(index, Rtype);
    const bool atm = Rtype == Unit::Atm;
    const std::optional<QString> a =
        rt::dialogs().inputBox(atm ? QStringLiteral("Enter value for a in L^2 Atm / mol^2")
                                   : QStringLiteral("Enter value for a in L^2 kPa / mol^2"),
                               atm ? QStringLiteral("a (Atm)") : QStringLiteral("a (kPa)"), QStringLiteral("0"));
    const mpq_class typedA = rt::exactNumber(a.value_or(QString()));
    const std::optional<QString> b =
        rt::dialogs().inputBox(QStringLiteral("Enter value for b in L / mol"), QStringLiteral("b"), QStringLiteral("0"));
    return {typedA, rt::exactNumber(b.value_or(QString()))};
}

std::optional<solver::Answer> frmGases::solve(QChar letter, int unknown, const solver::Values& v)
{
    if (letter != QLatin1Char('F')) return gases::solve(letter, unknown, v, R, {});
    // The ideal pressure belongs to a real-gas answer: none shows beside a calculation that fails.
    lblIdeal->clear();
    const gases::VdW vdw = LookupVdW(cmbGas->currentIndex());
    if (unknown != 0)
        throw solver::Refusal{QStringLiteral("Only used to calculate Pressure"), QStringLiteral("P Only"), unknown, 0};
    const std::optional<solver::Answer> pressure = gases::solve(letter, unknown, v, R, vdw);
    // Written here, where an overflow is trapped as the answer's own.
    m_ideal = gases::idealText(gases::idealPressure(v, R), Rtype);
    return pressure;
}

void frmGases::answered(QChar letter, int, const solver::Values&)
{
    if (letter == QLatin1Char('F')) lblIdeal->setText(m_ideal);
}

void frmGases::saveSettings()
{
    ChemSolverWindow::saveSettings();
    rt::SaveSetting(kSection, QStringLiteral("RType"),
                    optR[0]->isChecked() ? QStringLiteral("Atm") : QStringLiteral("kPa"));
    rt::SaveSetting(kSection, QStringLiteral("RGas"), rt::str(cmbGas->currentIndex()));
}
