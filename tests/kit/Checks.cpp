#include "kit/Checks.h"

#include "platform/RuntimeError.h"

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

void expectNoDialogOpen(const QString& context)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->isModal()) << context.toStdString() << ": a dialog was left open";
}

} // namespace kit
