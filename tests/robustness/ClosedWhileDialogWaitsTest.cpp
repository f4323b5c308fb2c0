// Real tools whose handlers go on with their window after a dialog: a window the user closes
// while the dialog waits (File > Close, Close All, the toolbar) closes once the handler is done,
// keeping what the handler was given. A window closed meanwhile goes out of sight at once and
// says nothing more: its countdown or automatic roll stops.
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "shell/Module1.h"
#include "tools/dates_finance/TickSource.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ToolClosedWhileDialogWaits : public testing::Test {
protected:
    // Opens the module; the command runs while the next dialog waits.
    ModuleWindow* openAndCloseDuringDialog(int module, const char* command)
    {
        ModuleWindow* w = app.open(module);
        frame = w->frame();
        app.dialogs().whileWaiting.push_back([this, command] { app.main().action(QLatin1String(command))->trigger(); });
        return w;
    }
    // The window has closed and unloaded.
    void expectClosed()
    {
        EXPECT_TRUE(frame.isNull());
        EXPECT_EQ(app.status(), VersionLine());
    }

    // On an empty settings store.
    std::unique_ptr<kit::App> started = kit::appIn("en_US");
    kit::App& app = *started;
    QPointer<QMdiSubWindow> frame;
};

} // namespace

TEST_F(ToolClosedWhileDialogWaits, DateTypedIntoTheDateBoxAfterFileClose)
{
    ModuleWindow* w = openAndCloseDuringDialog(18, "mnuFileClose");
    app.dialogs().inputAnswers.push_back(QStringLiteral("05/06/2026"));
    kit::click(w, "lblD1");
    EXPECT_EQ(app.dialogs().inputPrompts.size(), 1u);
    EXPECT_TRUE(app.dialogs().messages.empty());
    expectClosed();
}

TEST_F(ToolClosedWhileDialogWaits, DaysAddedAfterCloseAllAreKept)
{
    ModuleWindow* w = openAndCloseDuringDialog(18, "mnuFileCAll");
    app.dialogs().inputAnswers.push_back(QStringLiteral("10"));
    kit::click(w, "cmdAddSub");
    expectClosed();
    EXPECT_EQ(rt::GetSetting("Dates", "Days", ""), "10");
}

TEST_F(ToolClosedWhileDialogWaits, EmptyBoxMessageThenFileClose)
{
    ModuleWindow* w = openAndCloseDuringDialog(13, "mnuFileClose");
    kit::click(w, "cmdCalc");
    kit::expectOnlyMessage(app.dialogs(), "You need to enter an Arabic Numerial first!", "Error");
    expectClosed();
    EXPECT_EQ(rt::GetSetting("Roman", "Direction", ""), "ATR");
}

TEST_F(ToolClosedWhileDialogWaits, PrintedAfterTheToolbarsCloseButton)
{
    ModuleWindow* w = app.open(18);
    frame = w->frame();
    const QSize size = w->size();
    app.dialogs().whileWaiting.push_back([this] {
        qobject_cast<QToolButton*>(app.main().toolbar(2)->widgetForAction(app.main().action("close")))->click();
    });
    kit::click(w, "cmdPrint");
    ASSERT_EQ(app.dialogs().printedImages.size(), 1u);
    EXPECT_EQ(app.dialogs().printedImages[0].size(), size);
    expectClosed();
}

// The date box's own menu waits in an event loop of its own, as a dialog does: the window closed
// meanwhile goes once the menu has closed.
TEST_F(ToolClosedWhileDialogWaits, DateBoxMenuThenFileClose)
{
    ModuleWindow* w = app.open(17);
    frame = w->frame();
    QPointer<QLineEdit> text = kit::find(w, "DTPStart")->findChild<QLineEdit*>();
    ASSERT_TRUE(text);
    bool menuSeen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        menuSeen = menu != nullptr;
        app.main().action("mnuFileClose")->trigger();
        kit::settle();
        if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) open->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), text->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(text, &event);
    kit::settle();
    EXPECT_TRUE(menuSeen);
    expectClosed();
}

namespace {

// A tool left running, closed while Regular Math's "Need Two Numbers" waits.
struct Running {
    const char* name;
    int module;
    std::function<void(ModuleWindow*)> start;
    // What the running tool would do next, given time: it must do nothing now.
    std::function<void(ModuleWindow*)> goOn;
    // A setting its unload writes, and the value.
    const char* section;
    const char* key;
    const char* saved;
};

void countdownOf30Seconds(ModuleWindow* w)
{
    kit::click(w, "optCD");
    kit::click(w, "lblPre_7");
    kit::click(w, "cmdCDStart");
}

// Thirty seconds and more of the timer tool's ticks.
void ticksOf40Seconds(ModuleWindow* w)
{
    for (const char* name : {"Timer1", "Timer2"}) {
        TickSource* source = w->findChild<TickSource*>(name);
        ASSERT_NE(source, nullptr) << name;
        for (int i = 0; i < (name == std::string("Timer1") ? 400 : 40); ++i) source->fire();
    }
}

void autoRollStopped(ModuleWindow* w) { EXPECT_FALSE(w->findChild<QTimer*>("tmrRoll")->isActive()); }

const Running kRunning[] = {
    {"Countdown", 16, countdownOf30Seconds, ticksOf40Seconds, "Timer", "Type", "CD"},
    {"DiceAutoRoll", 45, [](ModuleWindow* w) { kit::click(w, "cmdTimer"); }, autoRollStopped, "Dice", "NumRolls", "1"},
};

// How the user closes the running tool: the Window menu brings it forward, then File > Close; or
// Close All.
struct CloseRoute {
    const char* name;
    std::function<void(kit::App&, ModuleWindow* running)> close;
};

void activateFromWindowMenu(kit::App& app, ModuleWindow* running)
{
    QMenu* menu = app.main().menuBar()->findChild<QMenu*>("mnuWin");
    emit menu->aboutToShow();
    for (QAction* item : menu->actions())
        if (item->objectName().startsWith("mnuWinList_") && item->text().endsWith(running->windowTitle().trimmed()))
            return item->trigger();
    ADD_FAILURE() << "the Window menu does not list " << running->windowTitle().toStdString();
}

const CloseRoute kCloseRoutes[] = {
    {"WindowMenuThenFileClose",
     [](kit::App& app, ModuleWindow* running) {
         activateFromWindowMenu(app, running);
         EXPECT_EQ(app.active(), running);
         app.main().action("mnuFileClose")->trigger();
     }},
    {"CloseAll", [](kit::App& app, ModuleWindow*) { app.main().action("mnuFileCAll")->trigger(); }},
};

void PrintTo(const Running& running, std::ostream* os) { *os << running.name; }
void PrintTo(const CloseRoute& route, std::ostream* os) { *os << route.name; }

class RunningToolClosedWhileAnotherWaits
    : public testing::TestWithParam<std::tuple<Running, CloseRoute>> {
protected:
    void SetUp() override { TickSource::setClockDriven(false); }
    void TearDown() override { TickSource::setClockDriven(true); }
    std::unique_ptr<kit::App> started = kit::appIn("en_US");
    kit::App& app = *started;
};

} // namespace

TEST_P(RunningToolClosedWhileAnotherWaits, GoesAtOnceAndSaysNothingMore)
{
    const auto& [running, route] = GetParam();
    ModuleWindow* tool = app.open(running.module);
    running.start(tool);
    const QPointer<QMdiSubWindow> frame = tool->frame();
    ModuleWindow* regular = app.open(22);
    bool goneAtOnce = false;
    app.dialogs().whileWaiting.push_back([&] {
        route.close(app, tool);
        ASSERT_TRUE(frame);
        goneAtOnce = frame->isHidden();
        running.goOn(tool);
    });
    kit::click(regular, "cmdOper_0");
    EXPECT_TRUE(goneAtOnce);
    kit::settle();
    EXPECT_EQ(app.dialogs().messageTexts(), QStringList{"Need Two Numbers"});
    EXPECT_TRUE(frame.isNull());
    // Unloaded as any window is: its settings written.
    EXPECT_EQ(rt::GetSetting(running.section, running.key, ""), running.saved);
}

INSTANTIATE_TEST_SUITE_P(Tools, RunningToolClosedWhileAnotherWaits,
                         testing::Combine(testing::ValuesIn(kRunning), testing::ValuesIn(kCloseRoutes)),
                         [](const testing::TestParamInfo<std::tuple<Running, CloseRoute>>& param) {
                             return std::string(std::get<0>(param.param).name) + std::get<1>(param.param).name;
                         });
