#pragma once
// Keeps values readable in fixed-size windows whose fonts may be wider than the design's: a box
// that is not being edited shows the start of its text (the sign first) and, when the text does
// not fit, carries the whole text as its tooltip; a label shrinks its font until its whole text
// fits, so a result is never cut.
//
//   textfit::watchAll(window);   // every line edit and label the window holds now
//   textfit::watch(label);       // one control created later
//
// A tooltip the window sets itself stays: the whole text shows above it while it does not fit.
class QLabel;
class QLineEdit;
class QWidget;

namespace textfit {

// Watches every line edit and label among the widget's descendants (and the widget itself),
// and those added to any of them later, once they are about to show.
void watchAll(QWidget* widget);
// Watches one control; watching it again changes nothing.
void watch(QWidget* control);

// Whether the whole text shows in the box at its current size and font.
bool fits(const QLineEdit* box);
// Whether the label's whole text shows at its current size and font.
bool fits(const QLabel* label);
// Fits the label's font to its text now (labels also do it each time they are drawn).
void fitLabel(QLabel* label);

} // namespace textfit
