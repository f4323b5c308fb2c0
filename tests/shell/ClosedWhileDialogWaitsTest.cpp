// A window asked to close while one of its handler's dialogs waits (a screen reader reaches the
// menus, toolbars and frames past the dialog) goes out of sight at once but stays until the
// handler has gone on with it, then closes once, unloading as any window does; Exit then ends the
// program, writing every setting.
#include "ShellFakeTools.h"
#include "shell/Module1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <functional>

using namespace shelltest;

namespace {

// What each handler found once its dialog had returned: its window still open, or already unloaded.
QStringList& handlerFound()
{
    // One list for the whole test program, outliving each window and each kit::App. SetUp empties
    // it, and a test that runs several rounds and compares it must empty it in each round too.
    static QStringList found;
    return found;
}

// Selects the dialog that AskingTool's button opens. A new value needs a branch in ask() and a
// name in kindName().
enum class Asks { Message, Input, Print, MoreInfo, TwoMessages };

// A stand-in tool whose Calculate button opens a dialog and then goes on with its own boxes, as
// the tools' handlers do.
class AskingTool : public FakeTool {
public:
    // The button is looked up here, so the FakeTool constructor must already have created it. With
    // this as the context object, the connection ends when the tool is destroyed.
    AskingTool(const QString& windowClass, Asks asks) : FakeTool(windowClass), m_asks(asks)
    {
        connect(findChild<QPushButton*>(QStringLiteral("cmdCalc")), &QPushButton::clicked, this, [this] { ask(); });
    }

private:
    // The dialog call returns only after the test's whileWaiting callback has run, so a close
    // asked for there arrives in the middle of this function. Everything after the switch still
    // uses the window and its fields, which is why the window has to outlive the handler.
    void ask()
    {
        // Fetched before the dialog and used after it, so the pointer stays good only if the
        // window's children survive the wait.
        QLineEdit* answer = findChild<QLineEdit*>(QStringLiteral("txtA"));
        switch (m_asks) {
        case Asks::Message: rt::dialogs().msgBox(QStringLiteral("Enter a number"), rt::vbExclamation); break;
        // Without an answer, inputBox gives an empty optional, and the field is then set to an
        // empty text.
        case Asks::Input: answer->setText(rt::dialogs().inputBox(QStringLiteral("Days"), {}, {}).value_or(QString())); break;
        case Asks::Print: printWindow(); break;
        case Asks::MoreInfo: showMoreInfo(QStringLiteral("More")); break;
        case Asks::TwoMessages:
            rt::dialogs().msgBox(QStringLiteral("first"));
            answer->setText(QStringLiteral("1"));
            rt::dialogs().msgBox(QStringLiteral("second"));
            break;
        }
        // Reads the shared unload list, so it says "unloaded" as soon as any window has unloaded,
        // not only this one.
        handlerFound() << (unloads().isEmpty() ? QStringLiteral("open") : QStringLiteral("unloaded"));
        findChild<QLineEdit*>(QStringLiteral("txtB"))->setText(QStringLiteral("done"));
    }

    Asks m_asks;
};

// A stand-in tool with a timer that would speak when it fires, as a countdown's end does.
class SpeakingTool : public FakeTool {
public:
    explicit SpeakingTool(const QString& windowClass) : FakeTool(windowClass)
    {
        auto* timer = new QTimer(this);
        // The name is how the test finds the timer again with findChild.
        timer->setObjectName(QStringLiteral("tmrSpeak"));
        connect(timer, &QTimer::timeout, this, [] { rt::dialogs().msgBox(QStringLiteral("Time is up")); });
        // One minute, far longer than the test should take: the timer is still running when the
        // window is closed, and a message from it would show up in the recorded texts.
        timer->start(60000);
    }
};

class ClosedWhileDialogWaits : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        handlerFound().clear();
    }
    // Module 1 opens a window that asks as given.
    static void ask(Asks asks)
    {
        // Has to be called before app.open(1), which creates the window through this factory. The
        // kind is captured by value, because the factory runs after this function has returned.
        setWindowOverride(QStringLiteral("frmPyth"), [asks] { return new AskingTool(QStringLiteral("frmPyth"), asks); });
    }
};

void trigger(kit::App& app, const char* name) { app.main().action(QLatin1String(name))->trigger(); }

// A toolbar button clicked with the mouse.
void clickButton(kit::App& app, const char* key)
{
    // widgetForAction gives null if the action has no button on this toolbar. The assertion below
    // then leaves only this helper, and the calling test goes on with the failure recorded.
    auto* button = qobject_cast<QToolButton*>(app.main().toolbar(2)->widgetForAction(app.main().action(QLatin1String(key))));
    ASSERT_NE(button, nullptr) << key;
    button->click();
}

// A menu item chosen as a screen reader chooses it: the Press action of the item's accessible.
void pressAccessibly(QMenu* menu, const QString& caption)
{
    QAccessibleInterface* accessibleMenu = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(accessibleMenu, nullptr);
    for (int i = 0; i < accessibleMenu->childCount(); ++i) {
        QAccessibleInterface* item = accessibleMenu->child(i);
        // The accessible name may carry the mnemonic mark, so "&Close" is compared as "Close".
        // Children without an interface are passed over.
        if (!item || QString(item->text(QAccessible::Name)).remove(QLatin1Char('&')) != caption) continue;
        ASSERT_NE(item->actionInterface(), nullptr);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return;
    }
    // Without this failure, a renamed item would leave the window open and the test would only
    // report the consequences.
    ADD_FAILURE() << "no item " << caption.toStdString();
}

// The Close item of a frame's own menu, as its close box does.
void closeFromFrameMenu(QMdiSubWindow* frame)
{
    // text() returns a copy, so removing the mnemonic mark does not alter the menu.
    for (QAction* item : frame->systemMenu()->actions())
        if (item->text().remove(QLatin1Char('&')) == QLatin1String("Close")) return item->trigger();
    ADD_FAILURE() << "the frame's menu has no Close";
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only. The callback gets the frame as well as the program, though only the route through the
// frame's own menu needs it.
struct Route {
    const char* name;
    std::function<void(kit::App&, QMdiSubWindow*)> close;
};

const Route kRoutes[] = {
    {"FileClose", [](kit::App& app, QMdiSubWindow*) { trigger(app, "mnuFileClose"); }},
    {"FileCloseFromAScreenReader",
     [](kit::App& app, QMdiSubWindow*) { pressAccessibly(app.main().findChild<QMenu*>("mnuFile"), "Close"); }},
    {"CloseAll", [](kit::App& app, QMdiSubWindow*) { trigger(app, "mnuFileCAll"); }},
    {"CloseButton", [](kit::App& app, QMdiSubWindow*) { clickButton(app, "close"); }},
    {"CloseAllButton", [](kit::App& app, QMdiSubWindow*) { clickButton(app, "closeall"); }},
    {"FrameMenu", [](kit::App&, QMdiSubWindow* frame) { closeFromFrameMenu(frame); }},
    {"CloseTwiceThenCloseAll",
     [](kit::App& app, QMdiSubWindow*) {
         // Repeated requests while the same dialog waits: the window is already on its way out,
         // and the three together must still unload it only once.
         trigger(app, "mnuFileClose");
         trigger(app, "mnuFileClose");
         trigger(app, "mnuFileCAll");
     }},
};

// WithParamInterface only adds the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class EveryCloseRoute : public ClosedWhileDialogWaits, public testing::WithParamInterface<Route> {};
// Gives each parameter a readable test name in place of an index. The switch has no default, so a
// compiler can warn when a new kind is left out.
std::string kindName(Asks asks)
{
    switch (asks) {
    case Asks::Message: return "Message";
    case Asks::Input: return "Input";
    case Asks::Print: return "Print";
    case Asks::MoreInfo: return "MoreInfo";
    case Asks::TwoMessages: return "TwoMessages";
    }
    return {};
}

class EveryKindOfDialog : public ClosedWhileDialogWaits, public testing::WithParamInterface<Asks> {};

} // namespace

// The close is asked for inside the callback, while kit::click is still running the handler. After
// the click returns, the handler must have found its window open, and the window must then be gone
// with a single unload. The main window stays, since closing a tool does not end the program.
TEST_P(EveryCloseRoute, WaitsForTheHandlerThenClosesOnce)
{
    ask(Asks::Message);
    kit::App app;
    ModuleWindow* w = app.open(1);
    // QPointer turns null when the frame is deleted, which is how the test sees that the close was
    // really carried out and not just hidden.
    const QPointer<QMdiSubWindow> frame = w->frame();
    bool hiddenAtOnce = false;
    app.dialogs().whileWaiting.push_back([&] {
        GetParam().close(app, frame);
        // If the route had deleted the frame at once, the flag would stay false and the test would
        // fail instead of reading a dead object.
        hiddenAtOnce = frame && frame->isHidden();
    });
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(hiddenAtOnce);
    EXPECT_EQ(handlerFound(), QStringList{"open"});
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(unloads(), QStringList{"frmPyth"});
    EXPECT_TRUE(app.main().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Routes, EveryCloseRoute, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<Route>& route) { return std::string(route.param.name); });

TEST_P(EveryKindOfDialog, HoldsTheClose)
{
    ask(GetParam());
    kit::App app;
    ModuleWindow* w = app.open(1);
    const QPointer<QMdiSubWindow> frame = w->frame();
    // Queued for each kind, but only the Input kind takes it.
    app.dialogs().inputAnswers.push_back(QStringLiteral("12"));
    app.dialogs().whileWaiting.push_back([&] { trigger(app, "mnuFileClose"); });
    kit::click(w, "cmdCalc");
    EXPECT_EQ(handlerFound(), QStringList{"open"});
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(unloads(), QStringList{"frmPyth"});
    // The close came while the print dialog waited and the window was out of sight; the picture
    // must still be printed, and only once.
    if (GetParam() == Asks::Print) {
        EXPECT_EQ(app.dialogs().printedImages.size(), 1u);
    }
}

// The other two kinds have tests of their own: Message runs through each close route above,
// TwoMessages in the next test.
INSTANTIATE_TEST_SUITE_P(Dialogs, EveryKindOfDialog, testing::Values(Asks::Input, Asks::Print, Asks::MoreInfo),
                         [](const testing::TestParamInfo<Asks>& asks) { return kindName(asks.param); });

TEST_F(ClosedWhileDialogWaits, ACloseHeldDuringOneDialogWaitsThroughTheNext)
{
    ask(Asks::TwoMessages);
    kit::App app;
    ModuleWindow* w = app.open(1);
    const QPointer<QMdiSubWindow> frame = w->frame();
    bool openDuringSecond = false;
    // Callbacks are taken in order, one for each dialog: this one closes during "first", the next
    // looks at the window during "second". Returning from the first dialog must not release the
    // close, because the handler is still running.
    app.dialogs().whileWaiting.push_back([&] { trigger(app, "mnuFileClose"); });
    app.dialogs().whileWaiting.push_back([&] { openDuringSecond = !frame.isNull() && unloads().isEmpty(); });
    kit::click(w, "cmdCalc");
    EXPECT_EQ(app.dialogs().messageTexts(), (QStringList{"first", "second"}));
    EXPECT_TRUE(openDuringSecond);
    EXPECT_EQ(handlerFound(), QStringList{"open"});
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(unloads(), QStringList{"frmPyth"});
}

TEST_F(ClosedWhileDialogWaits, ExitWaitsThenEndsTheProgramWritingEverySetting)
{
    // The first entry is an action name and goes to trigger() as it stands; the other two only
    // select a branch in the callback.
    for (const char* how : {"mnuFileExit", "exit button", "close box"}) {
        SCOPED_TRACE(how);
        // Settings, unloads and findings outlive the kit::App of a round, so each round starts by
        // emptying them; otherwise the counts and settings of one way out could hide a failure of
        // the next.
        kit::clearSettings();
        unloads().clear();
        handlerFound().clear();
        ask(Asks::Message);
        kit::App app;
        // A second window that asks nothing: Exit has to unload it as well as the one whose dialog
        // holds things up.
        app.open(2);
        ModuleWindow* w = app.open(1);
        app.dialogs().whileWaiting.push_back([&] {
            if (QString(how) == "exit button")
                clickButton(app, "exit");
            else if (QString(how) == "close box")
                app.main().close();
            else
                trigger(app, how);
        });
        kit::click(w, "cmdCalc");
        EXPECT_EQ(handlerFound(), QStringList{"open"});
        EXPECT_FALSE(app.main().isVisible());
        EXPECT_EQ(unloads().size(), 2);
        EXPECT_EQ(unloads().count("frmPyth"), 1);
        EXPECT_EQ(unloads().count("frmTrig"), 1);
        // The settings were cleared at the start of the round, so these values can only have been
        // written during it; a missing one would read as the empty default.
        EXPECT_EQ(rt::GetSetting("Init", "BkColor", ""), "8388608");
        EXPECT_EQ(rt::GetSetting("Init", "ToolBar1", ""), "VIS");
    }
}

TEST_F(ClosedWhileDialogWaits, ExitDuringTheColourDialogKeepsTheColourChosen)
{
    kit::App app;
    app.dialogs().colourAnswers.push_back(QColor(10, 20, 30));
    // Exit arrives while the colour dialog waits, before the chosen colour has been returned. The
    // colour has to be taken over first and the settings written after that, or the old colour
    // would be saved.
    app.dialogs().whileWaiting.push_back([&] { trigger(app, "mnuFileExit"); });
    trigger(app, "mnuWinBColor");
    kit::settle();
    EXPECT_FALSE(app.main().isVisible());
    // The colour is stored as a decimal number with red in the lowest byte: 10, 20, 30 are 0A, 14,
    // 1E in hex, giving 0x1E140A, saved as "1971210".
    EXPECT_EQ(rt::GetSetting("Init", "BkColor", ""), QString::number(0x1E140A));
}

// A window closed while another window's message waits is taken at once: its timers stop, its frame
// hides, the Window menu no longer lists it and no command brings it back, the other window is the
// active one and the status line shows its tag. It unloads once the message is answered.
TEST_F(ClosedWhileDialogWaits, AnotherWindowClosedMeanwhileStopsAndHidesAtOnce)
{
    const std::pair<const char*, std::function<void(kit::App&, QMdiSubWindow*)>> routes[] = {
        {"brought forward, then File > Close",
         [](kit::App& app, QMdiSubWindow* frame) {
             // File > Close acts on the active window, so the frame has to be brought forward
             // first. The second route closes it without activating it.
             app.main().area()->setActiveSubWindow(frame);
             trigger(app, "mnuFileClose");
         }},
        {"its frame closed from behind", [](kit::App&, QMdiSubWindow* frame) { frame->close(); }},
    };
    for (const auto& [how, close] : routes) {
        SCOPED_TRACE(how);
        unloads().clear();
        ask(Asks::Message);
        setWindowOverride(QStringLiteral("frmTrig"), [] { return new SpeakingTool(QStringLiteral("frmTrig")); });
        kit::App app;
        ModuleWindow* speaking = app.open(2);
        const QPointer<QTimer> timer = speaking->findChild<QTimer*>("tmrSpeak");
        const QPointer<QMdiSubWindow> frame = speaking->frame();
        // Opened last, so that it is the active window when its message appears and the other one
        // lies behind it.
        ModuleWindow* asking = app.open(1);
        QMenu* windowMenu = app.main().menuBar()->findChild<QMenu*>("mnuWin");
        auto listed = [&] {
            // Emitted by hand because the menu is never shown here; the window list has to be up
            // to date after this signal.
            emit windowMenu->aboutToShow();
            QStringList titles;
            for (QAction* item : windowMenu->actions())
                if (item->objectName().startsWith("mnuWinList_")) titles << item->text();
            return titles;
        };
        app.dialogs().whileWaiting.push_back([&] {
            close(app, frame);
            // Fatal, as the lines below dereference the frame and its timer. It leaves only the
            // callback; the test itself goes on.
            ASSERT_TRUE(frame);
            EXPECT_TRUE(frame->isHidden());
            EXPECT_FALSE(timer->isActive());
            EXPECT_EQ(app.active(), asking);
            EXPECT_EQ(app.status().toStdString(), asking->tag().toStdString());
            // The remaining window was opened second but is numbered 1: the closed one no longer
            // takes up a place in the list.
            EXPECT_EQ(listed(), QStringList{"&1 frmPyth"});
            // Commands that act on the tool windows as a group; after each one the frame is
            // checked again, since any of them could show it.
            for (const char* command : {"mnuWinMin", "mnuWinRes", "mnuWinArr_0"}) {
                trigger(app, command);
                EXPECT_TRUE(frame->isHidden()) << command;
            }
            EXPECT_TRUE(unloads().isEmpty());
        });
        kit::click(asking, "cmdCalc");
        // Only the asking window's own message: the stopped timer has added none.
        EXPECT_EQ(app.dialogs().messageTexts(), QStringList{"Enter a number"});
        EXPECT_TRUE(frame.isNull());
        // The asking window's handler ran to its end as well, but nobody closed that window, so it
        // must not appear here.
        EXPECT_EQ(unloads(), QStringList{"frmTrig"});
        EXPECT_EQ(app.active(), asking);
        EXPECT_EQ(app.status().toStdString(), asking->tag().toStdString());
    }
}

// The last window closed while its own message waits leaves the status line at once.
TEST_F(ClosedWhileDialogWaits, TheLastWindowLeavesTheStatusLineAtOnce)
{
    ask(Asks::Message);
    kit::App app;
    ModuleWindow* w = app.open(1);
    QString statusMeanwhile;
    app.dialogs().whileWaiting.push_back([&] {
        trigger(app, "mnuFileClose");
        // Read inside the callback, because the status line must change while the message still
        // waits; the check after the click alone would also pass if it changed late.
        statusMeanwhile = app.status();
    });
    kit::click(w, "cmdCalc");
    EXPECT_EQ(statusMeanwhile.toStdString(), VersionLine().toStdString());
    EXPECT_EQ(app.status().toStdString(), VersionLine().toStdString());
    EXPECT_EQ(app.active(), nullptr);
}
