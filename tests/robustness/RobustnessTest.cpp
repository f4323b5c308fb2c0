// Every built tool, hostile text in every box, every button pressed: no crash, no sanitizer
// report, no "nan", "inf" or "-0" anywhere, no dialog left open.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

const QStringList kHostile = {
    "", " ", ".", "-", "+", "1e", "1e309", "-1e309", "1E-320", "0", "-0", "1/0", "0/0", "1/2/3",
    "abc", "99999999999999999999", "-99999999999999999999", "&H7FFFFFFF", "1,5", "nan", "inf",
};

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
        app.dialogs().messages.clear();
        app.dialogs().modalTexts.clear();
        app.dialogs().inputPrompts.clear();
        app.dialogs().printedReports.clear();
        QHash<const QWidget*, QString> typed;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            box->setText(QString());
            kit::type(window, box->objectName(), hostile);
            if (!window) break;
            typed.insert(box, box->text());
        }
        if (!window) break;
        // Boxes left alone (hidden or disabled) are checked where a button changes them.
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (!typed.contains(box)) typed.insert(box, box->text());
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) buttons << b;
        for (const QPointer<QAbstractButton>& button : buttons) {
            if (!window || !button || !button->isVisible() || !button->isEnabled()) continue;
            button->click();
            kit::settle();
        }
        if (window) kit::expectNothingBroken(window, hostile, typed);
        kit::expectNoneBroken(app.dialogs().messageTexts(), hostile + QStringLiteral(", a message"));
        for (const QStringList& texts : app.dialogs().modalTexts)
            kit::expectNoneBroken(texts, hostile + QStringLiteral(", a modal window"));
        kit::expectNoneBroken(QStringList(app.dialogs().inputPrompts.begin(), app.dialogs().inputPrompts.end()),
                              hostile + QStringLiteral(", an input box"));
        for (const rt::Report& report : app.dialogs().printedReports)
            kit::expectNoneBroken(report.lines, hostile + QStringLiteral(", a printed report"));
        kit::expectNoneBroken({app.status()}, hostile + QStringLiteral(", the status line"));
        kit::expectNoDialogOpen(hostile);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, Robustness, ::testing::Range(1, 68));

} // namespace
