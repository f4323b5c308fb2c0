#include "tools/solvers/frmGibbs.h"

#include "platform/ControlColours.h"
#include "tools/solvers/GibbsCalc.h"

#include <QLabel>

frmGibbs::frmGibbs() : SolverWindow(gibbs::gibbsTool())
{
    lblSpon = addLabel(QStringLiteral("lblSpon"), QString());
    applyFont(lblSpon, {QStringLiteral("Arial"), 12, true});
    rt::setForeColor(lblSpon, solver::kRed);
    lblSpon->setAlignment(Qt::AlignCenter);
    const solver::Place& frame = tool().layout.frame;
    placeIn(lblSpon, {frame.left, frame.top + frame.height + 60, frame.width, 360});
    restoreEquation();
}

void frmGibbs::cleared() { lblSpon->clear(); }

void frmGibbs::rowCleared(int) { lblSpon->clear(); }

void frmGibbs::keyTyped(int) { lblSpon->clear(); }

void frmGibbs::answered(QChar letter, int, const solver::Values& v) { lblSpon->setText(gibbs::verdict(letter, v)); }
