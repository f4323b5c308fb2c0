#pragma once
// A label that works as a button: a left click on it, or Space or Enter while it has the
// keyboard focus. The label joins the tab order (a window puts such labels last), shows a
// dotted frame while it has the focus, is named by its text for screen readers, and shows the
// pointing hand unless it already has a pointer of its own.
#include <functional>

class QLabel;

void onLabelClick(QLabel* label, std::function<void()> handler);
