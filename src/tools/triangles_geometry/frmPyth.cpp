/*
 * Sets up the triangle window with three side boxes and shows the angles as labels. solve stores
 * the angle texts in members and writeExtras displays them, so solve has to run first. The marker
 * colours of A and B tell whether the angles have been calculated.
 */
#include "tools/triangles_geometry/frmPyth.h"

#include "tools/triangles_geometry/PythSolver.h"
#include "tools/triangles_geometry/TriangleDrawing.h"

#include <QLabel>

frmPyth::frmPyth() : TriangleWindow(1, QStringLiteral("Pythagorean Theorem"), QStringLiteral("   Pythagorean Theorem"))
{
    setObjectName(QStringLiteral("frmPyth"));
    addInstruction(QStringLiteral("Label1"), QStringLiteral("Enter 2 Values"));
    const TriangleMarkers markers = drawing()->addRightTriangle();
    addBoxRow(QStringLiteral("txtA"), QStringLiteral("Leg (a)"), markers.a);
    addBoxRow(QStringLiteral("txtB"), QStringLiteral("Leg (b)"), markers.b);
    addBoxRow(QStringLiteral("txtC"), QStringLiteral("Hyp (c)"), markers.c);
    lblA = addLabelRow(QStringLiteral("lblA"), QStringLiteral("Angle A ="));
    lblB = addLabelRow(QStringLiteral("lblB"), QStringLiteral("Angle B ="));
    lblC = addLabelRow(QStringLiteral("lblC"), QStringLiteral("Angle C ="));
    lblPAA = markers.A;
    lblPAB = markers.B;
    // All three markers start alike; only A and B change later, since C is fixed at 90.
    for (QLabel* marker : {markers.A, markers.B, markers.C}) colour(marker, kInputColour);
    finishLayout();
}

tri::Solution frmPyth::solve(const QStringList& texts)
{
    // The angles are formatted before the return, which passes on a plain tri::Solution.
    const PythSolution solution = solvePyth(texts);
    m_angleA = tri::angleText(solution.A) + QLatin1Char(' ') + tri::degreeSign();
    m_angleB = tri::angleText(solution.B) + QLatin1Char(' ') + tri::degreeSign();
    return solution;
}

void frmPyth::writeExtras(const tri::Solution&)
{
    lblA->setText(m_angleA);
    lblB->setText(m_angleB);
    lblC->setText(QStringLiteral("90 ") + tri::degreeSign());
}

void frmPyth::colourExtras(const tri::Solution&)
{
    colour(lblPAA, kComputedColour);
    colour(lblPAB, kComputedColour);
}

void frmPyth::clearAngles()
{
    lblA->clear();
    lblB->clear();
    lblC->clear();
}

void frmPyth::resetAllExtras()
{
    clearAngles();
    colour(lblPAA, kInputColour);
    colour(lblPAB, kInputColour);
}

// Both angles are results here, so clearing the calculated values means the same as clearing
// everything.
void frmPyth::resetCalcdExtras() { resetAllExtras(); }
