#include "tools/dates_finance/DateBox.h"

#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "shell/BoxReading.h"
#include "tools/dates_finance/DateText.h"

#include <QKeyEvent>

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {}

bool DateBox::finishTyping()
{
    if (!m_typing) return true;
    const bool read = readTyped();
    m_typing = false;
    m_typed.clear();
    m_movedOn = false;
    return read;
}

bool DateBox::readTyped()
{
    // Until a year is typed the picker's own parts stand (a month or a day changed alone).
    if (m_typed.section(u'/', 2).isEmpty()) return true;
    try {
        const QDate date = dates::parseTyped(m_typed);
        if (date < minimumDate() || date > maximumDate()) rt::raise(rt::ErrOverflow);
        if (date != this->date()) setDate(date);
        return true;
    } catch (const rt::RuntimeError&) {
        refuse();
        return false;
    }
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (text.size() == 1 && text.at(0).isPrint() && !command) {
        typeCharacter(event, rt::asciiNumberChar(text.at(0)));
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        finishTyping();
    } else if (!command) {
        // Arrows, Backspace and the like edit the picker's parts one at a time from here on.
        finishTyping();
        m_wholeDate = false;
    }
    QDateEdit::keyPressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    m_wholeDate = true;
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    finishTyping();
    QDateEdit::focusOutEvent(event);
}

void DateBox::typeCharacter(QKeyEvent* event, QChar c)
{
    event->accept();
    if (!m_typing) {
        m_typing = true;
        m_before = date();
        m_movedOn = false;
        m_typed.clear();
        // A date typed into a box just entered is a whole date; typing after moving to a part
        // keeps the parts before it.
        if (m_wholeDate) setSelectedSection(MonthSection);
        else if (currentSection() == DaySection) m_typed = dates::shortText(date()).left(3);
        else if (currentSection() == YearSection) m_typed = dates::shortText(date()).left(6);
        m_wholeDate = false;
    }
    if (c == u'/' && m_movedOn) {
        // The picker has already moved on to this part.
        m_movedOn = false;
        return;
    }
    if (!dates::typedDateCanGoOn(m_typed + c)) {
        refuse();
        return;
    }
    const Section before = currentSection();
    m_typed += c;
    forward(event, c);
    m_movedOn = c != u'/' && currentSection() != before;
    if (m_movedOn) m_typed += u'/';
    if (m_typed.section(u'/', 2).size() == 4) readTyped();
}

void DateBox::forward(QKeyEvent* event, QChar c)
{
    const Qt::Key key = c == u'/' ? Qt::Key_Slash : Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
    QKeyEvent typed(event->type(), key, event->modifiers(), QString(c));
    QDateEdit::keyPressEvent(&typed);
}

void DateBox::refuse()
{
    m_typing = false;
    m_typed.clear();
    m_movedOn = false;
    m_wholeDate = true;
    setDate(m_before);
    emit refused();
    setSelectedSection(MonthSection);
    // Shown once the key or focus change that ended the typing is done.
    const QString title = boxes::caption(this);
    QMetaObject::invokeMethod(
        this, [this, title] { rt::dialogs().msgBox(dates::typedDateHint(minimumDate(), maximumDate()), rt::vbExclamation, title); },
        Qt::QueuedConnection);
}
