// Every built tool, hostile text in every box, every button pressed: no crash, no sanitizer
// report, no "nan", "inf" or "-0" anywhere, no dialog left open.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QSet>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

const QStringList kHostile = {
    "", " ", ".", "-", "+", "1e", "1e309", "-1e309", "1E-320", "0", "-0", "1/0", "0/0", "1/2/3",
    "abc", "99999999999999999999", "-99999999999999999999", "&H7FFFFFFF", "1,5", "nan", "inf",
};

class Robustness : public ::testing::TestWithParam<int> {};

// Reports that repeat the boxes as typed may repeat a typed "-0" or "nan": those echoes are the
// user's own text, not a result, and are left out of the check.
QStringList withoutEchoes(QStringList lines, const QHash<const QWidget*, QString>& typed)
{
    for (const QString& text : typed)
        if (kit::looksBroken(text))
            for (QString& line : lines) line.replace(text, QString());
    return lines;
}

// Hostile text in every box of one window class, then every button; checks all the user sees.
// A button that closes the window (a variant switch, say) is pressed once; the window is then
// opened again and the remaining buttons run on the new one.
void hammer(kit::App& app, const QString& windowClass)
{
    QPointer<ModuleWindow> window = OpenWindow(windowClass);
    ASSERT_TRUE(window) << windowClass.toStdString();
    QSet<int> closing;
    QHash<const QWidget*, QString> typed;
    auto fill = [&](const QString& hostile) {
        typed.clear();
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            box->setText(QString());
            kit::type(window, box->objectName(), hostile);
            if (!window) return;
            typed.insert(box, box->text());
        }
        // Boxes left alone (hidden or disabled) are checked where a button changes them.
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (!typed.contains(box)) typed.insert(box, box->text());
    };
    for (const QString& hostile : kHostile) {
        SCOPED_TRACE(windowClass.toStdString() + ", typed \"" + hostile.toStdString() + "\"");
        if (!window || !window->isVisible()) window = OpenWindow(windowClass);
        if (!window) break;
        app.dialogs().messages.clear();
        app.dialogs().modalTexts.clear();
        app.dialogs().inputPrompts.clear();
        app.dialogs().printedReports.clear();
        fill(hostile);
        for (int i = 0; window && i < window->findChildren<QAbstractButton*>().size(); ++i) {
            if (closing.contains(i)) continue;
            QAbstractButton* button = window->findChildren<QAbstractButton*>().at(i);
            if (!button->isVisible() || !button->isEnabled()) continue;
            button->click();
            kit::settle();
            // A closed window is deleted later, when the event loop runs again.
            if (window && window->isVisible()) continue;
            closing.insert(i);
            window = OpenWindow(windowClass);
            if (!window) break;
            fill(hostile);
        }
        if (window) kit::expectNothingBroken(window, hostile, typed);
        kit::expectNoneBroken(app.dialogs().messageTexts(), hostile + QStringLiteral(", a message"));
        for (const QStringList& texts : app.dialogs().modalTexts)
            kit::expectNoneBroken(texts, hostile + QStringLiteral(", a modal window"));
        kit::expectNoneBroken(QStringList(app.dialogs().inputPrompts.begin(), app.dialogs().inputPrompts.end()),
                              hostile + QStringLiteral(", an input box"));
        for (const rt::Report& report : app.dialogs().printedReports)
            kit::expectNoneBroken(withoutEchoes(report.lines, typed), hostile + QStringLiteral(", a printed report"));
        kit::expectNoneBroken({app.status()}, hostile + QStringLiteral(", the status line"));
        kit::expectNoDialogOpen(hostile);
    }
}

TEST_P(Robustness, HostileInputInEveryBox)
{
    const int module = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    kit::App app;
    // The menu opens the module as a user does; then every window of the module is hammered,
    // both forms of a switchable pair included.
    ASSERT_TRUE(app.open(module));
    for (const QString& windowClass : findModule(module)->windows) {
        hammer(app, windowClass);
        app.main().area()->closeAllSubWindows();
        kit::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, Robustness, ::testing::Range(1, 68));

} // namespace
