// Every built tool, hostile text typed and pasted into every box, every button pressed: no crash,
// no sanitizer report, no "nan", "inf" or "-0" anywhere, no dialog left open, nothing left for
// the safety net to catch.
#include "kit/Checks.h"
#include "kit/Hostile.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QSet>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

enum class Entry { Typed, Pasted };

class Robustness : public ::testing::TestWithParam<std::tuple<int, Entry>> {};

// Reports that repeat the boxes as typed may repeat a typed "-0" or "nan": those echoes are the
// user's own text, not a result, and are left out of the check.
QStringList withoutEchoes(QStringList lines, const QHash<const QWidget*, QString>& typed)
{
    for (const QString& text : typed)
        if (kit::looksBroken(text))
            for (QString& line : lines) line.replace(text, QString());
    return lines;
}

// The boxes a user can write into: line edits and the multi-line text boxes.
QList<QWidget*> writableBoxes(QWidget* window)
{
    QList<QWidget*> boxes;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        auto* line = qobject_cast<QLineEdit*>(control);
        auto* plain = qobject_cast<QPlainTextEdit*>(control);
        if (!line && !plain) continue;
        if ((line && line->isReadOnly()) || (plain && plain->isReadOnly())) continue;
        if (control->isVisible() && control->isEnabled()) boxes << control;
    }
    return boxes;
}

QString textOf(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box)) return plain->toPlainText();
    return {};
}

void empty(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(QString());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->setPlainText(QString());
}

// Presses a button as the user does, through the event loop: whatever its handler lets escape
// reaches the safety net, which records it.
void press(QAbstractButton* button)
{
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    kit::settle();
}

// Hostile text typed or pasted into every box of one window class, then every button; checks
// all the user sees. A button that closes the window (a variant switch, say) is pressed once;
// the window is then opened again and the remaining buttons run on the new one. Texts that leave
// the boxes as an earlier text did (the key filters make many alike) press no button again.
void hammer(kit::App& app, const QString& windowClass, Entry entry)
{
    QPointer<ModuleWindow> window = OpenWindow(windowClass);
    ASSERT_TRUE(window) << windowClass.toStdString();
    QSet<int> closing;
    QSet<QString> filledBefore;
    QHash<const QWidget*, QString> typed;
    auto fill = [&](const QString& hostile) {
        typed.clear();
        for (QWidget* box : writableBoxes(window)) {
            empty(box);
            if (entry == Entry::Typed) kit::type(window, box->objectName(), hostile);
            else kit::paste(window, box->objectName(), hostile);
            if (!window) return;
            typed.insert(box, textOf(box));
        }
        // Boxes left alone (hidden or disabled) are checked where a button changes them.
        for (QLineEdit* box : window->findChildren<QLineEdit*>())
            if (!typed.contains(box)) typed.insert(box, box->text());
    };
    auto filled = [&] {
        QStringList texts;
        for (QWidget* box : writableBoxes(window)) texts << box->objectName() + QLatin1Char('=') + textOf(box);
        return texts.join(QChar(0));
    };
    const char* how = entry == Entry::Typed ? ", typed \"" : ", pasted \"";
    for (const QString& hostile : kit::hostileTexts()) {
        if (entry == Entry::Typed && hostile.size() > kit::kLongestTyped) continue;
        SCOPED_TRACE(windowClass.toStdString() + how + hostile.left(40).toStdString() + "\"");
        if (!window || !window->isVisible()) window = OpenWindow(windowClass);
        if (!window) break;
        app.dialogs().messages.clear();
        app.dialogs().modalTexts.clear();
        app.dialogs().inputPrompts.clear();
        app.dialogs().printedReports.clear();
        fill(hostile);
        if (!window || filledBefore.contains(filled())) continue;
        filledBefore.insert(filled());
        for (int i = 0; window && i < window->findChildren<QAbstractButton*>().size(); ++i) {
            if (closing.contains(i)) continue;
            QAbstractButton* button = window->findChildren<QAbstractButton*>().at(i);
            if (!button->isVisible() || !button->isEnabled()) continue;
            press(button);
            // A closed window is deleted later, when the event loop runs again.
            if (window && window->isVisible()) continue;
            closing.insert(i);
            window = OpenWindow(windowClass);
            if (!window) break;
            fill(hostile);
        }
        const QString context = hostile.left(40);
        if (window) kit::expectNothingBroken(window, context, typed);
        kit::expectNoneBroken(app.dialogs().messageTexts(), context + QStringLiteral(", a message"));
        for (const QStringList& texts : app.dialogs().modalTexts)
            kit::expectNoneBroken(texts, context + QStringLiteral(", a modal window"));
        kit::expectNoneBroken(QStringList(app.dialogs().inputPrompts.begin(), app.dialogs().inputPrompts.end()),
                              context + QStringLiteral(", an input box"));
        for (const rt::Report& report : app.dialogs().printedReports)
            kit::expectNoneBroken(withoutEchoes(report.lines, typed), context + QStringLiteral(", a printed report"));
        kit::expectNoneBroken({app.status()}, context + QStringLiteral(", the status line"));
        kit::expectNoDialogOpen(context);
        const QStringList caught = kit::takeCaughtByNet();
        EXPECT_TRUE(caught.isEmpty()) << "the safety net caught " << caught.join(", ").toStdString();
    }
}

TEST_P(Robustness, HostileInputInEveryBox)
{
    const auto [module, entry] = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    kit::App app;
    // The menu opens the module as a user does; then every window of the module is hammered,
    // both forms of a switchable pair included.
    ASSERT_TRUE(app.open(module));
    for (const QString& windowClass : findModule(module)->windows) {
        hammer(app, windowClass, entry);
        app.main().area()->closeAllSubWindows();
        kit::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, Robustness,
                         ::testing::Combine(::testing::Range(1, 68), ::testing::Values(Entry::Typed, Entry::Pasted)),
                         [](const ::testing::TestParamInfo<Robustness::ParamType>& entry) {
                             const bool typed = std::get<1>(entry.param) == Entry::Typed;
                             return (typed ? "Typed" : "Pasted") + std::to_string(std::get<0>(entry.param));
                         });

} // namespace
