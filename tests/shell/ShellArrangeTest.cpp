// Arranging the child windows: the four arrangements from the menu and the toolbar, Center Form,
// Minimize All and Restore All. Tool windows keep their size throughout.
#include "ShellFakeTools.h"
#include "shell/Arrange.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

using namespace shelltest;

namespace {

// Drives the main window through actions, toolbar buttons, shortcuts and mouse clicks, then
// compares the tool frames' positions and sizes with values worked out from the area's viewport. A
// test starts its own kit::App, opens numbered tools, often moves a frame out of place so that a
// command which does nothing would fail, and settles before it reads positions. Frame lists keep
// the order of opening, so the last frame is the active one until a test changes that. The closing
// geometry test calls arrange::cascade directly, without a window.
class ShellArrange : public ShellTest {
protected:
    // Two or three tools open, returned in the order they were opened.
    static QList<QMdiSubWindow*> openTools(kit::App& app, int count)
    {
        for (int i = 1; i <= count; ++i) app.open(i);
        return toolFrames(app);
    }
    // Runs a command through its action and settles, so the caller can read positions at once. A
    // disabled QAction ignores trigger(), so a greyed command shows up as a window that did not
    // move.
    static void trigger(kit::App& app, const QString& name)
    {
        app.main().action(name)->trigger();
        kit::settle();
    }
    // Child positions count from the viewport's corner, and the viewport leaves out the scroll
    // bars, so its size is the one to compare with.
    static QSize area(kit::App& app) { return app.main().area()->viewport()->size(); }
};

} // namespace

TEST_F(ShellArrange, TilingFromMenuAndToolbar)
{
    struct Case {
        const char* how;
        bool button;
        bool sideBySide;
    };
    // The names cross over: the button horiz gives the same side by side result as mnuWinArr_2,
    // and vert the same as mnuWinArr_1.
    const Case cases[] = {
        {"mnuWinArr_2", false, true},  // Tile Windows Vertically
        {"horiz", true, true},
        {"mnuWinArr_1", false, false}, // Tile Windows Horizontally
        {"vert", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        kit::App app;
        const QList<QMdiSubWindow*> frames = openTools(app, 2);
        const QSize size = frames[0]->size();
        if (c.button)
            press(app, c.how);
        else
            trigger(app, c.how);
        const QSize free = area(app);
        EXPECT_EQ(frames[0]->pos(), QPoint(0, 0));
        // Tiling sets only the starting corner: in an area 1000 wide the second frame begins at x
        // 500, whatever its own width.
        EXPECT_EQ(frames[1]->pos(), c.sideBySide ? QPoint(free.width() / 2, 0) : QPoint(0, free.height() / 2));
        EXPECT_EQ(frames[0]->size(), size);
        EXPECT_EQ(frames[1]->size(), size);
    }
}

TEST_F(ShellArrange, CascadeStepsAndNeverResizes)
{
    kit::App app;
    QList<QMdiSubWindow*> frames = openTools(app, 3);
    const QSize size = frames[0]->size();
    // The stacking order becomes 1, 2, 0, which differs from the order of opening, so the checks
    // below can tell which one the cascade follows.
    app.main().area()->setActiveSubWindow(frames[0]);
    kit::settle();
    for (const char* how : {"mnuWinArr_0", "casc"}) {
        SCOPED_TRACE(how);
        // Put out of place before each run; otherwise the toolbar pass would find the windows
        // where the menu pass left them and prove nothing.
        frames[1]->move(300, 10);
        if (QString(how) == "casc")
            press(app, how);
        else
            trigger(app, how);
        // In stacking order: the active window ends on top, last in the run.
        EXPECT_EQ(frames[1]->pos(), QPoint(0, 0));
        const QPoint step = frames[2]->pos();
        EXPECT_GT(step.x(), 0);
        EXPECT_EQ(step.x(), step.y());
        // With a step of 30, for example, the three would stand at (0,0), (30,30) and (60,60).
        EXPECT_EQ(frames[0]->pos(), step * 2);
        for (QMdiSubWindow* frame : frames) EXPECT_EQ(frame->size(), size);
        EXPECT_EQ(app.active(), frames[0]->widget());
    }
}

TEST_F(ShellArrange, ArrangeIconsLinesMinimisedWindowsAlongTheBottom)
{
    kit::App app;
    QList<QMdiSubWindow*> frames = openTools(app, 3);
    trigger(app, "mnuWinMin");
    for (QMdiSubWindow* frame : frames) EXPECT_TRUE(frame->isMinimized());
    frames[1]->move(200, 30);
    trigger(app, "mnuWinArr_3");
    const int bottom = area(app).height();
    int x = 0;
    for (QMdiSubWindow* frame : frames) {
        // Each icon starts where the one before ended: with widths of 160 the x values are 0, 160
        // and 320. The lower edges meet the bottom of the viewport.
        EXPECT_EQ(frame->pos(), QPoint(x, bottom - frame->height()));
        x += frame->width();
    }
}

TEST_F(ShellArrange, MinimizeAllAndRestoreAll)
{
    kit::App app;
    QList<QMdiSubWindow*> frames = openTools(app, 2);
    const QSize size = frames[0]->size();
    trigger(app, "mnuWinMin");
    for (QMdiSubWindow* frame : frames) EXPECT_TRUE(frame->isMinimized());
    EXPECT_FALSE(app.main().QWidget::isMinimized());
    trigger(app, "mnuWinRes");
    for (QMdiSubWindow* frame : frames) {
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(frame->size(), size);
    }
    EXPECT_TRUE(app.main().isMaximized());
}

TEST_F(ShellArrange, CenterFormCentresTheActiveWindowUnlessMinimised)
{
    kit::App app;
    QList<QMdiSubWindow*> frames = openTools(app, 2);
    frames[1]->move(5, 5);
    trigger(app, "mnuWinCenter");
    EXPECT_EQ(frames[1]->pos(), centred(app, frames[1]));

    frames[1]->move(7, 7);
    press(app, "cent");
    EXPECT_EQ(frames[1]->pos(), centred(app, frames[1]));

    frames[1]->showMinimized();
    kit::settle();
    const QPoint iconAt = frames[1]->pos();
    // Makes sure the minimised window is the one the command applies to, whatever became active
    // when it shrank.
    app.main().area()->setActiveSubWindow(frames[1]);
    trigger(app, "mnuWinCenter");
    EXPECT_EQ(frames[1]->pos(), iconAt);

    // With no child window, the maximised main window stays put.
    trigger(app, "mnuFileCAll");
    const QPoint mainAt = app.main().pos();
    trigger(app, "mnuWinCenter");
    EXPECT_EQ(app.main().pos(), mainAt);
    EXPECT_TRUE(app.dialogs().messages.empty());
}

TEST_F(ShellArrange, OpeningCentresTheOnlyToolAndCascadesMore)
{
    kit::App app;
    ModuleWindow* first = app.open(1);
    EXPECT_EQ(first->frame()->pos(), centred(app, first->frame()));
    ModuleWindow* second = app.open(1);
    EXPECT_NE(first, second);
    // Measured once both are open, so it holds even if the second opening moved the first away
    // from the centre.
    const QPoint step = second->frame()->pos() - first->frame()->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    // Each frame carries its tool's title.
    for (ModuleWindow* w : {first, second}) {
        EXPECT_FALSE(w->windowTitle().trimmed().isEmpty());
        EXPECT_EQ(w->frame()->windowTitle(), w->windowTitle());
    }
}

TEST_F(ShellArrange, OpeningAnotherToolLeavesTheWindowsBelowAsTheyWere)
{
    // Counts paint events of the one widget it is installed on, not those of its child controls.
    // Returning false lets each event through, so watching does not change the drawing.
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    };
    kit::App app;
    const QList<QMdiSubWindow*> frames = openTools(app, 2);
    // Paints still due from opening the first two must be over before the filter goes in, or they
    // would be counted against the third.
    kit::settle();
    PaintCount below;
    frames[0]->widget()->installEventFilter(&below);
    app.open(3);
    kit::settle();
    ASSERT_EQ(toolFrames(app).size(), 3);
    EXPECT_EQ(below.paints, 0) << "a window the cascade leaves in place is not drawn again";
    EXPECT_EQ(app.main().area()->subWindowList(QMdiArea::StackingOrder).mid(0, 2), frames);
}

TEST_F(ShellArrange, WindowsStayPutWhenTheActiveWindowChangesOrOneCloses)
{
    kit::App app;
    QList<QMdiSubWindow*> frames = openTools(app, 3);
    trigger(app, "mnuWinArr_2");
    // The user drags the middle one somewhere of their own.
    frames[1]->move(40, 60);
    // Asks for the frames anew on each call, so it still works after one of them has been closed.
    const auto positions = [&] {
        QList<QPoint> list;
        for (QMdiSubWindow* frame : toolFrames(app)) list << frame->pos();
        return list;
    };
    const QList<QPoint> before = positions();
    // A click on each title bar in turn, as the user moves from window to window.
    for (QMdiSubWindow* frame : {frames[0], frames[1], frames[2], frames[0]}) {
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, 6));
        kit::settle();
        EXPECT_EQ(app.active(), frame->widget());
        EXPECT_EQ(positions(), before);
    }
    // Leaves the third tool active, so that is the one Close takes and the first two positions
    // remain to be compared.
    app.main().area()->setActiveSubWindow(frames[2]);
    kit::settle();
    EXPECT_EQ(positions(), before);

    // Closing the active window makes another active; nothing moves.
    trigger(app, "mnuFileClose");
    ASSERT_EQ(toolFrames(app).size(), 2);
    EXPECT_EQ(positions(), before.mid(0, 2));

    // Minimising and restoring still run the rule: the restored window stands centred.
    frames[0]->showMinimized();
    kit::settle();
    EXPECT_EQ(frames[1]->pos(), before[1]);
    frames[0]->showNormal();
    kit::settle();
    EXPECT_EQ(frames[0]->pos(), centred(app, frames[0]));
}

TEST_F(ShellArrange, ShortcutsWorkWhileTypingInABox)
{
    struct Case {
        QKeyCombination key;
        bool sideBySide;
    };
    for (const Case& c : {Case{Qt::CTRL | Qt::Key_W, true}, Case{Qt::CTRL | Qt::Key_H, false}}) {
        kit::App app;
        const QList<QMdiSubWindow*> frames = openTools(app, 2);
        kit::type(frames[1]->widget(), "txtA", "12");
        // Sent to the focused box, which could otherwise take the key for itself; the text must
        // still be 12 afterwards.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(c.key));
        kit::settle();
        const QSize free = area(app);
        EXPECT_EQ(frames[1]->pos(), c.sideBySide ? QPoint(free.width() / 2, 0) : QPoint(0, free.height() / 2));
        EXPECT_EQ(kit::text(frames[1]->widget(), "txtA"), "12");

        frames[1]->move(3, 3);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_T));
        kit::settle();
        EXPECT_EQ(frames[1]->pos(), centred(app, frames[1]));
    }
}

// A window larger than the area is never placed with its title bar above or left of it: the
// centring rule stops at the area's top and left edges, on opening, by Center Form and by the
// resize rule alike, and the area scrolls to the part that reaches past its right and bottom.
TEST_F(ShellArrange, AWindowLargerThanTheAreaKeepsItsTitleBarInReach)
{
    struct Case {
        const char* what;
        QSize size;
        bool wide;
        bool tall;
    };
    const Case cases[] = {
        {"wider and taller", QSize(3000, 2000), true, true},
        {"wider only", QSize(3000, 100), true, false},
        {"taller only", QSize(200, 2000), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size is copied into the factory because the factory runs later, when the tool is
        // opened.
        setWindowOverride("frmPyth", [size = c.size] {
            auto* tool = new FakeTool("frmPyth");
            tool->setFixedSize(size);
            return tool;
        });
        kit::App app;
        QMdiArea* area = app.main().area();
        QMdiSubWindow* frame = app.open(1)->frame();
        const auto expectInReach = [&](const char* when) {
            SCOPED_TRACE(when);
            const QPoint at = frame->pos();
            const QSize free = area->viewport()->size();
            // Zero exactly when the window is larger in that direction. For 3000 by 100, x has to
            // be 0 while y has to be above 0, since the next checks rule out negative values.
            EXPECT_EQ(at.x() == 0, c.wide);
            EXPECT_EQ(at.y() == 0, c.tall);
            EXPECT_GE(at.x(), 0);
            EXPECT_GE(at.y(), 0);
            EXPECT_EQ(area->horizontalScrollBar()->isVisible(), c.wide);
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), c.tall);
            if (c.wide) {
                // The range is just the part that does not fit: a frame 3010 wide in a viewport of
                // 1000 scrolls up to 2010.
                EXPECT_EQ(area->horizontalScrollBar()->maximum(), frame->width() - free.width());
            }
            if (c.tall) {
                EXPECT_EQ(area->verticalScrollBar()->maximum(), frame->height() - free.height());
            }
        };
        expectInReach("opened");
        frame->move(-40, -40);
        trigger(app, "mnuWinCenter");
        expectInReach("Center Form");
        frame->showMinimized();
        kit::settle();
        frame->showNormal();
        kit::settle();
        expectInReach("restored (the resize rule)");
    }
}

TEST(ArrangeGeometry, CascadeStartsAgainWhenAWindowWouldLeaveTheArea)
{
    // The second window ends at (230,180) and fits in 300 by 200. The third would start at (60,60)
    // and reach down to 210, so it goes back to (0,0). The last is larger than the area and takes
    // (0,0) as well.
    const QVector<QPoint> positions = arrange::cascade(QSize(300, 200), {QSize(200, 150), QSize(200, 150),
                                                                         QSize(200, 150), QSize(400, 400)}, 30);
    EXPECT_EQ(positions, (QVector<QPoint>{QPoint(0, 0), QPoint(30, 30), QPoint(0, 0), QPoint(0, 0)}));
}
