// What every tool window shows around its content and where it stands: its title bar carries the
// program's own icon, never the toolkit's logo; and in a small window area (a small laptop screen,
// or a normal one at 200 %) it opens, re-centres and cascades with its title bar inside the area,
// which scrolls to whatever reaches past its right or bottom edge.
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/ProgramIcon.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

QImage picture(const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32); }

class WindowReach : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (!isModuleBuilt(GetParam())) GTEST_SKIP() << "module " << GetParam() << " is not built";
    }

    // Runs the check on each window of the module (both of a switchable pair) in one main window,
    // each opened as its menu item or its partner's switch opens it.
    template <class Check>
    void forEachWindow(kit::App& app, Check check)
    {
        const ModuleRow& row = *findModule(GetParam());
        for (const QString& windowClass : row.windows) {
            SCOPED_TRACE(windowClass.toStdString());
            if (windowClassToOpen(row.number) == windowClass)
                app.open(row.number);
            else
                OpenWindow(windowClass);
            kit::settle();
            QMdiSubWindow* frame = app.main().area()->activeSubWindow();
            ASSERT_NE(frame, nullptr);
            ASSERT_NE(qobject_cast<ModuleWindow*>(frame->widget()), nullptr);
            check(frame);
            app.main().mnuFileCAll_Click();
            kit::settle();
        }
    }
};

TEST_P(WindowReach, TitleBarShowsTheProgramsIcon)
{
    kit::App app;
    const QImage own = picture(programIcon());
    const QImage toolkits = picture(app.main().style()->standardIcon(QStyle::SP_TitleBarMenuButton));
    ASSERT_NE(own, toolkits);
    EXPECT_EQ(picture(app.main().windowIcon()), own) << "the main window";
    forEachWindow(app, [&](QMdiSubWindow* frame) {
        EXPECT_FALSE(frame->windowIcon().isNull());
        EXPECT_EQ(picture(frame->windowIcon()), own) << "the title bar";
        EXPECT_EQ(picture(frame->widget()->windowIcon()), own) << "the window itself";
    });
}

// The main window resized so that its window area is 800 x 500, as at 200 % on a 1600 x 1000 screen.
void shrinkArea(kit::App& app)
{
    mdiTri& main = app.main();
    main.setWindowState(Qt::WindowNoState);
    kit::settle();
    const QSize target(800, 500);
    for (int i = 0; i < 3 && main.area()->size() != target; ++i) {
        main.resize(main.size() + target - main.area()->size());
        kit::settle();
    }
    ASSERT_EQ(main.area()->size(), target);
}

// Every tool window stands with its title bar inside the area, and the area scrolls to any part
// that reaches past it.
void expectInReach(kit::App& app, const char* when)
{
    SCOPED_TRACE(when);
    QMdiArea* area = app.main().area();
    const QSize visible = area->viewport()->size();
    for (QMdiSubWindow* frame : area->subWindowList()) {
        if (!frame->isVisible()) continue;
        const QRect at = frame->geometry();
        SCOPED_TRACE(frame->windowTitle().toStdString());
        EXPECT_GE(at.left(), 0);
        EXPECT_GE(at.top(), 0);
        if (at.right() >= visible.width()) {
            EXPECT_TRUE(area->horizontalScrollBar()->isVisible()) << "reaches past the right edge, no scrollbar";
            EXPECT_GE(area->horizontalScrollBar()->maximum(), at.right() + 1 - visible.width());
        }
        if (at.bottom() >= visible.height()) {
            EXPECT_TRUE(area->verticalScrollBar()->isVisible()) << "reaches past the bottom edge, no scrollbar";
            EXPECT_GE(area->verticalScrollBar()->maximum(), at.bottom() + 1 - visible.height());
        }
    }
}

TEST_P(WindowReach, SmallAreaKeepsTheWindowInReach)
{
    kit::App app;
    shrinkArea(app);
    forEachWindow(app, [&](QMdiSubWindow* frame) {
        expectInReach(app, "opened alone (centred)");
        app.main().action(QStringLiteral("mnuWinCenter"))->trigger();
        kit::settle();
        expectInReach(app, "Center Form");
        // Restoring a minimised window runs the resize rule: cascade, then centre.
        frame->showMinimized();
        kit::settle();
        frame->showNormal();
        kit::settle();
        expectInReach(app, "restored");
        OpenModule(1);
        kit::settle();
        expectInReach(app, "cascaded with a second tool");
    });
}

INSTANTIATE_TEST_SUITE_P(EveryModule, WindowReach, ::testing::Range(1, 68));

} // namespace
