#include "shell/NumericBox.h"

#include "platform/Dialogs.h"
#include "platform/GroupSeparators.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "shell/Module1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace {

// The character at `at` of the text as a message names it: in quotes where it can be seen.
QString characterName(const QString& text, qsizetype at)
{
    const QChar c = text.at(at);
    if (c == u'\t') return QStringLiteral("a tab");
    if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029') return QStringLiteral("a line break");
    if (c.isSpace()) return QStringLiteral("a space");
    char32_t code = c.unicode();
    QString shown(c);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        code = QChar::surrogateToUcs4(c, text.at(at + 1));
        shown = text.mid(at, 2);
    }
    if (!QChar::isPrint(code))
        return QStringLiteral("the invisible character U+%1").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
    return u'"' + shown + u'"';
}

QString groupedWith(const QString& separator)
{
    const bool blank = separator.size() == 1 && separator.at(0).isSpace();
    return QStringLiteral("digits grouped with %1").arg(blank ? QStringLiteral("a space") : u'"' + separator + u'"');
}

// Whether the character is the group separator of the locale's own number text where the program
// writes another ("٬" in Arabic).
bool ownGroupSeparator(QChar c)
{
    const QString own = rt::numberLocale().groupSeparator();
    return own.size() == 1 && own.at(0) == c;
}

// The message of a paste refused for what it holds.
QString notTaken(const QString& reason)
{
    return QStringLiteral("This box does not take %1. Nothing was pasted.").arg(reason);
}

// Why a paste that would leave this text in the box is refused: in a box whose pastes must leave
// a number (boxes::setPastesLeaveNumbers), a text that is none. "" when the paste is taken.
QString notANumberLeft(const QLineEdit* box, const QString& text)
{
    if (!boxes::pastesLeaveNumbers(box) || text.trimmed().isEmpty()) return {};
    try {
        rt::toDouble(text);
        return {};
    } catch (const rt::RuntimeError& error) {
        return error.number() == rt::ErrOverflow ? QStringLiteral("a number out of range")
                                                 : QStringLiteral("text that is not a number");
    }
}

} // namespace

NumericBox::NumericBox(QWidget* parent) : QLineEdit(parent) { setTakesNumbers(true); }

void NumericBox::pasteText(const QString& text)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    const QString current = this->text();
    // Blanks and line breaks around the text (a copied line's end) are no part of it. A text of
    // blanks alone has nothing to paste: where the steps drop a blank inside a number, it is
    // refused as that blank is, and the box keeps its text rather than losing the selection.
    const QString pasted = text.trimmed();
    if (pasted.isEmpty() && !text.isEmpty() && hasPipeline()) {
        rt::dialogs().msgBox(notTaken(characterName(text, 0)), rt::vbInformation, QStringLiteral("Paste Error"));
        return;
    }
    const Pasted result = pastedText(pasted, current.left(start), current.mid(end));
    const QString after = current.left(start) + result.kept + current.mid(end);
    // A paste must not change the number silently: text the steps would drop characters from,
    // or with a group separator that "." typing the decimal separator would turn into one, is
    // refused whole, and the message says what the box does not take. Characters the steps only
    // change ("e" typing "E", "٦" typing "6") are pasted as typed. The box's maximum length would
    // cut a paste silently (1234567890123 kept as 1234567890): a text past it is refused whole too.
    QString refusal;
    if (hasPipeline() && rt::holdsGroupSeparator(pasted)) {
        refusal = notTaken(groupedWith(rt::groupSeparator()));
    } else if (hasPipeline() && result.dropped >= 0) {
        const QChar dropped = pasted.at(result.dropped);
        if (result.droppedBy == OneDecPoint) refusal = notTaken(QStringLiteral("a second decimal point"));
        else if (ownGroupSeparator(dropped)) refusal = notTaken(groupedWith(QString(dropped)));
        else refusal = notTaken(characterName(pasted, result.dropped));
    }
    if (refusal.isEmpty() && after.size() > maxLength())
        refusal = QStringLiteral("This box takes at most %1 characters. Nothing was pasted.").arg(maxLength());
    if (refusal.isEmpty() && hasPipeline()) {
        if (const QString reason = notANumberLeft(this, after); !reason.isEmpty()) refusal = notTaken(reason);
    }
    if (refusal.isEmpty()) insert(result.kept);
    else rt::dialogs().msgBox(refusal, rt::vbInformation, QStringLiteral("Paste Error"));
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
    if (typed.size() != 1 || shortcut || !filtersKeys()) {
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
