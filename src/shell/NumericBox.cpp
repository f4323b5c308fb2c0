#include "shell/NumericBox.h"

#include "shell/Module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

// Keystrokes sent while a box handles a key press wait for the end of that key press and are
// then delivered at once, before any key the user typed after it: fast typing ("12+34") keeps
// its order. They go to the box that received the key, which has the focus within its window
// even while another window is the active one. Keystrokes sent from anywhere else go out when
// the event loop next runs, to the control that has the focus.
struct PendingKeys {
    QString keys;
    QPointer<QWidget> target;
};
QList<PendingKeys>& pendingKeys()
{
    static QList<PendingKeys> keys;
    return keys;
}
int keyPressDepth = 0;
QPointer<QWidget> keyReceiver;

void deliver(const QString& keys, QWidget* target)
{
    if (!target) return;
    int key = 0;
    QString text;
    if (keys.compare(QLatin1String("{TAB}"), Qt::CaseInsensitive) == 0) {
        key = Qt::Key_Tab;
        text = QStringLiteral("\t");
    } else if (keys.compare(QLatin1String("{END}"), Qt::CaseInsensitive) == 0) {
        key = Qt::Key_End;
    } else if (keys.size() == 1) {
        const QChar c = keys.at(0);
        key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        text = keys;
    } else {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

struct KeyPressScope {
    explicit KeyPressScope(QWidget* receiver)
    {
        if (keyPressDepth++ == 0) keyReceiver = receiver;
    }
    ~KeyPressScope()
    {
        if (--keyPressDepth > 0) return;
        keyReceiver = nullptr;
        while (!pendingKeys().isEmpty()) {
            const PendingKeys next = pendingKeys().takeFirst();
            deliver(next.keys, next.target);
        }
    }
};

} // namespace

NumericBox::NumericBox(QWidget* parent) : QLineEdit(parent) {}

std::vector<NumericBox::Step> NumericBox::standardPipeline(Step filter)
{
    return {UpperE, StarTypesE, PlusTabs, OneDecPoint, filter};
}

void NumericBox::keyPressEvent(QKeyEvent* event)
{
    const KeyPressScope scope(this);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    const QString typed = event->text();
    // A character typed with Alt or the Windows key is a command no menu took, never part of
    // the number: the box would otherwise take it past its filter. (Ctrl+Alt is AltGr.)
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (typed.size() == 1 && typed.at(0).isPrint() && (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        && !(modifiers & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    // Keys without a character (arrows, Home, Delete) and shortcuts go their usual way.
    const bool shortcut = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (typed.size() != 1 || shortcut || m_steps.empty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int key = typed.at(0).unicode();
    const int original = key;
    for (Step step : m_steps) {
        if (key == 0) break;
        switch (step) {
        case UpperE:
            if (key == 'e') key = 'E';
            break;
        case StarTypesE:
            if (key == '*') SendKeys(QStringLiteral("E"));
            break;
        case PlusTabs:
            if (key == '+') SendKeys(QStringLiteral("{TAB}"));
            break;
        case OneDecPoint:
            OneDecPt(key, text());
            break;
        case Digits:
            DigitsOnly(key);
            break;
        case Filter:
            if (m_filter) m_filter(key);
            break;
        }
    }
    if (key == 0) {
        event->accept();
        return;
    }
    if (key == original) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(key)));
    QLineEdit::keyPressEvent(&changed);
}

void NumericBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A mouse click would place the cursor after this; select once the click is done.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    selectAll();
    if (m_editStateOnFocus) SetEditState();
}

void NumericBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    SetEditState();
}

void SendKeys(const QString& keys)
{
    if (keyPressDepth > 0) {
        pendingKeys().append({keys, keyReceiver});
        return;
    }
    QTimer::singleShot(0, qApp, [keys] { deliver(keys, QApplication::focusWidget()); });
}
