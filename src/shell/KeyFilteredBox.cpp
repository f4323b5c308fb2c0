/*
 * Runs typed and pasted characters through a box's steps and delivers the keystrokes those steps
 * send. typedKey handles one character, and pastedText calls it for each printable one. A step
 * that calls SendKeys during a key press only queues the keystroke; the outermost KeyPressScope
 * delivers the queue when it ends. The queue, the nesting depth, the receiver and the paste flag
 * are shared by all boxes and have no lock, so they rely on use from the GUI thread.
 */
#include "shell/KeyFilteredBox.h"

#include "platform/NumberText.h"
#include "shell/Module1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// A keystroke waits with the box that received the key press it came from; that box has the
// focus within its window even while another window is the active one.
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
bool pastingNow = false;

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
        // Qt's codes for A to Z run in order, so "c" gives Key_A + 2, which is Key_C; the text
        // keeps the case as sent.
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

struct PasteScope {
    PasteScope() { pastingNow = true; }
    ~PasteScope() { pastingNow = false; }
};

} // namespace

std::vector<KeyFilteredBox::Step> KeyFilteredBox::standardPipeline(Step filter)
{
    return {UpperE, StarTypesE, PlusTabs, OneDecPoint, filter};
}

bool KeyFilteredBox::pasting() { return pastingNow; }

int KeyFilteredBox::typedKey(int key, const QString& text, bool keypad, Step* droppedBy) const
{
    if (m_numbers) {
        if (key > 0 && key <= 0xFFFF) key = rt::asciiNumberChar(QChar(key)).unicode();
        DecimalKeyIn(key, keypad);
    }
    for (Step step : m_steps) {
        if (key == 0) break;
        switch (step) {
        case UpperE:
            if (key == 'e') key = 'E';
            break;
        case StarTypesE:
            // The "*" itself goes on to the later steps, which decide whether it is typed.
            if (key == '*') SendKeys(QStringLiteral("E"));
            break;
        case PlusTabs:
            if (key == '+') SendKeys(QStringLiteral("{TAB}"));
            break;
        case OneDecPoint:
            OneDecPt(key, text);
            break;
        case Digits:
            DigitsOnly(key);
            break;
        case Filter:
            if (m_filter) m_filter(key);
            break;
        }
        if (key == 0 && droppedBy) *droppedBy = step;
    }
    if (m_numbers) DecimalKeyOut(key);
    return key;
}

KeyFilteredBox::Pasted KeyFilteredBox::pastedText(const QString& text, const QString& before, const QString& after) const
{
    Pasted out;
    if (!filtersKeys()) {
        out.kept = text;
        return out;
    }
    const PasteScope scope;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        Step step = Filter;
        // The steps see what was kept so far: where they drop only a second decimal point, pasting
        // "1.5.2" into an empty box keeps "1.52" and reports position 3.
        const int key = c.isPrint() ? typedKey(c.unicode(), before + out.kept + after, false, &step) : 0;
        if (key > 0 && key <= 0xFFFF) {
            out.kept += QChar(key);
        } else if (out.dropped < 0) {
            out.dropped = i;
            out.droppedBy = step;
        }
    }
    return out;
}

KeyPressScope::KeyPressScope(QWidget* receiver)
{
    // Only the outermost scope names the receiver; a nested one leaves it unchanged.
    if (keyPressDepth++ == 0) keyReceiver = receiver;
}

KeyPressScope::~KeyPressScope()
{
    if (--keyPressDepth > 0) return;
    keyReceiver = nullptr;
    while (!pendingKeys().isEmpty()) {
        // Taken off the queue before delivery, because the delivered key may open a scope of its
        // own, whose end then works through the rest.
        const PendingKeys next = pendingKeys().takeFirst();
        deliver(next.keys, next.target);
    }
}

void SendKeys(const QString& keys)
{
    if (pastingNow) return;
    if (keyPressDepth > 0) {
        pendingKeys().append({keys, keyReceiver});
        return;
    }
    // The focus is looked up when the timer fires, not when SendKeys is called.
    QTimer::singleShot(0, qApp, [keys] { deliver(keys, QApplication::focusWidget()); });
}
