#include "kit/Checks.h"

#include "platform/RuntimeError.h"
#include "shell/TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace kit {

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

bool looksBroken(const QString& text)
{
    // A negative zero counts only where no digit, letter or point comes before the minus and
    // the zero (with only zeros after its point) is the whole number. A comma with a digit after
    // it is a decimal point ("-0,5" in German); one before a blank parts a list ("-0, 2"). A minus
    // standing apart from a zero counts only at the end of a line, where nothing follows the
    // zero it takes away.
    static const QRegularExpression bad(
        QStringLiteral(R"((?<![a-z])(nan|inf)(?![a-z]))"
                       R"(|(?<![\w.])-0([.,]0+)?(e[+-]?\d+)?(?![\d.]|,\d))"
                       R"(|(?<![\w.])-[ \t]+0([.,]0+)?(?=[ \t]*(\r|\n|$)))"),
        QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

namespace {

// The texts one control shows a user; an editable box only where it no longer holds what was
// typed into it.
QStringList textsOf(QWidget* control, const QHash<const QWidget*, QString>& typed)
{
    QStringList texts{control->toolTip()};
    if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const auto was = typed.constFind(control);
        if (edit->isReadOnly() || (was != typed.constEnd() && *was != edit->text())) texts << edit->text();
        // A box too narrow for its text repeats it above its own tooltip: what was typed, again.
        else if (!edit->text().isEmpty() && (texts[0] == edit->text() || texts[0].startsWith(edit->text() + u'\n')))
            texts[0].remove(0, edit->text().size());
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) texts << text->toPlainText();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        const auto was = typed.constFind(control);
        if (was == typed.constEnd() || *was != plain->toPlainText()) texts << plain->toPlainText();
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) texts << button->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    }
    return texts;
}

} // namespace

void expectNothingBroken(QWidget* window, const QString& context, const QHash<const QWidget*, QString>& typed)
{
    EXPECT_FALSE(looksBroken(window->windowTitle())) << context.toStdString() << ": the window title shows \""
                                                      << window->windowTitle().toStdString() << "\"";
    for (QWidget* control : window->findChildren<QWidget*>()) {
        for (const QString& shown : textsOf(control, typed))
            EXPECT_FALSE(looksBroken(shown)) << context.toStdString() << ": " << control->objectName().toStdString()
                                             << " shows \"" << shown.toStdString() << "\"";
    }
}

void expectNoneBroken(const QStringList& texts, const QString& context)
{
    for (const QString& text : texts)
        EXPECT_FALSE(looksBroken(text)) << context.toStdString() << ": \"" << text.toStdString() << "\"";
}

namespace {

bool shownToUser(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control; w && w != window; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

// An option button or check box: its caption is clipped to the room beside the indicator, never
// shrunk or wrapped.
bool isCaptioned(const QWidget* control) { return qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control); }

bool captionFits(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton*>(button);
    const QRect room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                       &option, button);
    // What shows: the caption without its mnemonic marks; blanks that pad it show nothing.
    QString shown = button->text();
    shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return QFontMetricsF(button->font()).horizontalAdvance(shown.trimmed()) <= room.width() + 0.5;
}

} // namespace

void expectTextsFit(QWidget* window, const QString& context)
{
    window->grab();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!shownToUser(control, window)) continue;
        const std::string where = context.toStdString() + ": " + control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_TRUE(textfit::fits(label)) << where << " cuts \"" << label->text().toStdString() << "\"";
        } else if (isCaptioned(control)) {
            auto* button = static_cast<QAbstractButton*>(control);
            EXPECT_TRUE(captionFits(button)) << where << " cuts \"" << button->text().toStdString() << "\"";
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            if (box->hasFocus() || textfit::fits(box)) continue;
            const std::string text = box->text().toStdString();
            EXPECT_EQ(box->cursorPosition(), 0) << where << " does not show the start of \"" << text << "\"";
            EXPECT_EQ(box->toolTip().section(QLatin1Char('\n'), 0, 0), box->text())
                << where << " hides part of \"" << text << "\" without a tooltip";
        }
    }
}

bool textFits(QWidget* window, const QString& name)
{
    QWidget* control = window->findChild<QWidget*>(name);
    EXPECT_TRUE(control) << "no control " << name.toStdString();
    if (!control) return false;
    window->grab();
    if (auto* label = qobject_cast<QLabel*>(control)) return textfit::fits(label);
    if (auto* box = qobject_cast<QLineEdit*>(control)) return textfit::fits(box);
    if (isCaptioned(control)) return captionFits(static_cast<QAbstractButton*>(control));
    ADD_FAILURE() << name.toStdString() << " is neither a label, a line edit, an option button nor a check box";
    return false;
}

void expectNoDialogOpen(const QString& context)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->isModal()) << context.toStdString() << ": a dialog was left open";
}

QString controlKey(QWidget* control, QWidget* window)
{
    QStringList parts;
    for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
        QString part = w->objectName();
        if (part.isEmpty() && w->parentWidget())
            part = QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className()))
                       .arg(w->parentWidget()->children().indexOf(w));
        parts.prepend(part);
    }
    return parts.join(u'/');
}

QWidget* controlWithKey(QWidget* window, const QString& key)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (controlKey(w, window) == key) return w;
    return nullptr;
}

} // namespace kit
