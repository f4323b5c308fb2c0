#pragma once
// Window layouts that several solvers share.
#include "tools/solvers/SolverTool.h"

namespace solver {

// The wide window (8910 twips) of rows at a step of 405 twips: value boxes and captions in
// Arial 12 and 9.75 points bold, the options in a frame frameHeight high, the rows from rowTop
// with their boxes at boxLeft, the buttons at buttonTop under a line.
Layout wideLook(int height, int frameHeight, int boxLeft, int rowTop, int buttonTop);

// The tall wide window of eleven rows under seven equations (8910 x 8715 twips).
Layout elevenRowLook(uint32_t back, uint32_t boxBack, uint32_t captionColour);

// The window of up to eight rows of large boxes (Arial 18) under a frame of options at
// frameTop with `options` equations; rows start at rowTop, the buttons at buttonTop.
Layout largeBoxLook(int height, int frameTop, int frameHeight, int rowTop, int buttonTop);

} // namespace solver
