/*
 * Fills a solver window's Layout from a few measures and colours, keeping the left edges and
 * button sizes fixed while the rows follow the measures given.
 */
#include "tools/solvers/ChemLooks.h"

namespace solver {

Layout chemLook(const ChemMeasures& m, const Colours& colours)
{
    Layout l;
    l.width = m.width;
    l.height = m.height;
    l.back = colours.back;
    l.frame = {150, 50, m.width - 300, m.frameHeight};
    l.options = {150, 195, m.optionStep, m.width - 600, m.optionStep};
    l.boxes = {600, m.rowTop, m.rowStep, m.boxWidth, m.boxHeight};
    l.boxBack = colours.box;
    const int captionLeft = 600 + m.boxWidth + 165;
    l.labels = {captionLeft, m.rowTop + (m.boxHeight - 240) / 2, m.rowStep, m.width - captionLeft - 750, 285};
    l.labelColour = colours.caption;
    // Half the spare height centres the button on its box: a 445-high box moves it down 50, a
    // 345-high one not at all.
    l.clears = {150, m.rowTop + (m.boxHeight - 345) / 2, m.rowStep, 400, 345};
    l.clearBack = colours.back;
    if (m.lineTop > 0) l.line = Line{0, m.lineTop, m.width - 10, m.lineTop, 2, 0x800000};
    l.buttonTop = m.buttonTop;
    l.buttonHeight = 555;
    l.buttonBack = colours.button;
    l.clearLeft = 540;
    l.calcLeft = 2505;
    l.calcWidth = 3600;
    l.printLeft = 6540;
    return l;
}

} // namespace solver
