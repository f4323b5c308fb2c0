/*
 * Fills in Layout values, in twips, for two window shapes, leaving the remaining members at their
 * defaults.
 */
#include "tools/solvers/SolverLooks.h"

namespace solver {

Layout elevenRowLook(uint32_t back, uint32_t boxBack, uint32_t captionColour)
{
    Layout l;
    l.width = 8910;
    l.height = 8715;
    l.back = back;
    l.frame = {420, 50, 8070, 2940};
    l.options = {195, 210, 375, 7710, 375};
    l.boxes = {975, 3105, 405, 3600, 405};
    l.boxBack = boxBack;
    l.labels = {4740, 3180, 405, 3795, 240};
    l.labelFont = {QStringLiteral("Arial"), 9.75, true};
    l.labelColour = captionColour;
    l.clears = {540, 3135, 405, 400, 345};
    l.clearBack = back;
    l.line = Line{0, 7665, 8900, 7665, 2, 0x400000};
    l.buttonTop = 7890;
    l.clearLeft = 540;
    l.calcLeft = 2505;
    l.calcWidth = 3600;
    l.printLeft = 6533;
    return l;
}

Layout largeBoxLook(int height, int frameTop, int frameHeight, int rowTop, int buttonTop)
{
    Layout l;
    l.width = 7710;
    l.height = height;
    l.frame = {548, frameTop, 6615, frameHeight};
    l.options = {150, 300, 375, 6300, 375};
    // Boxes, captions and clear buttons start at left 0, so a caller that wants columns sets those
    // lefts on the returned Layout.
    l.boxes = {0, rowTop, 525, 3600, 525};
    l.boxFont = {QStringLiteral("Arial"), 18, false};
    // A caption 240 high, 135 below the row's top, has its middle at 255, close to the middle of
    // the 525 high box.
    l.labels = {0, rowTop + 135, 525, 2805, 240};
    l.clears = {0, rowTop + 75, 525, 400, 375};
    l.line = Line{-7, buttonTop - 195, 7703, buttonTop - 195, 2, 0x800000};
    l.buttonTop = buttonTop;
    l.clearLeft = 548;
    l.calcLeft = 2648;
    l.printLeft = 5648;
    return l;
}

} // namespace solver
