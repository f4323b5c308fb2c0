// Every built tool, hostile text in every box, every button pressed: no crash, no sanitizer
// report, no "nan", "inf" or "-0" anywhere, no dialog left open.
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

const QStringList kHostile = {
    "", " ", ".", "-", "+", "1e", "1e309", "-1e309", "1E-320", "0", "-0", "1/0", "0/0", "1/2/3",
    "abc", "99999999999999999999", "-99999999999999999999", "&H7FFFFFFF", "1,5", "nan", "inf",
};

// Texts a user must never see.
bool looksBroken(const QString& text)
{
    static const QRegularExpression bad(QStringLiteral(R"((^|[^A-Za-z])(nan|inf)([^A-Za-z]|$)|(^|[^0-9A-Za-z.])-0($|[^0-9.E]))"),
                                        QRegularExpression::CaseInsensitiveOption);
    return bad.match(text).hasMatch();
}

void expectNothingBroken(QWidget* window, const QString& context)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(control)) shown = edit->text();
        else if (auto* text = qobject_cast<QTextEdit*>(control)) shown = text->toPlainText();
        else continue;
        // Boxes hold what was typed; only results must be sound.
        if (qobject_cast<QLineEdit*>(control) && !static_cast<QLineEdit*>(control)->isReadOnly()) continue;
        EXPECT_FALSE(looksBroken(shown)) << context.toStdString() << ": " << control->objectName().toStdString()
                                         << " shows \"" << shown.toStdString() << "\"";
    }
}

class Robustness : public ::testing::TestWithParam<int> {};

TEST_P(Robustness, HostileInputInEveryBox)
{
    const int module = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    kit::App app;
    QPointer<ModuleWindow> window = app.open(module);
    ASSERT_TRUE(window);
    // Buttons that print, close or open other tools still run; the scripted dialogs answer.
    for (const QString& hostile : kHostile) {
        if (!window) break;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            box->setText(QString());
            kit::type(window, box->objectName(), hostile);
            if (!window) break;
        }
        if (!window) break;
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) buttons << b;
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (!window || !button || !button->isVisible() || !button->isEnabled()) continue;
            button->click();
            kit::settle();
        }
        if (window) expectNothingBroken(window, hostile);
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(top->isVisible() && top->isModal()) << "a dialog was left open";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, Robustness, ::testing::Range(1, 68));

} // namespace
