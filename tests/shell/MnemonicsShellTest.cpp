// Alt and an underlined letter in a tool window's group boxes and captions: a group's title puts
// the focus on its chosen option, a checkable group's title toggles its check, a caption that
// names a button presses it; a hidden control's letter opens the menu that has it.
#include "ShellFakeTools.h"
#include "kit/Keyboard.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>

using namespace shelltest;

namespace {

// Puts a small tool window in the place of module 1's window and sends it Alt keys, starting each
// time from its number box. The constructor sets the state the checks rely on: the second Kind
// option chosen, Zoom unchecked and one lettered button hidden. The fixture installs this window
// before the test opens the module. All steps then share one open window, and two signal spies
// count what the letters set off.
class GroupedTool : public ModuleWindow {
public:
    GroupedTool() : ModuleWindow(1, tagTitleOf(QStringLiteral("frmPyth")))
    {
        setObjectName(QStringLiteral("frmPyth"));
        setWindowTitle(QStringLiteral("   frmPyth"));
        setDesignSize(6000, 3600);
        place(addNumericBox(QStringLiteral("txtA")), 120, 120, 1500, 300);
        auto* kind = new QGroupBox(QStringLiteral("&Kind"), this);
        kind->setObjectName(QStringLiteral("fraKind"));
        place(kind, 120, 600, 2400, 1400);
        for (int i = 0; i < 2; ++i) {
            auto* option = new QRadioButton(QStringLiteral("Option %1").arg(i), kind);
            option->setObjectName(QStringLiteral("optKind_%1").arg(i));
            place(option, 120, 300 + 480 * i, 2000, 360);
        }
        // Chosen instead of the first option, so that Alt+K landing here shows the focus going to
        // the choice and not simply to the start of the group.
        findChild<QRadioButton*>(QStringLiteral("optKind_1"))->setChecked(true);
        auto* zoom = new QGroupBox(QStringLiteral("&Zoom"), this);
        zoom->setObjectName(QStringLiteral("fraZoom"));
        zoom->setCheckable(true);
        zoom->setChecked(false);
        place(zoom, 2700, 600, 2400, 1400);
        QLabel* caption = addLabel(QStringLiteral("lblGo"), QStringLiteral("&Go"));
        place(caption, 120, 2200, 1000, 300);
        QPushButton* go = addButton(QStringLiteral("cmdGo"), QStringLiteral("Go"));
        place(go, 1200, 2200, 1200, 400);
        // The caption's letter acts through this link. The button's own text has no underlined
        // letter, so Alt+G can reach it only by way of its caption.
        caption->setBuddy(go);
        QPushButton* hidden = addButton(QStringLiteral("cmdHidden"), QStringLiteral("&Hidden"));
        place(hidden, 2700, 2200, 1200, 400);
        // The button keeps its letter while hidden, so Alt+H has to pass it over and go to the
        // menu.
        hidden->hide();
    }
};

class MnemonicsShell : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Has to stand before the test calls open(1), which then builds this window.
        setWindowOverride(QStringLiteral("frmPyth"), [] { return new GroupedTool; });
    }
};

} // namespace

TEST_F(MnemonicsShell, GroupTitlesAndCaptionsActOnTheirControls)
{
    kit::App app;
    ModuleWindow* w = app.open(1);
    ASSERT_TRUE(w);
    QMenuBar* bar = app.main().menuBar();
    const QSignalSpy zoomed(kit::find<QGroupBox>(w, "fraZoom"), &QGroupBox::toggled);
    const QSignalSpy goes(kit::find<QPushButton>(w, "cmdGo"), &QPushButton::clicked);

    kit::type(w, "txtA", "{ALT+K}");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "optKind_1"));
    kit::type(w, "txtA", "{ALT+Z}");
    EXPECT_TRUE(kit::find<QGroupBox>(w, "fraZoom")->isChecked());
    // Exactly one toggle: a letter handled twice would switch the box on and off again.
    EXPECT_EQ(zoomed.count(), 1);
    // G is also the Graphing menu's letter.
    kit::type(w, "txtA", "{ALT+G}");
    EXPECT_EQ(goes.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdGo"));
    EXPECT_EQ(bar->activeAction(), nullptr);

    kit::type(w, "txtA", "{ALT+H}");
    EXPECT_TRUE(app.main().findChild<QMenu*>(QStringLiteral("mnuHelp"))->isVisible());
    // Two presses, because closing a menu can leave its title active in the bar; the checks below
    // want both gone.
    kit::pressKeys(QStringLiteral("{ESC}{ESC}"));
    EXPECT_FALSE(app.main().findChild<QMenu*>(QStringLiteral("mnuHelp"))->isVisible());
    EXPECT_EQ(bar->activeAction(), nullptr);
}
