#include "shell/WindowKeys.h"

#include "shell/ModuleWindow.h"
#include "shell/OptionGroups.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace windowkeys {
namespace {

const QString kEnterFilterName = QStringLiteral("enterPressesDefault");

// A control the Tab key can reach in the window as it stands now.
bool isTabStop(const QWidget* control, const QWidget* window)
{
    if (!control || !window->isAncestorOf(control)) return false;
    const QWidget* taker = control;
    while (taker->focusProxy()) taker = taker->focusProxy();
    return control->isVisibleTo(window) && control->isEnabled() && (taker->focusPolicy() & Qt::TabFocus)
           && control->width() > 0 && control->height() > 0;
}

// A caption Tab stops at comes before the control it names; the window opens on the control.
bool isCaption(const QWidget* control) { return qobject_cast<const QLabel*>(control); }

bool isTypingBox(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return !spin->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(control)) return !rich->isReadOnly();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->isEditable();
    return false;
}

// Enter that no control of the window took (a key event goes on to the parents of a control
// that ignores it) presses the control with the focus when it is a button, else the window's
// default button, as in a dialog.
class EnterPressesDefault : public QObject {
public:
    explicit EnterPressesDefault(ModuleWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(kEnterFilterName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Ctrl+Enter and the like are commands of their own.
        if (key->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !m_window->isAncestorOf(focus)) return false;
        auto* button = qobject_cast<QAbstractButton*>(focus);
        const bool choice = qobject_cast<QRadioButton*>(focus) || qobject_cast<QCheckBox*>(focus);
        if (button && !choice) {
            if (button->isEnabled()) button->click();
            return true;
        }
        QPushButton* fallback = m_window->defaultButton();
        if (!fallback || !fallback->isEnabled() || !fallback->isVisibleTo(m_window)) return false;
        fallback->click();
        return true;
    }

private:
    ModuleWindow* m_window;
};

} // namespace

QWidget* firstControl(const ModuleWindow* window)
{
    if (QWidget* start = window->tabChainStart()) {
        QWidget* control = start;
        do {
            if (isTabStop(control, window) && !isCaption(control)) return optiongroups::tabStopOf(control);
            control = control->nextInFocusChain();
        } while (control && control != start);
    }
    QWidget* firstStop = nullptr;
    for (QWidget* control = window->nextInFocusChain(); control && control != window;
         control = control->nextInFocusChain()) {
        if (!isTabStop(control, window)) continue;
        if (isTypingBox(control)) return control;
        if (!firstStop) firstStop = control;
    }
    return firstStop ? optiongroups::tabStopOf(firstStop) : nullptr;
}

void focusFirstControl(ModuleWindow* window)
{
    if (QWidget* first = firstControl(window)) first->setFocus(Qt::TabFocusReason);
}

void windowOpened(ModuleWindow* window)
{
    if (!window->findChild<QObject*>(kEnterFilterName, Qt::FindDirectChildrenOnly))
        window->installEventFilter(new EnterPressesDefault(window));
    // No tool takes a tab character: Tab in a multi-line box moves on, as everywhere else.
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) box->setTabChangesFocus(true);
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) box->setTabChangesFocus(true);
    focusFirstControl(window);
}

} // namespace windowkeys
