#include "kit/Keyboard.h"

#include "kit/Kit.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace kit {
namespace {

Layout& currentLayout()
{
    static Layout layout = Layout::US;
    return layout;
}

// One key as a keyboard sends it: the modifier keys held down for it, in the order pressed.
struct Stroke {
    Qt::Key key = Qt::Key_unknown;
    QString text;
    std::vector<Qt::Key> held;
    Qt::KeyboardModifiers extra;  // the keypad's own flag
};

Qt::KeyboardModifier modifierOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    case Qt::Key_Meta: return Qt::MetaModifier;
    // AltGr and Caps Lock change the character a key makes, not the modifiers Qt reports.
    default: return Qt::NoModifier;
    }
}

// The modifier keys a character needs on the layout.
std::vector<Qt::Key> heldFor(QChar c, Layout layout)
{
    const auto in = [c](const char* set) { return c.unicode() < 128 && std::strchr(set, char(c.unicode())); };
    if (c.isUpper()) return {Qt::Key_Shift};
    switch (layout) {
    case Layout::US:
        if (in("~!@#$%^&*()_+{}|:\"<>?")) return {Qt::Key_Shift};
        break;
    case Layout::German:
        if (in("!\"$%&/()=?`*'>;:_")) return {Qt::Key_Shift};
        if (in("@{}[]\\|~")) return {Qt::Key_AltGr};
        break;
    case Layout::French:
        if (c.isDigit() || in("/.?%+")) return {Qt::Key_Shift};
        if (in("@#{}[]\\|~^`")) return {Qt::Key_AltGr};
        break;
    }
    return {};
}

const QList<QPair<QString, Qt::Key>>& namedKeys()
{
    static const QList<QPair<QString, Qt::Key>> keys = {
        {QStringLiteral("TAB"), Qt::Key_Tab},        {QStringLiteral("ENTER"), Qt::Key_Return},
        {QStringLiteral("BS"), Qt::Key_Backspace},   {QStringLiteral("DEL"), Qt::Key_Delete},
        {QStringLiteral("INS"), Qt::Key_Insert},     {QStringLiteral("HOME"), Qt::Key_Home},
        {QStringLiteral("END"), Qt::Key_End},        {QStringLiteral("LEFT"), Qt::Key_Left},
        {QStringLiteral("RIGHT"), Qt::Key_Right},    {QStringLiteral("UP"), Qt::Key_Up},
        {QStringLiteral("DOWN"), Qt::Key_Down},      {QStringLiteral("PGUP"), Qt::Key_PageUp},
        {QStringLiteral("PGDN"), Qt::Key_PageDown},  {QStringLiteral("ESC"), Qt::Key_Escape},
        {QStringLiteral("F4"), Qt::Key_F4},          {QStringLiteral("SHIFT"), Qt::Key_Shift},
        {QStringLiteral("CTRL"), Qt::Key_Control},   {QStringLiteral("ALT"), Qt::Key_Alt},
        {QStringLiteral("ALTGR"), Qt::Key_AltGr},    {QStringLiteral("CAPSLOCK"), Qt::Key_CapsLock},
    };
    return keys;
}

// The text a named key sends by itself.
QString keyText(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: return {};
    }
}

Stroke character(QChar c)
{
    Stroke stroke;
    stroke.key = c.isLetter() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key(c.unicode());
    stroke.text = QString(c);
    stroke.held = heldFor(c, currentLayout());
    return stroke;
}

// A name in braces: a named key, a character, or modifiers joined to one of them by "+".
std::optional<Stroke> combination(const QString& name)
{
    if (name == u"KEYPAD.") return Stroke{Qt::Key_Period, QStringLiteral("."), {}, Qt::KeypadModifier};
    if (name == u"KEYPAD,") return Stroke{Qt::Key_Comma, QStringLiteral(","), {}, Qt::KeypadModifier};
    if (name == u"KEYPADENTER") return Stroke{Qt::Key_Enter, QStringLiteral("\r"), {}, Qt::KeypadModifier};
    const QStringList parts = name.split(u'+');
    Stroke stroke;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        std::optional<Qt::Key> key;
        for (const auto& [keyName, named] : namedKeys())
            if (part.compare(keyName, Qt::CaseInsensitive) == 0) key = named;
        if (!key && part.size() == 1) key = Qt::Key(part.at(0).toUpper().unicode());
        if (!key) return std::nullopt;
        const bool last = i == parts.size() - 1;
        if (!last) {
            stroke.held.push_back(*key);
            continue;
        }
        stroke.key = *key;
        stroke.text = keyText(*key);
        if (part.size() == 1) {
            const bool control = std::find(stroke.held.begin(), stroke.held.end(), Qt::Key_Control) != stroke.held.end();
            const QChar c = std::find(stroke.held.begin(), stroke.held.end(), Qt::Key_Shift) != stroke.held.end()
                                ? part.at(0).toUpper()
                                : part.at(0).toLower();
            // Ctrl with a letter sends its control character, as X11 does.
            stroke.text = control && c.isLetter() ? QString(QChar(c.toUpper().unicode() - 'A' + 1)) : QString(c);
        }
    }
    return stroke;
}

std::vector<Stroke> strokes(const QString& keys)
{
    std::vector<Stroke> out;
    for (qsizetype i = 0; i < keys.size();) {
        if (keys.at(i) == u'{') {
            const qsizetype close = keys.indexOf(u'}', i + 2);
            const std::optional<Stroke> stroke = close < 0 ? std::nullopt : combination(keys.mid(i + 1, close - i - 1));
            if (stroke) {
                out.push_back(*stroke);
                i = close + 1;
                continue;
            }
            if (close >= 0) ADD_FAILURE() << "no key " << keys.mid(i, close - i + 1).toStdString();
        }
        out.push_back(character(keys.at(i++)));
    }
    return out;
}

// The window a keyboard's keys reach: an open menu's while one is open, else the focus widget's.
QWindow* keyWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->window()->windowHandle();
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->window()->windowHandle() : nullptr;
}

// A key as the window system delivers it: a press is first offered to the shortcuts (the focus
// widget may claim it as an override), then reaches the focus widget or the open menu.
void send(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindow* window = keyWindow();
    // A key released after its press closed the window with the focus goes nowhere.
    if (!window && type == QEvent::KeyRelease) return;
    if (!window) {
        ADD_FAILURE() << "no control has the focus";
        return;
    }
    qt_handleKeyEvent(window, type, key, modifiers, text);
}

void press(const Stroke& stroke)
{
    // Each key reports the modifiers held before it, as X11 sends it: Qt then reports a
    // modifier key's press with its own modifier held and its release without it.
    Qt::KeyboardModifiers modifiers;
    for (const Qt::Key held : stroke.held) {
        send(QEvent::KeyPress, held, modifiers, {});
        modifiers |= modifierOf(held);
        settle();
    }
    // A modifier alone: its own press and release.
    const Qt::KeyboardModifier own = modifierOf(stroke.key);
    send(QEvent::KeyPress, stroke.key, modifiers | stroke.extra, stroke.text);
    send(QEvent::KeyRelease, stroke.key, modifiers | own | stroke.extra, stroke.text);
    settle();
    for (auto held = stroke.held.rbegin(); held != stroke.held.rend(); ++held) {
        send(QEvent::KeyRelease, *held, modifiers, {});
        modifiers &= ~Qt::KeyboardModifiers(modifierOf(*held));
        settle();
    }
}

} // namespace

KeyboardLayout::KeyboardLayout(Layout layout) : m_previous(currentLayout()) { currentLayout() = layout; }

KeyboardLayout::~KeyboardLayout() { currentLayout() = m_previous; }

void pressKeys(const QString& keys)
{
    for (const Stroke& stroke : strokes(keys)) press(stroke);
}

} // namespace kit
