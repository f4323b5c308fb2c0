#include "tools/solvers/frmMotion.h"

#include "platform/ControlColours.h"
#include "shell/Choice.h"
#include "tools/solvers/Motion.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

constexpr uint32_t kDarkBlue = 0xC00000;

} // namespace

frmMotion::frmMotion() : SolverWindow(motionTool())
{
    for (int i = 0; i < 4; ++i) {
        QLabel* label = addLabel(QStringLiteral("lblVars_%1").arg(i), motionVariables(i));
        label->setParent(frame1());
        label->setToolTip(QStringLiteral(" Given Variables "));
        applyFont(label, {QStringLiteral("Courier New"), 9.75, true});
        rt::setForeColor(label, kDarkBlue);
        placeIn(label, {915, 345 + 375 * i, 2000, 270});
        label->installEventFilter(this);
        lblVars[size_t(i)] = label;
    }
    // The grid around the variable lists, in the default line width and colour.
    const int columns[] = {780, 1200, 1620, 1980, 2340, 2700};
    for (int i = 0; i < 6; ++i)
        addLineTo(frame1(), QStringLiteral("Line1_%1").arg(i),
                  {columns[i], 300, columns[i], i == 0 ? 1815 : 1800, 1, 0});
    const int rows[] = {300, 660, 1020, 1380, 1800};
    for (int i = 0; i < 5; ++i)
        addLineTo(frame1(), QStringLiteral("Line2_%1").arg(i), {780, rows[i], 2700, rows[i], 1, 0});
    addUnitsButton(motionUnits(), {4718, 5800, 800, 600});
    restoreEquation();
}

void frmMotion::lblVars_Click(int index)
{
    choice::choose(option(index), [this, index] { optEqn_Click(index); });
    box(0)->setFocus(Qt::OtherFocusReason);
}

void frmMotion::equationChosen(int index)
{
    for (int i = 0; i < 4; ++i) rt::setForeColor(lblVars[size_t(i)], i == index ? solver::kYellow : kDarkBlue);
}

// A click on an equation's variable list chooses the equation.
bool frmMotion::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i)
            if (watched == lblVars[size_t(i)]) lblVars_Click(i);
    }
    return SolverWindow::eventFilter(watched, event);
}
