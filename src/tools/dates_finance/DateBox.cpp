#include "tools/dates_finance/DateBox.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "tools/dates_finance/DateText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <functional>
#include <utility>

using dates::DateEntry;

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    // The text is edited here; the picker's own section editing never sees (nor pads or puts
    // back) a half-typed date.
    lineEdit()->setValidator(nullptr);
    lineEdit()->installEventFilter(this);
    // A date set from outside (the calendar, the arrows, the window) ends the typing.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (m_showingDate) return;
        m_typing = false;
        m_movedOn = false;
    });
}

DateEntry DateBox::entry() const
{
    const QLineEdit* edit = lineEdit();
    if (!DateEntry::fits(edit->text())) return DateEntry(date());
    const int cursor = edit->cursorPosition();
    int anchor = cursor;
    if (edit->hasSelectedText()) {
        const int start = edit->selectionStart();
        anchor = cursor == start ? start + edit->selectionLength() : start;
    }
    return DateEntry(edit->text(), anchor, cursor, m_movedOn);
}

void DateBox::display(const DateEntry& shown)
{
    QLineEdit* edit = lineEdit();
    const QSignalBlocker blocker(edit);
    if (edit->text() != shown.text()) edit->setText(shown.text());
    if (shown.anchor() == shown.cursor()) edit->setCursorPosition(shown.cursor());
    else edit->setSelection(shown.anchor(), shown.cursor() - shown.anchor());
    m_movedOn = shown.movedOn();
}

void DateBox::selectWholeText()
{
    DateEntry whole = entry();
    whole.selectAll();
    display(whole);
}

std::optional<QDate> DateBox::readDate(const QString& text) const
{
    try {
        const QDate read = dates::parseTyped(text);
        if (read >= minimumDate() && read <= maximumDate()) return read;
    } catch (const rt::RuntimeError&) {
    }
    return std::nullopt;
}

void DateBox::showDate(const QDate& shown)
{
    m_showingDate = true;
    setDate(shown);
    m_showingDate = false;
    const QString text = dates::shortText(shown);
    display(DateEntry(text, int(text.size()), int(text.size())));
}

void DateBox::beginTyping()
{
    if (m_typing) return;
    m_typing = true;
    m_before = date();
}

bool DateBox::finishTyping()
{
    if (!m_typing) return true;
    m_typing = false;
    m_movedOn = false;
    if (const std::optional<QDate> read = readDate(lineEdit()->text())) {
        showDate(*read);
        return true;
    }
    refuse();
    return false;
}

bool DateBox::finishForPicker()
{
    const int part = entry().partAt(lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition());
    if (!finishTyping()) return false;
    setCurrentSectionIndex(part);
    return true;
}

void DateBox::typeCharacter(QChar c)
{
    beginTyping();
    DateEntry edited = entry();
    const DateEntry::Typed typed = edited.type(c);
    if (typed == DateEntry::Typed::Refused) {
        refuse();
        return;
    }
    display(edited);
    if (typed != DateEntry::Typed::YearFull) return;
    // A whole year typed: the date shown is read now, the typing going on.
    if (const std::optional<QDate> read = readDate(edited.text())) showDate(*read);
    else refuse();
}

void DateBox::erase(bool backward)
{
    beginTyping();
    DateEntry edited = entry();
    edited.erase(backward);
    display(edited);
}

void DateBox::cut()
{
    if (!lineEdit()->hasSelectedText()) return;
    lineEdit()->copy();
    erase(true);
}

void DateBox::paste(const QString& text)
{
    // Nothing to paste changes nothing.
    if (text.isEmpty()) return;
    const QString pasted = entry().pasted(text);
    if (const std::optional<QDate> read = readDate(pasted)) {
        m_typing = false;
        showDate(*read);
    } else {
        tellRefused();
    }
}

void DateBox::refuse()
{
    m_typing = false;
    showDate(m_before);
    display(DateEntry(date()));
    emit refused();
    tellRefused();
}

void DateBox::tellRefused()
{
    // Shown once the key, paste or focus change that was refused is done.
    const QString title = boxes::caption(this);
    QMetaObject::invokeMethod(
        this, [this, title] { rt::dialogs().msgBox(dates::typedDateHint(minimumDate(), maximumDate()), rt::vbExclamation, title); },
        Qt::QueuedConnection);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // The text's own edits, each through the box.
    const std::pair<QKeySequence::StandardKey, std::function<void()>> edits[] = {
        {QKeySequence::Paste, [this] { paste(QGuiApplication::clipboard()->text()); }},
        {QKeySequence::Cut, [this] { cut(); }},
        {QKeySequence::Copy, [this] { lineEdit()->copy(); }},
        {QKeySequence::SelectAll, [this] { selectWholeText(); }},
    };
    for (const auto& [key, edit] : edits) {
        if (!event->matches(key)) continue;
        event->accept();
        edit();
        return;
    }
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (text.size() == 1 && text.at(0).isPrint() && !command) {
        event->accept();
        typeCharacter(rt::asciiNumberChar(text.at(0)));
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!plain) break;
        event->accept();
        erase(event->key() == Qt::Key_Backspace);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!plain) break;
        // The cursor moves over the text; the typing goes on.
        moveOnText(event);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishTyping();
        QDateEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // The arrows that step a part, the calendar's keys and the like go to the picker.
    if (!finishForPicker()) {
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters an input method composes are typed one by one, as keys are.
    event->accept();
    for (const QChar c : event->commitString()) typeCharacter(rt::asciiNumberChar(c));
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    // The whole date is selected: a digit typed now starts a new date at the month, and a click
    // selects the part clicked instead.
    selectWholeText();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // Tab leaves the box, as it leaves every other box; "/" and the arrows move between its parts.
    return QWidget::focusNextPrevChild(next);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    // The calendar button and the arrows outside the text.
    if (!finishForPicker()) {
        event->accept();
        return;
    }
    QDateEdit::mousePressEvent(event);
}

void DateBox::wheelEvent(QWheelEvent* event)
{
    if (!finishForPicker()) {
        event->accept();
        return;
    }
    QDateEdit::wheelEvent(event);
}

void DateBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The text's own edits, each through the box as its keys go; there is no undo of a date the
    // box has read.
    event->accept();
    const bool selected = lineEdit()->hasSelectedText();
    QPointer<QMenu> menu = new QMenu(this);
    auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, const std::function<void()>& edit) {
        QAction* action = menu->addAction(text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, edit);
    };
    add(QStringLiteral("Cu&t"), QKeySequence::Cut, selected, [this] { cut(); });
    add(QStringLiteral("&Copy"), QKeySequence::Copy, selected, [this] { lineEdit()->copy(); });
    add(QStringLiteral("&Paste"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { paste(QGuiApplication::clipboard()->text()); });
    add(QStringLiteral("Delete"), QKeySequence::Delete, selected, [this] { erase(true); });
    menu->addSeparator();
    add(QStringLiteral("Select All"), QKeySequence::SelectAll, true, [this] { selectWholeText(); });
    menu->exec(event->globalPos());
    delete menu.data();
}

void DateBox::moveOnText(QEvent* event)
{
    {
        const QSignalBlocker blocker(lineEdit());
        static_cast<QObject*>(lineEdit())->event(event);
    }
    m_movedOn = false;
}

void DateBox::mouseOnText(QEvent* event)
{
    moveOnText(event);
    const bool released = event->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText();
    if (released || event->type() == QEvent::MouseButtonDblClick) {
        // A click selects the part clicked: the digits typed next replace it.
        DateEntry clicked = entry();
        clicked.selectPartAt(lineEdit()->cursorPosition());
        display(clicked);
    }
}

bool DateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit()) return QDateEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        mouseOnText(event);
        return true;
    case QEvent::KeyPress:
        // A key sent to the text itself is typed as one sent to the box.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::ContextMenu:
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    default:
        return QDateEdit::eventFilter(watched, event);
    }
}
