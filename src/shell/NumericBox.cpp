#include "shell/NumericBox.h"

#include "platform/Dialogs.h"
#include "platform/GroupSeparators.h"
#include "shell/Module1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

NumericBox::NumericBox(QWidget* parent) : QLineEdit(parent) { setTakesNumbers(true); }

void NumericBox::pasteText(const QString& text)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const QString current = this->text();
    // Blanks and line breaks around the text (a copied line's end) are no part of it.
    const QString pasted = text.trimmed();
    const QString kept = pastedText(pasted, current.left(start), current.mid(end));
    // A paste must not change the number silently: text the steps would drop characters from,
    // or with a group separator that "." typing the decimal separator would turn into one, is
    // refused whole. Characters the steps only change ("e" typing "E") are pasted as typed.
    if (hasPipeline() && (kept.size() != pasted.size() || rt::holdsGroupSeparator(pasted))) {
        rt::dialogs().msgBox(QStringLiteral("This box cannot take the pasted text as it is. Nothing was pasted."),
                             rt::vbInformation, QStringLiteral("Paste Error"));
        return;
    }
    insert(kept);
}

void NumericBox::keyPressEvent(QKeyEvent* event)
{
    const KeyPressScope scope(this);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) pasteText(QApplication::clipboard()->text());
        event->accept();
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
    if (typed.size() != 1 || shortcut || !hasPipeline()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int original = typed.at(0).unicode();
    const int key = typedKey(original, text(), modifiers & Qt::KeypadModifier);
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
    // The middle button pastes the selection where the system has one.
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteText(clipboard->text(QClipboard::Selection));
    } else {
        QLineEdit::mouseReleaseEvent(event);
    }
    SetEditState();
}

void NumericBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the action wired to QLineEdit::paste: it pastes through the steps.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
            connect(action, &QAction::triggered, this, [this] { pasteText(QApplication::clipboard()->text()); });
    }
    menu->popup(event->globalPos());
}

void NumericBox::dropEvent(QDropEvent* event)
{
    // Text moved within the box is already the box's own.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteText(event->mimeData()->text());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}
