/*
 * Sets up the triangle window for any triangle, with boxes for three sides and three angles, and
 * hands their texts to solveTri. The rest of the class supplies the help text and the message for
 * values that cannot form a triangle.
 */
#include "tools/triangles_geometry/frmTri.h"

#include "tools/triangles_geometry/TriSolver.h"
#include "tools/triangles_geometry/TriangleDrawing.h"

frmTri::frmTri()
    : TriangleWindow(3, QStringLiteral("Calculate Sides & Angles For Any Type Triangle"),
                     QStringLiteral("   Law of Sines & Cosines"))
{
    setObjectName(QStringLiteral("frmTri"));
    addHelpInstruction(QStringLiteral("Enter Given"));
    // Lower-case markers belong to the sides and upper-case ones to the angles, so each box row is
    // tied to its own place in the picture.
    const TriangleMarkers markers = drawing()->addAnyTriangle();
    addBoxRow(QStringLiteral("txtA"), QStringLiteral("Side a"), markers.a);
    addBoxRow(QStringLiteral("txtB"), QStringLiteral("Side b"), markers.b);
    addBoxRow(QStringLiteral("txtC"), QStringLiteral("Side c"), markers.c);
    addBoxRow(QStringLiteral("txtAA"), QStringLiteral("Angle A ="), markers.A, QStringLiteral("Label1"));
    addBoxRow(QStringLiteral("txtAB"), QStringLiteral("Angle B ="), markers.B, QStringLiteral("Label2"));
    addBoxRow(QStringLiteral("txtAC"), QStringLiteral("Angle C ="), markers.C, QStringLiteral("Label3"));
    separator()->setObjectName(QStringLiteral("Line4"));
    finishLayout();
}

tri::Solution frmTri::solve(const QStringList& texts) { return solveTri(texts); }

// Does not look at the error, so the message is the same for each cause.
void frmTri::calculationFailed(const rt::RuntimeError&)
{
    errorBox(tri::impossibleValues());
}

void frmTri::showHelp() { showMoreInfo(triHelpText()); }
