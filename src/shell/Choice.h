#pragma once
// Wires choice controls (option buttons, check boxes, lists) to their handlers by the state they
// take, not by the mouse: a click, the keyboard, a screen reader's Toggle action and code that
// sets the state all run the handler, once per change.
//
//   choice::onChosen(optType[i], this, [this, i] { optType_Click(i); });  // becomes checked
//   choice::onCheckChanged(chkGrph, this, [this](bool on) { ... });      // checked or cleared
//   choice::onCurrentChanged(cmbNP, this, [this](int index) { ... });    // another item current
//
// Choosing what is already chosen changes nothing, so nothing runs. A list that loses its
// current item (cleared) runs nothing either.
#include <functional>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QObject;

namespace choice {

// The handler runs each time the button becomes checked.
void onChosen(QAbstractButton* option, QObject* context, std::function<void()> handler);
// The handler runs each time the button's check state changes, with the new state.
void onCheckChanged(QAbstractButton* box, QObject* context, std::function<void(bool)> handler);
// The handler runs each time another item becomes the current one, with its index.
void onCurrentChanged(QComboBox* list, QObject* context, std::function<void(int)> handler);
void onCurrentChanged(QListWidget* list, QObject* context, std::function<void(int)> handler);

// Chooses the option as a click would: when it is chosen already its handler runs again
// (a caption beside the option that stands for it, say).
void choose(QAbstractButton* option, const std::function<void()>& handler);

} // namespace choice
