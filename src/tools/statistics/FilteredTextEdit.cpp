#include "tools/statistics/FilteredTextEdit.h"

#include "shell/Module1.h"

#include <QKeyEvent>
#include <QTimer>

FilteredTextEdit::FilteredTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, as in a single-line box.
    setTabChangesFocus(true);
}

void FilteredTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!m_filter || typed.size() != 1 || shortcut || tab) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    int key = typed.at(0).unicode();
    const int original = key;
    m_filter(key);
    if (key == 0) {
        event->accept();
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
