/*
 * Builds window layouts that several solvers start from, measured in twips. wideLook and
 * largeBoxLook derive captions, clear buttons and the separator from a few anchors, so changing
 * rowTop or buttonTop moves what belongs to it; elevenRowLook is wideLook with fixed sizes and
 * colours passed in. Each returns a Layout by value, which a caller can adjust without affecting
 * other windows.
 */
#include "tools/solvers/SolverLooks.h"

namespace solver {

Layout wideLook(int height, int frameHeight, int boxLeft, int rowTop, int buttonTop)
{
    Layout l;
    l.width = 8910;
    l.height = height;
    l.frame = {420, 50, 8070, frameHeight};
    l.options = {195, 210, 375, 7710, 375};
    l.boxes = {boxLeft, rowTop, 405, 3600, 405};
    l.labels = {boxLeft + 3765, rowTop + 75, 405, 3795, 240};
    l.labelFont = {QStringLiteral("Arial"), 9.75, true};
    l.clears = {boxLeft - 435, rowTop + 30, 405, 400, 345};
    l.line = Line{0, buttonTop - 225, 8900, buttonTop - 225, 2, 0x400000};
    l.buttonTop = buttonTop;
    l.clearLeft = 540;
    l.calcLeft = 2505;
    l.calcWidth = 3600;
    l.printLeft = 6533;
    return l;
}

Layout elevenRowLook(uint32_t back, uint32_t boxBack, uint32_t captionColour)
{
    Layout l = wideLook(8715, 2940, 975, 3105, 7890);
    l.back = back;
    l.boxBack = boxBack;
    l.labelColour = captionColour;
    l.clearBack = back;
    return l;
}

Layout largeBoxLook(int height, int frameTop, int frameHeight, int rowTop, int buttonTop)
{
    Layout l;
    l.width = 7710;
    l.height = height;
    l.frame = {548, frameTop, 6615, frameHeight};
    l.options = {150, 300, 375, 6300, 375};
    // The left edges of boxes, captions and clear buttons stay 0 here, so placing these three
    // columns is up to the caller.
    l.boxes = {0, rowTop, 525, 3600, 525};
    l.boxFont = {QStringLiteral("Arial"), 18, false};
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
