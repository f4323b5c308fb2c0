// Every option group of every window, driven by real keys: Tab and Shift+Tab stop in a group only
// at its chosen option, wherever the choice stands and without the group moving in the Tab
// order, and an arrow key that moves the focus to another option of the group chooses it, once.
#include "kit/Checks.h"
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QPointer>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

bool excludesOthers(const QAbstractButton* button)
{
    if (!button->isCheckable()) return false;
    if (const QButtonGroup* group = button->group()) return group->exclusive();
    return button->autoExclusive();
}

// The window's option groups, each in its own order, that the keyboard can reach at all.
QList<QList<QAbstractButton*>> optionGroupsOf(QWidget* window)
{
    QList<QList<QAbstractButton*>> groups;
    QList<QAbstractButton*> seen;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!excludesOthers(button) || seen.contains(button)) continue;
        QList<QAbstractButton*> group;
        if (button->group()) {
            group = button->group()->buttons();
        } else {
            for (QObject* child : button->parent()->children())
                if (auto* b = qobject_cast<QAbstractButton*>(child); b && !b->group() && excludesOthers(b)) group << b;
        }
        seen << group;
        if (std::any_of(group.begin(), group.end(), [](QAbstractButton* b) { return b->focusPolicy() != Qt::NoFocus; }))
            groups << group;
    }
    return groups;
}

QList<QAbstractButton*> shownOptions(QWidget* window, const QList<QAbstractButton*>& group)
{
    QList<QAbstractButton*> shown;
    for (QAbstractButton* option : group)
        if (option->isVisibleTo(window) && option->isEnabled()) shown << option;
    return shown;
}

// Where Tab should enter the group: its chosen option, else its first one that can be reached.
QAbstractButton* expectedStop(QWidget* window, const QList<QAbstractButton*>& group)
{
    const QList<QAbstractButton*> shown = shownOptions(window, group);
    if (shown.isEmpty()) return nullptr;
    for (QAbstractButton* option : shown)
        if (option->isChecked()) return option;
    return shown.front();
}

QString optionKey(QWidget* control, QWidget* window) { return control ? kit::controlKey(control, window) : QStringLiteral("(none)"); }

QString optionKeys(const QList<QWidget*>& controls, QWidget* window)
{
    QStringList names;
    for (QWidget* control : controls) names << optionKey(control, window);
    return names.join(QStringLiteral(", "));
}

// The controls the key stops at, from the control with the focus until it comes round again.
QList<QWidget*> cycleFrom(QWidget* start, const QString& key)
{
    start->setFocus(Qt::TabFocusReason);
    kit::settle();
    QList<QWidget*> cycle{QApplication::focusWidget()};
    for (int i = 0; i < 200; ++i) {
        kit::pressKeys(key);
        QWidget* now = QApplication::focusWidget();
        if (!now) break;
        if (const qsizetype again = cycle.indexOf(now); again >= 0) return cycle.mid(again);
        cycle << now;
    }
    return cycle;
}

// A control that Tab stops at and that is no option: where the round starts.
QWidget* startOf(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && excludesOthers(button)) continue;
        return w;
    }
    return nullptr;
}

// The stops of the round that are options of the group.
QList<QWidget*> stopsIn(const QList<QWidget*>& cycle, const QList<QAbstractButton*>& group)
{
    QList<QWidget*> stops;
    for (QWidget* w : cycle)
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && group.contains(b)) stops << w;
    return stops;
}

// The stops before and after the group in the round.
std::pair<QWidget*, QWidget*> neighbours(const QList<QWidget*>& cycle, QWidget* stop)
{
    const qsizetype at = cycle.indexOf(stop);
    if (at < 0 || cycle.size() < 2) return {nullptr, nullptr};
    return {cycle.at((at + cycle.size() - 1) % cycle.size()), cycle.at((at + 1) % cycle.size())};
}

void chooseOption(QAbstractButton* option)
{
    if (option->focusPolicy() & Qt::ClickFocus) option->setFocus(Qt::MouseFocusReason);
    option->click();
    kit::settle();
}

class OptionKeys : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
    }

    template <class Check>
    void forEachGroup(Check check)
    {
        kit::App app;
        for (const QString& windowClass : findModule(GetParam())->windows) {
            app.main().area()->closeAllSubWindows();
            kit::settle();
            kit::clearSettings();
            QPointer<ModuleWindow> window = OpenWindow(windowClass);
            ASSERT_TRUE(window) << windowClass.toStdString();
            kit::settle();
            const QList<QList<QAbstractButton*>> groups = optionGroupsOf(window);
            for (int g = 0; g < groups.size() && window; ++g) {
                SCOPED_TRACE((windowClass + QStringLiteral(": the group of ") + optionKey(groups[g].front(), window)).toStdString());
                check(window.data(), groups[g]);
            }
            app.dialogs().clear();
        }
        app.main().area()->closeAllSubWindows();
        kit::settle();
    }
};

// Tab and Shift+Tab, around the window from a control that is no option, stop in each group at
// its chosen option alone, as the window opens and after each option is chosen, and the group
// keeps its place in the round.
TEST_P(OptionKeys, TabStopsInAGroupOnlyAtItsChosenOption)
{
    forEachGroup([](QWidget* window, const QList<QAbstractButton*>& group) {
        ASSERT_NE(startOf(window), nullptr) << "no control to start from";
        // Where the group stands among the other stops, by those stops.
        std::map<QString, std::pair<QString, QString>> placeAmong;
        QList<QAbstractButton*> choices{nullptr};
        choices << shownOptions(window, group);
        for (QAbstractButton* option : choices) {
            if (option) {
                if (!option->isVisibleTo(window) || !option->isEnabled()) continue;
                chooseOption(option);
            }
            QAbstractButton* stop = expectedStop(window, group);
            SCOPED_TRACE((QStringLiteral("chosen: ") + optionKey(stop, window)).toStdString());
            const QList<QWidget*> forward = cycleFrom(startOf(window), QStringLiteral("{TAB}"));
            const QList<QWidget*> expected = stop ? QList<QWidget*>{stop} : QList<QWidget*>{};
            EXPECT_EQ(stopsIn(forward, group), expected) << "Tab round: " << optionKeys(forward, window).toStdString();
            const QList<QWidget*> backward = cycleFrom(startOf(window), QStringLiteral("{SHIFT+TAB}"));
            EXPECT_EQ(stopsIn(backward, group), expected)
                << "Shift+Tab round: " << optionKeys(backward, window).toStdString();
            if (!stop || !forward.contains(stop)) continue;
            QList<QWidget*> others = forward;
            others.removeAll(stop);
            std::sort(others.begin(), others.end());
            const auto [before, after] = neighbours(forward, stop);
            const std::pair<QString, QString> place{optionKey(before, window), optionKey(after, window)};
            const auto known = placeAmong.try_emplace(optionKeys(others, window), place).first;
            EXPECT_EQ(known->second, place) << "the group moved in the Tab order";
        }
    });
}

// An arrow key, once Tab has entered the group (on the option the window chose, as its settings
// or design do), either leaves everything as it was or moves the focus to another option of the
// group and chooses it, its choice signalled once; an option in line that way (Left and Right in a
// row, Up and Down in a column) is reached.
TEST_P(OptionKeys, AnArrowChoosesTheOptionItMovesTo)
{
    forEachGroup([](QWidget* window, const QList<QAbstractButton*>& group) {
        const QList<QAbstractButton*> shown = shownOptions(window, group);
        if (shown.size() < 2) return;
        for (QAbstractButton* chosen : shown) {
            for (const char* key : {"UP", "DOWN", "LEFT", "RIGHT"}) {
                if (!chosen->isVisibleTo(window) || !chosen->isEnabled()) continue;
                chosen->setChecked(true);
                kit::settle();
                const QList<QWidget*> round = cycleFrom(startOf(window), QStringLiteral("{TAB}"));
                const QList<QWidget*> stops = stopsIn(round, group);
                ASSERT_FALSE(stops.isEmpty()) << "Tab never reaches the group";
                neighbours(round, stops.front()).first->setFocus(Qt::TabFocusReason);
                kit::pressKeys(QStringLiteral("{TAB}"));
                auto* from = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                ASSERT_TRUE(from && group.contains(from));
                EXPECT_EQ(from, chosen) << "Tab enters on " << optionKey(from, window).toStdString() << ", not on the chosen "
                                        << optionKey(chosen, window).toStdString();
                SCOPED_TRACE((QStringLiteral("from ") + optionKey(from, window) + QStringLiteral(" with ") +
                              QLatin1String(key)).toStdString());
                std::map<QAbstractButton*, int> chosenTimes;
                QList<QMetaObject::Connection> watches;
                for (QAbstractButton* option : group)
                    watches << QObject::connect(option, &QAbstractButton::toggled, [&chosenTimes, option](bool on) {
                        if (on) ++chosenTimes[option];
                    });
                const QRect here(from->mapTo(window, QPoint(0, 0)), from->size());
                kit::pressKeys(QStringLiteral("{%1}").arg(QLatin1String(key)));
                for (const auto& watch : watches) QObject::disconnect(watch);
                auto* now = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                const bool vertical = key[0] == 'U' || key[0] == 'D';
                const int sign = key[0] == 'U' || key[0] == 'L' ? -1 : 1;
                bool inLine = false;
                for (QAbstractButton* other : shown) {
                    const QRect there(other->mapTo(window, QPoint(0, 0)), other->size());
                    const bool lined = vertical ? there.left() < here.right() && here.left() < there.right()
                                                : there.top() < here.bottom() && here.top() < there.bottom();
                    const int along = vertical ? there.center().y() - here.center().y()
                                               : there.center().x() - here.center().x();
                    if (other != from && lined && along * sign > 0) inLine = true;
                }
                if (now == from) {
                    EXPECT_FALSE(inLine) << "an option in line that way is not reached";
                    EXPECT_TRUE(chosenTimes.empty()) << "chosen without moving";
                    continue;
                }
                ASSERT_TRUE(now && group.contains(now)) << "the focus left the group for "
                                                        << optionKey(QApplication::focusWidget(), window).toStdString();
                EXPECT_TRUE(now->isChecked()) << optionKey(now, window).toStdString() << " has the focus, not the choice";
                EXPECT_EQ(chosenTimes.size(), 1u);
                EXPECT_EQ(chosenTimes[now], 1) << "chosen " << chosenTimes[now] << " times";
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryModule, OptionKeys, ::testing::Range(1, 68));

// The groups the students tried, each as the window opens: the stop before the group, the
// option chosen, an arrow and the option it chooses, what the window does about that choice as
// it does for a click, and the setting that keeps it.
struct ArrowCase {
    int module;
    const char* before;
    const char* chosen;
    const char* key;
    const char* next;
    std::function<void(QWidget*)> reacted;
    const char* section;
    const char* setting;
    const char* saved;
};

const ArrowCase kArrowCases[] = {
    {7, "cmdPrint", "optThree", "{UP}", "optTwo",
     [](QWidget* w) {
         EXPECT_TRUE(kit::visible(w, "txtA_1"));
         EXPECT_FALSE(kit::visible(w, "txtA_2")) << "still three equations";
     },
     "Linear", "Eqns", "True"},
    {11, "optGBy_0", "optBase_10", "{RIGHT}", "optBase_16",
     [](QWidget* w) {
         kit::type(w, "txtNum", "FF");
         EXPECT_EQ(kit::text(w, "txtNum"), "FF") << "hexadecimal digits refused";
     },
     "Conv", "Base", "16"},
    {12, "cmbTo", "optType_0", "{DOWN}", "optType_1",
     [](QWidget* w) {
         auto* from = kit::find<QComboBox>(w, "cmbFrom");
         EXPECT_GE(from->findText("acre"), 0) << "the lists still hold " << from->itemText(0).toStdString();
         EXPECT_EQ(kit::find<QComboBox>(w, "cmbTo")->count(), from->count());
         EXPECT_EQ(rt::GetSetting("Units", "UnitType", ""), "1") << "saved as chosen";
     },
     "Units", "UnitType", "1"},
    {38, "cmdNew", "optMax_1", "{RIGHT}", "optMax_2",
     [](QWidget* w) { EXPECT_EQ(kit::text(w, "lblCnt"), "(0 - 1,000)"); }, "Guess", "Max", "1000"},
    {44, "optEqn_0", "optQ_1", "{LEFT}", "optQ_0",
     [](QWidget* w) { EXPECT_EQ(kit::text(w, "lblIn_0"), "Heat, Q  (cal)"); }, "Heat", "QType", "C"},
    {53, "cmdClear", "optEqn_0", "{DOWN}", "optEqn_1",
     [](QWidget* w) {
         EXPECT_TRUE(kit::visible(w, "txtIn_3")) << "no box for V";
         EXPECT_FALSE(kit::visible(w, "txtIn_1")) << "still a box for Q";
     },
     "Ohms", "EType", "B"},
    {65, "cmdPrint", "optType_1", "{UP}", "optType_0",
     [](QWidget* w) { EXPECT_EQ(kit::text(w, "lblType"), "Ratio   (A:B)"); }, "RAP", "Type", "R"},
};

class OptionArrows : public ::testing::TestWithParam<ArrowCase> {
protected:
    // Opens the window as it first opens, the focus on the stop before the group.
    ModuleWindow* openBeforeTheGroup()
    {
        kit::clearSettings();
        app = std::make_unique<kit::App>();
        ModuleWindow* w = app->open(GetParam().module);
        kit::find(w, GetParam().before)->setFocus(Qt::TabFocusReason);
        return w;
    }
    std::unique_ptr<kit::App> app;
};

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Tab from the stop before the group enters on the option the window opened with; Shift+Tab
// from the stop after it comes back to it.
TEST_P(OptionArrows, TabAndShiftTabEnterOnTheChosenOption)
{
    const ArrowCase& c = GetParam();
    openBeforeTheGroup();
    kit::pressKeys("{TAB}");
    EXPECT_EQ(focusName(), c.chosen);
    kit::pressKeys("{TAB}{SHIFT+TAB}");
    EXPECT_EQ(focusName(), c.chosen);
}

// The arrow moves to the next option and chooses it: the window answers as to a click, the
// option is the group's stop from then on, and the choice is what the window keeps.
TEST_P(OptionArrows, AnArrowChoosesTheNextOptionAsAClickDoes)
{
    const ArrowCase& c = GetParam();
    ModuleWindow* w = openBeforeTheGroup();
    kit::pressKeys(QStringLiteral("{TAB}") + QLatin1String(c.key));
    EXPECT_EQ(focusName(), c.next);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, c.next)->isChecked());
    EXPECT_FALSE(kit::find<QAbstractButton>(w, c.chosen)->isChecked());
    kit::pressKeys("{TAB}{SHIFT+TAB}");
    EXPECT_EQ(focusName(), c.next);
    c.reacted(w);
    w->frame()->close();
    kit::settle();
    EXPECT_EQ(rt::GetSetting(c.section, c.setting, ""), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Windows, OptionArrows, ::testing::ValuesIn(kArrowCases),
                         [](const testing::TestParamInfo<ArrowCase>& param) {
                             return "Module" + std::to_string(param.param.module);
                         });

} // namespace
