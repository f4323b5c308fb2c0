#include "tools/statistics/FilteredTextEdit.h"

#include "shell/Module1.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTimer>

FilteredTextEdit::FilteredTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in a single-line box.
    setTabChangesFocus(true);
}

void FilteredTextEdit::pasteText(const QString& text)
{
    QTextCursor cursor = textCursor();
    const QString all = toPlainText();
    const QString kept = pastedText(text, all.left(cursor.selectionStart()), all.mid(cursor.selectionEnd())).kept;
    cursor.insertText(kept);
    setTextCursor(cursor);
}

void FilteredTextEdit::keyPressEvent(QKeyEvent* event)
{
    const KeyPressScope scope(this);
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!hasPipeline() || typed.size() != 1 || shortcut || tab) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    const int original = typed.at(0).unicode();
    const int key = typedKey(original, toPlainText());
    if (key == 0) {
        // A line break the box refuses is the window's Enter (its default button).
        if (original == '\r' || original == '\n') event->ignore();
        else event->accept();
        return;
    }
    if (key == original) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), QString(QChar(key)));
    QPlainTextEdit::keyPressEvent(&changed);
}

void FilteredTextEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus()) selectAll();
    });
    selectAll();
}

void FilteredTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    SetEditState();
}

void FilteredTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText()) pasteText(source->text());
}
