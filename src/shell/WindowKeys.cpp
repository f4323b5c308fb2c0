#include "shell/WindowKeys.h"

#include "shell/LayoutFocus.h"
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
#include <algorithm>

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

bool isMultiLineBox(const QObject* control)
{
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

bool isEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Enter that no control of the window took (a key event goes on to the parents of a control
// that ignores it) presses the control with the focus when it is a button, else the window's
// default button, as in a dialog. A multi-line box would take Enter as a line break: in a window
// with a default button it presses that button instead, as every other box does.
class EnterPressesDefault : public QObject {
public:
    explicit EnterPressesDefault(ModuleWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(kEnterFilterName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event))) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_window) return windowEnter(key);
        if (!isMultiLineBox(watched) || !m_window->defaultButton()) return false;
        // Shift+Enter would start a line too; with Ctrl, Alt or the Windows key Enter is no
        // line break and no press.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) pressDefault();
        return true;
    }

private:
    bool windowEnter(const QKeyEvent* key)
    {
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
        return pressDefault();
    }

    bool pressDefault()
    {
        QPushButton* fallback = m_window->defaultButton();
        if (!fallback || !fallback->isEnabled() || !fallback->isVisibleTo(m_window)) return false;
        fallback->click();
        return true;
    }

    ModuleWindow* m_window;
};

} // namespace

QList<QWidget*> tabStops(const ModuleWindow* window)
{
    QWidget* start = window->tabChainStart();
    if (!start || !window->isAncestorOf(start)) start = window->nextInFocusChain();
    QList<QWidget*> stops;
    QWidget* control = start;
    do {
        if (isTabStop(control, window)) stops << control;
        control = control->nextInFocusChain();
    } while (control && control != start);
    return stops;
}

bool isTypingBox(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return !spin->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(control)) return !rich->isReadOnly();
    if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->isEditable();
    return false;
}

QWidget* firstControl(const ModuleWindow* window)
{
    const QList<QWidget*> stops = tabStops(window);
    if (window->tabChainStart()) {
        const auto control = std::find_if(stops.begin(), stops.end(), [](const QWidget* c) { return !isCaption(c); });
        if (control != stops.end()) return optiongroups::tabStopOf(*control);
    }
    const auto box = std::find_if(stops.begin(), stops.end(), isTypingBox);
    if (box != stops.end()) return *box;
    return stops.isEmpty() ? nullptr : optiongroups::tabStopOf(stops.front());
}

void focusFirstControl(ModuleWindow* window)
{
    if (QWidget* first = firstControl(window)) first->setFocus(Qt::TabFocusReason);
}

void windowOpened(ModuleWindow* window)
{
    QObject* enter = window->findChild<QObject*>(kEnterFilterName, Qt::FindDirectChildrenOnly);
    if (!enter) {
        enter = new EnterPressesDefault(window);
        window->installEventFilter(enter);
    }
    // No tool takes a tab character: Tab in a multi-line box moves on, as everywhere else.
    const auto readyMultiLine = [enter](auto* box) {
        box->setTabChangesFocus(true);
        box->installEventFilter(enter);
    };
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) readyMultiLine(box);
    for (QTextEdit* box : window->findChildren<QTextEdit*>()) readyMultiLine(box);
    layoutfocus::keep(window);
    focusFirstControl(window);
}

} // namespace windowkeys
