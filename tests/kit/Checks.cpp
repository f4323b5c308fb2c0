#include "kit/Checks.h"

#include "platform/RuntimeError.h"
#include "shell/TextFit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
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
    // "-0" counts only where no digit, letter or point comes before it and no digit, point or
    // exponent follows: then it is the whole number.
    static const QRegularExpression bad(QStringLiteral(R"((?<![a-z])(nan|inf)(?![a-z])|(?<![\w.])-0(?![\d.]|e[+-]?\d))"),
                                        QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

void expectNothingBroken(QWidget* window, const QString& context)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            if (!edit->isReadOnly()) continue;
            shown = edit->text();
        } else if (auto* text = qobject_cast<QTextEdit*>(control)) shown = text->toPlainText();
        else continue;
        EXPECT_FALSE(looksBroken(shown)) << context.toStdString() << ": " << control->objectName().toStdString()
                                         << " shows \"" << shown.toStdString() << "\"";
    }
}

namespace {

bool shownToUser(const QWidget* control, const QWidget* window)
{
    for (const QWidget* w = control; w && w != window; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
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
    ADD_FAILURE() << name.toStdString() << " is neither a label nor a line edit";
    return false;
}

void expectNoDialogOpen(const QString& context)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->isModal()) << context.toStdString() << ": a dialog was left open";
}

} // namespace kit
