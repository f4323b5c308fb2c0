#pragma once
// A label that acts on a click: a left-button release on it, or Space or Enter while it has the
// keyboard focus (so a keyboard user can reach it with Tab).
#include <functional>

class QLabel;

void onLabelClick(QLabel* label, std::function<void()> handler);
