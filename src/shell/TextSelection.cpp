/*
 * Finds the text edit behind a control and reads, tests or drives it, so that callers need not
 * know which kind of widget they hold. Reading goes through textOf, while pressEditKey sends its
 * key event to the control itself. SelectionWatch uses the same lookup: a focus change or a call
 * of update() finds the current edit again, moves the one signal connection to it and reports a
 * change.
 */
#include "shell/TextSelection.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace textselection {

QWidget* textOf(QWidget* control)
{
    // lineEdit() is null for a combo box that is not editable, and that null is the answer.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    // A date or spin box shows its text in an edit of its own making.
    if (qobject_cast<QAbstractSpinBox*>(control))
        return control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
        return control;
    return nullptr;
}

bool selected(QWidget* control, QString& text)
{
    QWidget* edit = textOf(control);
    if (auto* box = qobject_cast<QLineEdit*>(edit)) {
        // The result says that the control has selectable text, not that some is selected: with no
        // selection it is still true and the text is empty.
        text = box->selectedText();
        return true;
    }
    // As plain text: a paragraph break is a line break, not U+2029.
    if (auto* multi = qobject_cast<QTextEdit*>(edit)) {
        text = multi->textCursor().selection().toPlainText();
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) {
        text = plain->textCursor().selection().toPlainText();
        return true;
    }
    return false;
}

bool editable(QWidget* control)
{
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) return !spin->isReadOnly();
    QWidget* edit = textOf(control);
    if (auto* box = qobject_cast<QLineEdit*>(edit)) return !box->isReadOnly();
    if (auto* multi = qobject_cast<QTextEdit*>(edit)) return !multi->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(edit)) return !plain->isReadOnly();
    return false;
}

void pressEditKey(QWidget* control, QKeySequence::StandardKey edit)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(edit);
    // Without a key bound to this edit nothing is sent, and the caller is not told.
    if (keys.isEmpty() || keys.first().isEmpty()) return;
    const QKeyCombination key = keys.first()[0];
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QCoreApplication::sendEvent(control, &press);
}

} // namespace textselection

SelectionWatch::SelectionWatch(QObject* parent, std::function<QWidget*()> current, std::function<void()> changed)
    : QObject(parent), m_current(std::move(current)), m_changed(std::move(changed))
{
    connect(qApp, &QApplication::focusChanged, this, &SelectionWatch::update);
}

void SelectionWatch::update()
{
    QWidget* text = textselection::textOf(m_current());
    // m_watched turns null when its edit is destroyed, so a new edit is connected even if it lands
    // at the same address.
    if (text != m_watched) {
        disconnect(m_connection);
        m_watched = text;
        if (auto* box = qobject_cast<QLineEdit*>(text))
            m_connection = connect(box, &QLineEdit::selectionChanged, this, [this] { m_changed(); });
        else if (auto* multi = qobject_cast<QTextEdit*>(text))
            m_connection = connect(multi, &QTextEdit::selectionChanged, this, [this] { m_changed(); });
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(text))
            m_connection = connect(plain, &QPlainTextEdit::selectionChanged, this, [this] { m_changed(); });
    }
    // Reported even when the edit is the same, or when there is none before and after.
    m_changed();
}
