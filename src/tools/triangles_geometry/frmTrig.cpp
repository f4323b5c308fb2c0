/*
 * Sets up the triangle window for a right triangle with boxes for three sides and two angles, and
 * solves it through solveTrig. Angle C is a label fixed at 90, so it is never an input. A further
 * button opens the trigonometric functions window and is enabled only while that window is known
 * to be built.
 */
#include "tools/triangles_geometry/frmTrig.h"

#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/Module1.h"
#include "tools/triangles_geometry/TriangleDrawing.h"
#include "tools/triangles_geometry/TrigSolver.h"

#include <QLabel>
#include <QPushButton>

namespace {
// One name serves both the test and the opening, so the two cannot differ.
const QString kFunctionsWindow = QStringLiteral("frmSCT");
}

frmTrig::frmTrig()
    : TriangleWindow(2, QStringLiteral("Trigonometry of the Right Triangle"), QStringLiteral("   Trigonometry"))
{
    setObjectName(QStringLiteral("frmTrig"));
    addInstruction(QStringLiteral("Label1"), QStringLiteral("Enter 1 Leg & 1 Angle"));
    const TriangleMarkers markers = drawing()->addRightTriangle();
    addBoxRow(QStringLiteral("txtA"), QStringLiteral("Leg (a)"), markers.a);
    addBoxRow(QStringLiteral("txtB"), QStringLiteral("Leg (b)"), markers.b);
    addBoxRow(QStringLiteral("txtC"), QStringLiteral("Hyp (c)"), markers.c);
    addBoxRow(QStringLiteral("txtAA"), QStringLiteral("Angle A ="), markers.A, QStringLiteral("Label2"));
    addBoxRow(QStringLiteral("txtAB"), QStringLiteral("Angle B ="), markers.B, QStringLiteral("Label3"));
    lblC = addLabelRow(QStringLiteral("lblC"), QStringLiteral("Angle C ="), QStringLiteral("90"), QStringLiteral("Label7"));
    colour(markers.C, kInputColour);
    cmdFuncts = addExtraButton(QStringLiteral("cmdFuncts"), QStringLiteral("&Trigonometric Functions"));
    connect(cmdFuncts, &QPushButton::clicked, this, &frmTrig::cmdFuncts_Click);
    // Sets the state at the start; activated() tests again later.
    cmdFuncts->setEnabled(isWindowBuilt(kFunctionsWindow));
    finishLayout();
}

void frmTrig::activated()
{
    // The functions window may have been registered after this window was made.
    cmdFuncts->setEnabled(isWindowBuilt(kFunctionsWindow));
    TriangleWindow::activated();
}

tri::Solution frmTrig::solve(const QStringList& texts) { return solveTrig(texts); }

void frmTrig::writeExtras(const tri::Solution&) { lblC->setText(QStringLiteral("90")); }

// Writes 90 instead of clearing, because the right angle holds without a calculation.
void frmTrig::resetAllExtras() { lblC->setText(QStringLiteral("90")); }

void frmTrig::cmdFuncts_Click()
{
    // The enabled state of the button keeps this from being clicked while the window is not built.
    CentreChild(OpenWindow(kFunctionsWindow), 2);
}
