#include "tools/solvers/frmLight.h"

#include "platform/ControlColours.h"
#include "tools/solvers/Optics.h"

#include <QLabel>

frmLight::frmLight() : SolverWindow(lightTool())
{
    lblImg = addLabel(QStringLiteral("lblImg"), QString());
    applyFont(lblImg, {QStringLiteral("Arial"), 14.25, true});
    rt::setForeColor(lblImg, solver::kRed);
    lblImg->setAlignment(Qt::AlignCenter);
    // It lies over row 0: clicks go through to the box and caption beneath.
    lblImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Across the window at the height of row 0, which every equation that writes it hides.
    placeIn(lblImg, {413, 3160, 8085, 330});
    restoreEquation();
}

void frmLight::cleared() { lblImg->clear(); }

void frmLight::rowCleared(int) { lblImg->clear(); }

void frmLight::answered(QChar letter, int, const solver::Values& v)
{
    if (const std::optional<QString> verdict = lightVerdict(letter, v)) lblImg->setText(*verdict);
}

// The verdict belongs to the answer: when typing empties the answer, it goes too.
void frmLight::answerEmptied(int) { lblImg->clear(); }
