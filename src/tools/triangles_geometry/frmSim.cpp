/*
 * Sets up the triangle window for two similar triangles, with six side boxes and a marker for each
 * side in the picture. Box rows, markers and the boxes of a solution share one order, A1, B1, C1,
 * A2, B2, C2, and colourExtras relies on it to highlight the sides that were used.
 */
#include "tools/triangles_geometry/frmSim.h"

#include "tools/triangles_geometry/SimSolver.h"
#include "tools/triangles_geometry/TriangleDrawing.h"

#include <QLabel>

frmSim::frmSim()
    : TriangleWindow(4, QStringLiteral("Calculate Sides of Similar Triangles"), QStringLiteral("   Similar Triangles"))
{
    setObjectName(QStringLiteral("frmSim"));
    addHelpInstruction(QStringLiteral("Enter Given"), QStringLiteral(" Click for Info "));

    // Triangle 1 above, triangle 2 below and larger, in the same orientation.
    TriangleDrawing* picture = drawing();
    // The legs of 800 and 1600 become 1280 and 2560 in the second triangle, a factor of 1.6 for
    // both, so the drawn triangles are similar.
    picture->addLine(700, 250, 700, 1050);
    picture->addLine(700, 1050, 2300, 1050);
    picture->addLine(700, 250, 2300, 1050);
    picture->addLine(700, 1650, 700, 2930);
    picture->addLine(700, 2930, 3260, 2930);
    picture->addLine(700, 1650, 3260, 2930);
    m_markers = {picture->addMarker(QStringLiteral("lblPA1"), QStringLiteral(" A1 "), 260, 540),
                 picture->addMarker(QStringLiteral("lblPB1"), QStringLiteral(" B1 "), 1350, 1100),
                 picture->addMarker(QStringLiteral("lblPC1"), QStringLiteral(" C1 "), 1550, 380),
                 picture->addMarker(QStringLiteral("lblPA2"), QStringLiteral(" A2 "), 260, 2180),
                 picture->addMarker(QStringLiteral("lblPB2"), QStringLiteral(" B2 "), 1850, 2975),
                 picture->addMarker(QStringLiteral("lblPC2"), QStringLiteral(" C2 "), 2050, 1950)};

    const char* const names[6][3] = {{"txtA1", "Side A1", "Label6"},  {"txtB1", "Side B1", "Label5"},
                                     {"txtC1", "Side C1", "Label4"},  {"txtA2", "Side A2", "Label10"},
                                     {"txtB2", "Side B2", "Label14"}, {"txtC2", "Side C2", "Label15"}};
    for (int i = 0; i < 6; ++i)
        addBoxRow(QLatin1String(names[i][0]), QLatin1String(names[i][1]), m_markers[i], QString(),
                  QLatin1String(names[i][2]));
    separator()->setObjectName(QStringLiteral("Line7"));
    // Gives the instruction the colour of the used sides, which makes it a key to the markers.
    colour(lblGiven(), kUsedColour);
    finishLayout();
}

tri::Solution frmSim::solve(const QStringList& texts) { return solveSim(texts); }

// The message is the same whichever runtime error arrives.
void frmSim::calculationFailed(const rt::RuntimeError&)
{
    errorBox(tri::impossibleValues());
}

void frmSim::showHelp() { showMoreInfo(simHelpText()); }

void frmSim::colourExtras(const tri::Solution& solution)
{
    // Stops at the shorter list, so a solution with fewer than six boxes is not read past its end.
    for (size_t i = 0; i < m_markers.size() && i < solution.boxes.size(); ++i) {
        const tri::BoxValue& box = solution.boxes[i];
        // Only sides that took part as input are coloured; untouched and computed ones keep their
        // colour.
        if (box.kind != tri::BoxValue::Untouched && !box.computed) colour(m_markers[i], kUsedColour);
    }
}
