#pragma once
// Window layouts that several solvers share.
#include "tools/solvers/SolverTool.h"

namespace solver {

// The tall window of eleven rows under seven equations (8910 x 8715 twips): value boxes and
// captions in Arial 12 and 9.75 points bold.
Layout elevenRowLook(uint32_t back, uint32_t boxBack, uint32_t captionColour);

// The window of up to eight rows of large boxes (Arial 18) under a frame of options at
// frameTop with `options` equations; rows start at rowTop, the buttons at buttonTop.
Layout largeBoxLook(int height, int frameTop, int frameHeight, int rowTop, int buttonTop);

} // namespace solver
