// Real tools whose handlers go on with their window after a dialog: a window the user closes
// while the dialog waits (File > Close, Close All, the toolbar) closes once the handler is done,
// keeping what the handler was given.
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "shell/Module1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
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
