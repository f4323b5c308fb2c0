#include "shell/Mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <vector>

namespace {

// A control of the window that underlines the letter, and the control the keyboard focus goes to
// when the letter picks it.
struct Target {
    QWidget* control;
    QWidget* focus;
};

bool usable(const QWidget* widget) { return widget && widget->isVisible() && widget->isEnabled(); }

// The control of a group box the focus goes to: its chosen option button, else its first control
// that Tab reaches (as Qt does).
QWidget* groupFocus(QGroupBox* group)
{
    QWidget* first = nullptr;
    for (QWidget* w = group->nextInFocusChain(); w != group; w = w->nextInFocusChain()) {
        if (!group->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !usable(w)) continue;
        if (auto* option = qobject_cast<QRadioButton*>(w); option && option->isChecked()) return option;
        if (!first) first = w;
    }
    return first ? first : group;
}

// The shown, enabled controls of the window that underline the key, in tab order: buttons, option
// buttons and check boxes, captions that name a box, and group boxes.
std::vector<Target> targets(QWidget* window, const QKeySequence& key)
{
    std::vector<Target> found;
    QWidget* w = window;
    do {
        w = w->nextInFocusChain();
        if (!window->isAncestorOf(w) || !usable(w)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (QKeySequence::mnemonic(button->text()) == key) found.push_back({button, button});
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (usable(label->buddy()) && QKeySequence::mnemonic(label->text()) == key)
                found.push_back({label, label->buddy()});
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            if (QKeySequence::mnemonic(group->title()) == key) found.push_back({group, groupFocus(group)});
        }
    } while (w != window);
    return found;
}

// A letter that picks one control acts on it as a click or a toggle does: a button is pressed,
// an option button chosen, a check box or a group box's check toggled, and a caption puts the
// focus in its box.
void act(const Target& target)
{
    if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return;
    }
    if (target.focus->focusPolicy() != Qt::NoFocus) target.focus->setFocus(Qt::ShortcutFocusReason);
    if (auto* group = qobject_cast<QGroupBox*>(target.control); group && group->isCheckable())
        group->setChecked(!group->isChecked());
    else if (auto* buddy = qobject_cast<QAbstractButton*>(target.focus); buddy && target.control != target.focus)
        buddy->click();
}

// A letter that several controls share presses none: each press moves the focus on to the next.
void moveAmong(const std::vector<Target>& found)
{
    size_t next = 0;
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i].focus->hasFocus()) next = i + 1;
    for (size_t step = 0; step < found.size(); ++step) {
        QWidget* focus = found[(next + step) % found.size()].focus;
        if (focus->focusPolicy() == Qt::NoFocus) continue;
        focus->setFocus(Qt::ShortcutFocusReason);
        focus->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return;
    }
}

// Qt treats a control's underlined letter and a menu's that share a key as one ambiguous
// shortcut and opens the menu; this filter claims the key for the control first.
class MnemonicRouter : public QObject {
public:
    explicit MnemonicRouter(QMdiArea* area) : QObject(area), m_area(area) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        // While a drop-down, a list or a menu is open the keys are its own, as Qt's shortcuts
        // leave them: no letter of the window acts behind it.
        if (QApplication::activePopupWidget()) return false;
        // The key as it first reaches the focus widget; an open menu takes its own keys.
        if (watched != QApplication::focusWidget()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || isModifier(key->key())) return false;
        QWidget* window = toolWindowWithFocus();
        if (!window) return false;
        const std::vector<Target> found = targets(window, QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key->key()))));
        if (found.empty()) return false;
        event->accept();
        // A held key does not press again and again.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            if (found.size() == 1)
                act(found.front());
            else
                moveAmong(found);
        }
        return true;
    }

private:
    static bool isModifier(int key)
    {
        return key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta
               || key == Qt::Key_AltGr || key == Qt::Key_unknown;
    }

    // The tool window of the area that holds the keyboard focus, if one does.
    QWidget* toolWindowWithFocus() const
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->mdiArea() == m_area ? sub->widget() : nullptr;
        return nullptr;
    }

    QMdiArea* m_area;
};

} // namespace

void routeMnemonics(QMdiArea* area) { new MnemonicRouter(area); }
