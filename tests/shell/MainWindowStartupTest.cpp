// Start-up and shutdown of the main window: caption, background, toolbars, clipboard, splash
// window and status line, and the three settings written when the program ends.
#include "ShellFakeTools.h"
#include "shell/Module1.h"
#include "platform/NumberText.h"
#include "shell/StatusPanels.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace shelltest;

namespace {

class MainWindowStartup : public ShellTest {
protected:
    static QColor areaColour(kit::App& app) { return app.main().area()->background().color(); }
    static bool toolbarShown(kit::App& app, int number) { return !app.main().toolbar(number)->isHidden(); }
    static bool checked(kit::App& app, const char* item) { return app.main().action(item)->isChecked(); }
    static QString setting(const char* key) { return rt::GetSetting("Init", key, "(missing)"); }
};

} // namespace

TEST_F(MainWindowStartup, FirstStartWithoutSettings)
{
    kit::App app;
    EXPECT_EQ(app.main().windowTitle(), "   Tallyquad           Version 67.67.6");
    EXPECT_EQ(areaColour(app), kit::bgr(0x800000));
    EXPECT_TRUE(toolbarShown(app, 1));
    EXPECT_TRUE(toolbarShown(app, 2));
    EXPECT_TRUE(checked(app, "mnuToolMain"));
    EXPECT_TRUE(checked(app, "mnuToolProg"));
    EXPECT_TRUE(app.main().isMaximized());
    EXPECT_EQ(app.status(), "Tallyquad   (V.67.67.6)   by Pelko Quennford");
    for (const char* name : {"mnuEditCut", "mnuEditCopy", "mnuEditPaste", "cut", "copy", "paste"})
        EXPECT_FALSE(app.main().action(name)->isEnabled()) << name;

    app.exit();
    EXPECT_EQ(setting("BkColor"), "8388608");
    EXPECT_EQ(setting("ToolBar1"), "VIS");
    EXPECT_EQ(setting("ToolBar2"), "VIS");
}

TEST_F(MainWindowStartup, StoredSettingsAreReadAsWritten)
{
    struct Case {
        const char* bkColor;  // null: not stored
        const char* toolBar1;
        const char* toolBar2;
        uint32_t colour;
        bool shown1, shown2;
        const char* savedColour;
    };
    const Case cases[] = {
        {"0", "VIS", "VIS", 0x000000, true, true, "0"},
        {"255", "INVIS", "VIS", 0x0000FF, false, true, "255"},
        {"16777215", "VIS", "vis", 0xFFFFFF, true, false, "16777215"},
        {nullptr, "VIS", "", 0x800000, true, false, "8388608"},
        {" 65280 ", "Vis", "INVIS", 0x00FF00, false, false, "65280"},
        {"&HFF", nullptr, nullptr, 0x0000FF, true, true, "255"},
        // A value that is no colour falls back to the default colour.
        {"blue", nullptr, nullptr, 0x800000, true, true, "8388608"},
        {"", nullptr, nullptr, 0x800000, true, true, "8388608"},
        {"-1", nullptr, nullptr, 0x800000, true, true, "8388608"},
        {"16777216", nullptr, nullptr, 0x800000, true, true, "8388608"},
        {"99999999999", nullptr, nullptr, 0x800000, true, true, "8388608"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bkColor ? c.bkColor : "(none)") << " / "
                                        << (c.toolBar1 ? c.toolBar1 : "(none)") << " / "
                                        << (c.toolBar2 ? c.toolBar2 : "(none)"));
        kit::clearSettings();
        if (c.bkColor) rt::SaveSetting("Init", "BkColor", c.bkColor);
        if (c.toolBar1) rt::SaveSetting("Init", "ToolBar1", c.toolBar1);
        if (c.toolBar2) rt::SaveSetting("Init", "ToolBar2", c.toolBar2);
        kit::App app;
        EXPECT_TRUE(app.dialogs().messages.empty());
        EXPECT_EQ(areaColour(app), kit::bgr(c.colour));
        EXPECT_EQ(toolbarShown(app, 1), c.shown1);
        EXPECT_EQ(toolbarShown(app, 2), c.shown2);
        EXPECT_EQ(checked(app, "mnuToolMain"), c.shown1);
        EXPECT_EQ(checked(app, "mnuToolProg"), c.shown2);
        app.exit();
        EXPECT_EQ(setting("BkColor"), c.savedColour);
        EXPECT_EQ(setting("ToolBar1"), c.shown1 ? "VIS" : "INVIS");
        EXPECT_EQ(setting("ToolBar2"), c.shown2 ? "VIS" : "INVIS");
    }
}

TEST_F(MainWindowStartup, ClipboardIsKeptAndPasteFollowsIt)
{
    QApplication::clipboard()->setText("from another program");
    {
        kit::App app;
        EXPECT_EQ(QApplication::clipboard()->text(), "from another program");
        EXPECT_TRUE(app.main().action("mnuEditPaste")->isEnabled());
        EXPECT_TRUE(app.main().action("paste")->isEnabled());
        EXPECT_FALSE(app.main().action("mnuEditCopy")->isEnabled());
    }
    QApplication::clipboard()->clear();
    kit::App app;
    EXPECT_FALSE(app.main().action("mnuEditPaste")->isEnabled());
}

TEST_F(MainWindowStartup, SplashWindowShowsTitleVersionAndCredits)
{
    kit::App app;
    QWidget* splash = app.main().splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->objectName(), "frmSplash");
    EXPECT_EQ(kit::background(splash, "frmSplash"), kit::bgr(0xC0C000));
    struct Label {
        const char* name;
        const char* text;
        const char* family;
        qreal points;
        bool bold;
        uint32_t colour;
    };
    const Label labels[] = {
        {"lblProductName", "Tallyquad", "Times New Roman", 36, true, 0xC0},
        {"lblCompanyProduct", "Pelko Quennford's", "Arial", 14.25, false, 0xC00000},
        {"lblVersion", "Version 67.67.6", "Arial", 12, true, 0x800000},
        {"lblCompany", "Brightale", "Arial", 8.25, false, 0x800000},
        {"lblDate", "Last updated 1/29/2017", "Arial", 8.25, false, 0x800000},
        {"lblWarning", "Hit any key or click mouse to continue", "Arial", 8.25, false, 0x800000},
    };
    for (const Label& l : labels) {
        SCOPED_TRACE(l.name);
        auto* label = kit::find<QLabel>(splash, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text);
        EXPECT_EQ(label->font().family(), l.family);
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), l.points);
        EXPECT_EQ(label->font().bold(), l.bold);
        EXPECT_EQ(kit::foreground(splash, l.name), kit::bgr(l.colour));
        EXPECT_TRUE(label->isVisible());
    }
    // Half the free width across, a third of the free height down, in the visible area.
    QWidget* frame = splash->parentWidget();
    EXPECT_EQ(frame->pos(), centred(app, frame));
}

TEST_F(MainWindowStartup, EveryWayTheSplashWindowCloses)
{
    struct Case {
        const char* how;
        std::function<void(kit::App&)> act;
    };
    auto key = [](Qt::Key k) {
        return [k](kit::App& app) {
            QWidget* splash = app.main().splash();
            splash->setFocus();
            QTest::keyClick(splash, k, Qt::NoModifier);
            kit::settle();
        };
    };
    auto clickOn = [](const char* name) {
        return [name](kit::App& app) { kit::click(app.main().splash(), name); };
    };
    std::vector<Case> cases = {
        {"letter", key(Qt::Key_A)},
        {"digit", key(Qt::Key_7)},
        {"Enter", key(Qt::Key_Return)},
        {"Esc", key(Qt::Key_Escape)},
        {"Backspace", key(Qt::Key_Backspace)},
        {"Frame1", clickOn("Frame1")},
        {"imgLogo", clickOn("imgLogo")},
        {"lblProductName", clickOn("lblProductName")},
        {"lblCompanyProduct", clickOn("lblCompanyProduct")},
        {"lblVersion", clickOn("lblVersion")},
        {"lblCompany", clickOn("lblCompany")},
        {"lblDate", clickOn("lblDate")},
        {"lblWarning", clickOn("lblWarning")},
        {"background", [](kit::App& app) {
             QWidget* viewport = app.main().area()->viewport();
             QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(2, viewport->height() - 2));
             kit::settle();
         }},
        {"help button", [](kit::App& app) { press(app, "help"); }},
        {"cascade button", [](kit::App& app) { press(app, "casc"); }},
        {"opening a tool", [](kit::App& app) { app.open(1); }},
        {"Close All", [](kit::App& app) { app.main().action("mnuFileCAll")->trigger(); }},
        {"Close", [](kit::App& app) { app.main().action("mnuFileClose")->trigger(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        kit::App app;
        ASSERT_NE(app.main().splash(), nullptr);
        c.act(app);
        kit::settle();
        EXPECT_EQ(app.main().splash(), nullptr);
        // Closing the splash window leaves the status line alone.
        if (!app.active()) {
            EXPECT_EQ(app.status(), VersionLine());
        }
    }
}

TEST_F(MainWindowStartup, KeysWithoutACharacterLeaveTheSplashWindow)
{
    kit::App app;
    QWidget* splash = app.main().splash();
    splash->setFocus();
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F5})
        QTest::keyClick(splash, k);
    kit::settle();
    EXPECT_NE(app.main().splash(), nullptr);
}

TEST_F(MainWindowStartup, StatusBarHasSevenPanelsWithDateTimeAndKeys)
{
    kit::App app;
    QStatusBar* bar = app.main().statusBar();
    EXPECT_EQ(bar->objectName(), "sbrMath");
    const char* order[] = {"pnlDate", "pnlTime", "msg", "pnlNum", "pnlCaps", "pnlIns", "pnlScrl"};
    int lastRight = -1;
    int widest = 0;
    for (const char* name : order) {
        auto* panel = kit::find<QLabel>(bar, name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_TRUE(panel->isVisible()) << name;
        EXPECT_GE(panel->x(), lastRight) << name;
        lastRight = panel->geometry().right();
        widest = std::max(widest, panel->width());
    }
    EXPECT_EQ(kit::find<QLabel>(bar, "msg")->width(), widest);
    const QLocale locale;
    EXPECT_EQ(kit::text(bar, "pnlDate"), locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_FALSE(kit::text(bar, "pnlTime").isEmpty());
    EXPECT_EQ(kit::text(bar, "pnlNum"), "NUM");
    EXPECT_EQ(kit::text(bar, "pnlCaps"), "CAPS");
    EXPECT_EQ(kit::text(bar, "pnlIns"), "INS");
    EXPECT_EQ(kit::text(bar, "pnlScrl"), "SCRL");

    // The indicators follow the keys pressed.
    StatusPanels* panels = app.main().statusPanels();
    ModuleWindow* w = app.open(1);
    QWidget* box = kit::find(w, "txtA");
    box->setFocus();
    kit::settle();
    for (auto [key, which] : {std::pair{Qt::Key_Insert, StatusPanels::Ins}, std::pair{Qt::Key_CapsLock, StatusPanels::Caps},
                              std::pair{Qt::Key_ScrollLock, StatusPanels::Scrl}}) {
        const bool before = panels->isOn(which);
        QTest::keyClick(box, key);
        EXPECT_NE(panels->isOn(which), before);
        QTest::keyClick(box, key);
        EXPECT_EQ(panels->isOn(which), before);
    }
}

TEST_F(MainWindowStartup, StatusBarClockWritesTheDigitsZeroToNineInEveryLanguage)
{
    // The language's order and signs, but the digits every number of the program is shown in.
    for (const char* name : {"fa_IR", "ar_EG", "hi_IN", "en_US"}) {
        kit::setLocale(QString::fromLatin1(name));
        kit::App app;
        QStatusBar* bar = app.main().statusBar();
        for (const char* panel : {"pnlDate", "pnlTime"}) {
            const QString shown = kit::text(bar, panel);
            int digits = 0;
            for (const QChar c : shown) {
                if (!c.isDigit()) continue;
                EXPECT_TRUE(c >= u'0' && c <= u'9') << name << " " << panel << ": " << shown.toStdString();
                ++digits;
            }
            EXPECT_GE(digits, 2) << name << " " << panel << ": " << shown.toStdString();
        }
        EXPECT_EQ(kit::text(bar, "pnlDate"), rt::latinDigits(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    }
}
