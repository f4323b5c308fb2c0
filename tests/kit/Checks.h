#pragma once
// Checks the tests share: what a user must never read in a window, and which run-time error a
// call raises.
//
//   EXPECT_EQ(kit::errorOf([] { solve("1E309"); }), rt::ErrOverflow);
//   EXPECT_FALSE(kit::looksBroken(kit::text(w, "lblOut")));
//   kit::expectNothingBroken(w, "after Calculate");
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kit {

// The number of the rt::RuntimeError the call raises; 0 when it raises none. Any other
// exception passes through.
int errorOf(const std::function<void()>& call);

// A text showing a value that is not a number: "nan" or "inf" as a word of its own, in any
// case ("NaN", "-inf", "1.#INF"); a negative zero as a number anywhere in the text ("-0",
// "x = -0", "(-0, 2)", "-0.00", "-0.0E+0"); or a zero subtracted at the end of a line, a minus
// split from its zero ("Y = 2 * X - 0"). Not broken: words such as "Info", and other numbers
// with "-0" in them ("-0.5", "1E-05", "10-0", "-05"), "- 0" inside a line ("Y - 0 * X").
bool looksBroken(const QString& text);

// Fails the test for each control of the window (children at any depth) that shows a text that
// looksBroken, naming the control and the context: labels, read-only boxes, text edits, buttons,
// tooltips, list and combo items, the window title. Editable boxes hold what was typed: they are
// checked only where typed names them and their text is no longer what was typed there; an
// editable multi-line box that typed names likewise.
void expectNothingBroken(QWidget* window, const QString& context,
                         const QHash<const QWidget*, QString>& typed = {});
// Fails the test for each of the texts (messages shown, say) that looksBroken.
void expectNoneBroken(const QStringList& texts, const QString& context);

// Draws the window as the screen would (labels fit their fonts as they are drawn), then fails
// the test for each visible label, option button or check box whose whole text does not show,
// and for each visible line edit that is not being edited and shows anything but the start of
// its text, or does not fit and lacks its whole text as the first line of its tooltip.
void expectTextsFit(QWidget* window, const QString& context);
// Draws the window, then whether the named label's, line edit's, option button's or check box's
// whole text shows.
bool textFits(QWidget* window, const QString& name);

// A control of the window by where it sits: its name, or its class and place among its siblings,
// for each level below the window ("frmX/fraA/QPushButton#3").
QString controlKey(QWidget* control, QWidget* window);
// The control of the window with that key; null when none has it.
QWidget* controlWithKey(QWidget* window, const QString& key);

// Fails the test when a modal window is still shown once a handler has returned.
void expectNoDialogOpen(const QString& context);

} // namespace kit
