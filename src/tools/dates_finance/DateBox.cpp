#include "tools/dates_finance/DateBox.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "tools/dates_finance/DateText.h"
#include "tools/dates_finance/MonthCalendar.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>
#include <utility>

using dates::DateEntry;

namespace {

// F4, or Alt and Up or Down: the keys of a drop-down list that open it and close it again.
bool dropDownKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F4) return !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    return (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && (modifiers & Qt::AltModifier);
}

// The picker must not see the text's own signals while the box edits it; what follows the
// selection (the Edit commands' Cut and Copy) is still told when the selection changed.
class SelectionTold {
public:
    explicit SelectionTold(QLineEdit* edit) : m_edit(edit), m_before(selection(edit)) {}
    ~SelectionTold()
    {
        if (m_edit && selection(m_edit) != m_before) emit m_edit->selectionChanged();
    }
    SelectionTold(const SelectionTold&) = delete;
    SelectionTold& operator=(const SelectionTold&) = delete;

private:
    static std::pair<int, QString> selection(const QLineEdit* edit) { return {edit->selectionStart(), edit->selectedText()}; }
    QPointer<QLineEdit> m_edit;
    std::pair<int, QString> m_before;
};

} // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    // Its arrow drops down a month calendar (made when the arrow is first clicked, readyCalendar).
    setCalendarPopup(true);
    // The text is edited here; the picker's own section editing never sees (nor pads or puts
    // back) a half-typed date.
    lineEdit()->setValidator(nullptr);
    lineEdit()->installEventFilter(this);
    // No text dropped on the box reaches it unread.
    setAcceptDrops(false);
    lineEdit()->setAcceptDrops(false);
    // A date set from outside (the calendar, the arrows, the window) ends the typing; the box's
    // own edits before it are no longer undone.
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (m_showingDate) return;
        m_typing = false;
        m_movedOn = false;
        m_undo.clear();
        m_redo.clear();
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
    const bool changed = edit->text() != shown.text();
    {
        const SelectionTold told(edit);
        const QSignalBlocker blocker(edit);
        if (changed) edit->setText(shown.text());
        if (shown.anchor() == shown.cursor()) edit->setCursorPosition(shown.cursor());
        else edit->setSelection(shown.anchor(), shown.cursor() - shown.anchor());
    }
    m_movedOn = shown.movedOn();
    if (changed) emit textEdited();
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

void DateBox::takeDate(const QDate& read)
{
    m_showingDate = true;
    setDate(read);
    m_showingDate = false;
}

void DateBox::showDate(const QDate& shown)
{
    takeDate(shown);
    const QString text = dates::shortText(shown);
    display(DateEntry(text, int(text.size()), int(text.size())));
}

void DateBox::rememberForUndo()
{
    m_undo.push_back(entry());
    m_redo.clear();
    m_typing = true;
}

void DateBox::showEdited(const DateEntry& edited)
{
    m_typing = true;
    display(edited);
    // A whole date given back is read as the year's last digit reads it; the text stays as it was.
    const QString year = edited.text().section(u'/', 2);
    if (year.size() != 4) return;
    if (const std::optional<QDate> read = readDate(edited.text())) {
        takeDate(*read);
        display(edited);
    }
}

void DateBox::undo()
{
    if (m_undo.empty()) return;
    m_redo.push_back(entry());
    const DateEntry back = m_undo.back();
    m_undo.pop_back();
    showEdited(back);
}

void DateBox::redo()
{
    if (m_redo.empty()) return;
    m_undo.push_back(entry());
    const DateEntry again = m_redo.back();
    m_redo.pop_back();
    showEdited(again);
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

void DateBox::readyCalendar()
{
    // Most boxes never drop their calendar down, and a calendar costs as much to make as the rest
    // of the window: it is made when first needed, one that takes no typed date (a date is typed
    // into the box).
    if (m_calendarReady) return;
    m_calendarReady = true;
    setCalendarWidget(newMonthCalendar());
    // The drop-down that holds it, for Escape, and its days, for the keys that close it.
    calendarWidget()->window()->installEventFilter(this);
    if (auto* days = calendarWidget()->findChild<QAbstractItemView*>()) days->installEventFilter(this);
}

void DateBox::watchDropDown(const QEvent* event)
{
    // The picker takes each day the arrow keys move to as they move, and so forgets the date the
    // calendar dropped down from; Escape puts that date back before the calendar closes.
    if (event->type() == QEvent::Show) m_dateAtDrop = date();
    if (event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel)
        && m_dateAtDrop.isValid())
        setDate(m_dateAtDrop);
}

bool DateBox::closeDropDownByKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !dropDownKey(*static_cast<const QKeyEvent*>(event))) return false;
    // The keys that dropped the calendar down close it with the day it shows, as Enter does (the
    // day grid would take Alt and an arrow as a week's move).
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(calendarWidget()->findChild<QAbstractItemView*>(), &enter);
    return true;
}

void DateBox::dropCalendarDown()
{
    // The picker drops its calendar down only for a press on its arrow: the press is made there.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPointF arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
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
    DateEntry edited = entry();
    const DateEntry::Typed typed = edited.type(c);
    if (typed == DateEntry::Typed::Refused || edited.text() != lineEdit()->text()) rememberForUndo();
    m_typing = true;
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
    DateEntry edited = entry();
    edited.erase(backward);
    if (edited.text() != lineEdit()->text()) rememberForUndo();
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
    // A whole date is that date, whatever the box shows and wherever its cursor stands; anything
    // else goes in place of the selection, and the text that makes must be a date.
    std::optional<QDate> read = readDate(text);
    if (!read) read = readDate(entry().pasted(text));
    if (read) {
        rememberForUndo();
        m_typing = false;
        showDate(*read);
    } else {
        tellRefused();
    }
}

void DateBox::refuse()
{
    // The last date the box showed (and the window uses) comes back; the text refused can be
    // brought back by undo.
    m_typing = false;
    showDate(date());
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

bool DateBox::editByKey(QKeyEvent* event)
{
    const std::pair<QKeySequence::StandardKey, std::function<void()>> edits[] = {
        {QKeySequence::Paste, [this] { paste(QGuiApplication::clipboard()->text()); }},
        {QKeySequence::Cut, [this] { cut(); }},
        {QKeySequence::Copy, [this] { lineEdit()->copy(); }},
        {QKeySequence::SelectAll, [this] { selectWholeText(); }},
        {QKeySequence::Undo, [this] { undo(); }},
        {QKeySequence::Redo, [this] { redo(); }},
    };
    for (const auto& [key, edit] : edits) {
        if (!event->matches(key)) continue;
        edit();
        return true;
    }
    return false;
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (editByKey(event)) return;
    if (dropDownKey(*event)) {
        dropCalendarDown();
        return;
    }
    // A character is the one the layout makes, with Shift or AltGr (sent as Ctrl+Alt by some
    // systems) as it needed; Ctrl, Alt or Meta alone make a command, not a character.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool altGr = modifiers.testFlags(Qt::ControlModifier | Qt::AltModifier);
    const bool command = (modifiers & Qt::MetaModifier) || (!altGr && (modifiers & (Qt::ControlModifier | Qt::AltModifier)));
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint() && !command) {
        typeCharacter(rt::asciiNumberChar(text.at(0)));
        return;
    }
    const bool plain = !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (plain) erase(event->key() == Qt::Key_Backspace);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // The cursor moves over the text (Shift selecting); the typing goes on.
        if (plain) moveOnText(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishTyping();
        QDateEdit::keyPressEvent(event);
        return;
    case Qt::Key_F4:
        // With Alt or Meta: a command of the system's, nothing of the box's.
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The keys that step a part go to the picker, from the date shown.
        if (finishForPicker()) QDateEdit::keyPressEvent(event);
        return;
    default:
        // A modifier pressed alone and every key the box has no use for change nothing here;
        // the window may still take them (Escape, a menu's Alt).
        event->ignore();
        return;
    }
}

void DateBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters an input method composes are typed one by one, as keys are.
    event->accept();
    for (const QChar c : event->commitString()) typeCharacter(rt::asciiNumberChar(c));
}

namespace {

// The focus went to the box's own menu or another program for a while and comes back to go on
// with the same typing and selection.
bool focusAwayForAWhile(const QFocusEvent* event)
{
    return event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

void DateBox::focusInEvent(QFocusEvent* event)
{
    if (focusAwayForAWhile(event)) {
        const DateEntry kept = entry();
        QDateEdit::focusInEvent(event);
        display(kept);
        return;
    }
    QDateEdit::focusInEvent(event);
    // The whole date is selected: a digit typed now starts a new date at the month, and a click
    // selects the part clicked instead.
    selectWholeText();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (focusAwayForAWhile(event)) {
        const DateEntry kept = entry();
        QDateEdit::focusOutEvent(event);
        display(kept);
        return;
    }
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
    // The calendar button and the arrows outside the text; the calendar drops down only from here.
    readyCalendar();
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
    // The text's own edits, each through the box as its keys go, on the part selected.
    event->accept();
    const bool selected = lineEdit()->hasSelectedText();
    QPointer<QMenu> menu = new QMenu(this);
    auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, const std::function<void()>& edit) {
        QAction* action = menu->addAction(text + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, edit);
    };
    add(QStringLiteral("&Undo"), QKeySequence::Undo, !m_undo.empty(), [this] { undo(); });
    add(QStringLiteral("&Redo"), QKeySequence::Redo, !m_redo.empty(), [this] { redo(); });
    menu->addSeparator();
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
        const SelectionTold told(lineEdit());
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
    if (watched != lineEdit()) {
        if (m_calendarReady && watched == calendarWidget()->window()) watchDropDown(event);
        const bool inCalendar = m_calendarReady && calendarWidget()->isAncestorOf(qobject_cast<QWidget*>(watched));
        if (inCalendar && closeDropDownByKey(event)) return true;
        return QDateEdit::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::MiddleButton) {
            // The middle button pastes the text selected elsewhere, read as every paste is.
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (event->type() == QEvent::MouseButtonRelease && clipboard->supportsSelection())
                paste(clipboard->text(QClipboard::Selection));
            return true;
        }
        // The right button opens the box's menu on the selection as it is.
        if (button == Qt::RightButton) return true;
        mouseOnText(event);
        return true;
    }
    case QEvent::InputMethod:
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
    case QEvent::Drop:
    case QEvent::DragEnter:
    case QEvent::DragMove:
        event->ignore();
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
