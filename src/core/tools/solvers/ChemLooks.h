#pragma once
// The look of the chemistry and heat solvers: options in a frame across the top, rows of value
// box, caption and "X" button below, the buttons along the bottom, in the tool's colours.
#include "tools/solvers/SolverTool.h"

namespace solver {

struct Colours {
    uint32_t back;    // window, frames and "X" buttons
    uint32_t box;     // value boxes
    uint32_t caption; // row captions
    uint32_t button;  // command buttons
};

struct ChemMeasures {
    int width, height;      // client area
    int frameHeight;        // the options' frame, at the top
    int optionStep;         // height of each option
    int rowTop, rowStep;    // the first row and the distance between rows
    int boxWidth, boxHeight;
    int buttonTop;
    int lineTop = 0;        // the separator above the buttons; none at 0
};

// Rows start 600 twips in with their "X" buttons at 150 and captions right of the boxes; the
// three buttons are the wide ones at 540, 2505 and 6540 twips.
Layout chemLook(const ChemMeasures& m, const Colours& colours);

} // namespace solver
