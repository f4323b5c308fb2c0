#pragma once
// A label that works as a button: a left click on it, a screen reader's Press action on it, and
// Space or Enter while it has the keyboard focus. As with a button, Press returns at once and
// the handler runs next in the event loop, so a handler that opens a dialog does not hold the
// screen reader. The label is named by its text for screen readers and shows the pointing hand
// unless it already has a pointer of its own.
//
// Tab stops at such a label only where it does what nothing else in its window does from the
// keyboard; the window puts it in its Tab order where the eye reads it, a caption right beside
// the control it names (ModuleWindow::setTabChain). There it shows a dotted frame while it has
// the focus. A label that stands for a control the keyboard already reaches (the
// caption of an option, a shortcut to a value that can be typed) is no Tab stop.
//
//   onLabelClick(lblMore, [this] { lblMore_Click(); }, LabelTabStop::Yes);
//   onLabelClick(lblType[i], [this, i] { lblType_Click(i); });
#include <functional>

class QLabel;

enum class LabelTabStop { No, Yes };

void onLabelClick(QLabel* label, std::function<void()> handler, LabelTabStop tabStop = LabelTabStop::No);
