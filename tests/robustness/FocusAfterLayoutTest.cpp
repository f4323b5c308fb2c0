// Every choice of every tool window that hides or disables the control with the focus, made as a
// screen reader or a button's underlined letter makes it (the focus is not moved to the choice):
// the focus then stands on a shown, enabled control of the window, never nowhere; in the first box
// to type into or drop-down list (in Tab order) that the choice showed, if it showed any; else,
// where the window still shows such a box, in one of them.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
namespace layoutsweep {

bool typesText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return !edit->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(control)) return !spin->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return !plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(control)) return !rich->isReadOnly();
    // A drop-down list is filled in as a box is (the gaps of a sentence).
    return qobject_cast<const QComboBox*>(control) != nullptr;
}

bool usable(const QWidget* control, const QWidget* window)
{
    return window->isAncestorOf(control) && control->isVisibleTo(window) && control->isEnabled()
           && control->focusPolicy() != Qt::NoFocus;
}

// The controls the focus can stand on, in the Tab order the window declared (else its own).
QList<QWidget*> tabOrder(ModuleWindow* window)
{
    QWidget* start = window->tabChainStart() ? window->tabChainStart() : window->nextInFocusChain();
    QList<QWidget*> order;
    QWidget* control = start;
    do {
        if (usable(control, window) && (control->focusPolicy() & Qt::TabFocus)) order << control;
        control = control->nextInFocusChain();
    } while (control && control != start);
    return order;
}

enum class Way { Toggle, Press, Current };

struct Choice {
    QString key;
    Way way;
    int index = 0;  // the item made current
    QString after;  // an option chosen first, which shows the control
};

// The choices the window offers as it stands.
std::vector<Choice> choicesIn(QWidget* window)
{
    std::vector<Choice> choices;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled()) continue;
        const QString key = kit::controlKey(w, window);
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const bool option = button->isCheckable() && (button->autoExclusive() || button->group());
            if (button->isCheckable() && !(option && button->isChecked())) choices.push_back({key, Way::Toggle, 0, {}});
            else if (qobject_cast<QPushButton*>(w) && !button->isCheckable()) choices.push_back({key, Way::Press, 0, {}});
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                if (i != combo->currentIndex()) choices.push_back({key, Way::Current, i, {}});
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                if (i != list->currentRow()) choices.push_back({key, Way::Current, i, {}});
        }
    }
    return choices;
}

// Makes the choice without moving the focus: a screen reader's Toggle, a button pressed as its
// underlined letter presses it, or the current item set as assistive technology sets it.
void make(QWidget* control, const Choice& choice)
{
    if (choice.way == Way::Toggle) {
        kit::toggleAccessibly(control);
    } else if (choice.way == Way::Press) {
        static_cast<QAbstractButton*>(control)->click();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setCurrentIndex(choice.index);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(choice.index);
    }
    kit::settle();
}

// Choices whose window puts the focus on a control of its own: window, choice, control.
bool placesFocusItself(const QString& windowClass, const QString& choice, const QString& focus)
{
    static const QStringList placed = {
        "frmQuad cmdVert cmdGraph",  // the vertex form written into the boxes waits for Graph
    };
    return placed.contains(windowClass + QLatin1Char(' ') + choice + QLatin1Char(' ') + focus);
}

QString nameOf(QWidget* control, QWidget* window)
{
    if (!control) return QStringLiteral("(nothing)");
    return window->isAncestorOf(control) ? kit::controlKey(control, window) : QStringLiteral("(outside the window)");
}

class FocusAfterChoice : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
        app = std::make_unique<kit::App>();
    }

    // The window alone, as it opens on a first start, with `after` chosen where given.
    QPointer<ModuleWindow> fresh(const QString& windowClass, const QString& after = {})
    {
        app->main().area()->closeAllSubWindows();
        kit::settle();
        kit::clearSettings();
        // The program is the active application, as when a student works in it (a dialog of
        // the last run may have taken that).
        app->main().activateWindow();
        QApplication::setActiveWindow(&app->main());
        QPointer<ModuleWindow> window = OpenWindow(windowClass);
        kit::settle();
        if (window && !after.isEmpty()) make(kit::controlWithKey(window, after), {after, Way::Toggle, 0, {}});
        app->dialogs().clear();
        return window;
    }

    // The choices of the window, and those an option of it shows.
    std::vector<Choice> everyChoice(const QString& windowClass)
    {
        QPointer<ModuleWindow> window = fresh(windowClass);
        if (!window) return {};
        std::vector<Choice> choices = choicesIn(window);
        const auto id = [](const Choice& c) { return c.key + QLatin1Char('#') + QString::number(c.index); };
        QSet<QString> known;
        for (const Choice& c : choices) known.insert(id(c));
        const std::vector<Choice> first = choices;
        for (const Choice& option : first) {
            if (option.way != Way::Toggle) continue;
            QPointer<ModuleWindow> shown = fresh(windowClass, option.key);
            if (!shown) continue;
            for (Choice c : choicesIn(shown)) {
                if (c.way == Way::Toggle || known.contains(id(c))) continue;
                known.insert(id(c));
                c.after = option.key;
                choices.push_back(c);
            }
        }
        return choices;
    }

    // The controls the choice takes from the focus: the first box and the first other control.
    std::vector<QString> taken(const QString& windowClass, const Choice& choice)
    {
        QPointer<ModuleWindow> window = fresh(windowClass, choice.after);
        if (!window) return {};
        const QList<QWidget*> before = tabOrder(window);
        make(kit::controlWithKey(window, choice.key), choice);
        if (!window || app->active() != window) return {};
        QWidget* box = nullptr;
        QWidget* other = nullptr;
        for (QWidget* control : before) {
            if (usable(control, window)) continue;
            QWidget*& slot = typesText(control) ? box : other;
            if (!slot) slot = control;
        }
        std::vector<QString> keys;
        for (QWidget* control : {box, other})
            if (control) keys.push_back(kit::controlKey(control, window));
        return keys;
    }

    void check(const QString& windowClass, const Choice& choice, const QString& focusKey)
    {
        QPointer<ModuleWindow> window = fresh(windowClass, choice.after);
        QPointer<QWidget> focus = window ? kit::controlWithKey(window, focusKey) : nullptr;
        if (!focus) return;
        focus->setFocus(Qt::TabFocusReason);
        kit::settle();
        const QList<QWidget*> before = tabOrder(window);
        make(kit::controlWithKey(window, choice.key), choice);
        // A hand-off or a switch to the other window of a pair takes the focus elsewhere.
        if (!window || app->active() != window) return;
        SCOPED_TRACE(("the focus was in " + focusKey).toStdString());
        QWidget* now = QApplication::focusWidget();
        ASSERT_TRUE(now && window->isAncestorOf(now)) << nameOf(now, window).toStdString();
        EXPECT_TRUE(now->isVisible() && now->isEnabled()) << nameOf(now, window).toStdString();
        if (focus && focus->isVisible() && focus->isEnabled()) return;
        if (placesFocusItself(windowClass, choice.key, nameOf(now, window))) return;
        QWidget* firstShown = nullptr;
        bool boxesShow = false;
        for (QWidget* control : tabOrder(window)) {
            if (!typesText(control)) continue;
            boxesShow = true;
            if (!firstShown && !before.contains(control)) firstShown = control;
        }
        if (firstShown) {
            EXPECT_EQ(nameOf(now, window).toStdString(), nameOf(firstShown, window).toStdString());
        } else if (boxesShow) {
            EXPECT_TRUE(typesText(now)) << nameOf(now, window).toStdString() << " is no box to type into";
        }
    }

    std::unique_ptr<kit::App> app;
};

} // namespace layoutsweep
} // namespace

using layoutsweep::FocusAfterChoice;

TEST_P(FocusAfterChoice, StaysInTheBoxesOfTheLayoutShown)
{
    for (const QString& windowClass : findModule(GetParam())->windows) {
        for (const layoutsweep::Choice& choice : everyChoice(windowClass)) {
            SCOPED_TRACE((windowClass + QStringLiteral(": ") + choice.key + QStringLiteral(" (item ") +
                          QString::number(choice.index) + QStringLiteral(")"))
                             .toStdString());
            for (const QString& focus : taken(windowClass, choice)) check(windowClass, choice, focus);
        }
    }
    app->main().area()->closeAllSubWindows();
    kit::settle();
}

INSTANTIATE_TEST_SUITE_P(EveryModule, FocusAfterChoice, ::testing::Range(1, 68));
