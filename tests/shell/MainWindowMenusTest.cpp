// The menu bar and the two toolbars: order, captions, shortcuts, tooltips, pictures, and the
// enabled state of the tools that are not built.
#include "ShellFakeTools.h"
#include "shell/ToolbarIcons.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

using namespace shelltest;

namespace {

class MainWindowMenus : public ShellTest {
protected:
    static QMenu* menu(kit::App& app, const char* name) { return app.main().menuBar()->findChild<QMenu*>(name); }

    // Item names of a menu, "-" for a separator.
    static QStringList items(QMenu* menu)
    {
        QStringList names;
        for (QAction* item : menu->actions()) names << (item->isSeparator() ? QString("-") : item->objectName());
        return names;
    }

    // Button keys of a toolbar, "|" for a separator and "||" for the wider gap.
    static QStringList entries(QToolBar* bar)
    {
        QStringList keys;
        for (QAction* entry : bar->actions()) {
            if (entry->isSeparator()) keys << "|";
            else if (qobject_cast<QWidgetAction*>(entry)) keys << "||";
            else keys << entry->objectName();
        }
        return keys;
    }
};

QStringList split(const char* text) { return QString(text).split(' ', Qt::SkipEmptyParts); }

} // namespace

TEST_F(MainWindowMenus, MenuBarInOrder)
{
    kit::App app;
    QStringList titles;
    for (QAction* top : app.main().menuBar()->actions()) titles << top->text();
    EXPECT_EQ(titles, (QStringList{"Fi&le", "E&dit", "T&oolbars", "&Math", "&Triangles", "&Equations", "&Fractions",
                                   "&Statistics", "&Graphing", "Finan&ce", "Geometr&y", "&Probability", "&Dates",
                                   "Chem&istry", "Ph&ysics", "Misc", "&Window", "&Help"}));
}

TEST_F(MainWindowMenus, ToolMenusListTheirModulesInOrder)
{
    struct Case {
        const char* menu;
        std::vector<int> modules; // 0: separator
    };
    const Case cases[] = {
        {"mnuMath", {22, 64, 23, 10, 12, 11, 13, 14, 15, 6, 43, 51, 65}},
        {"mnuTriangles", {1, 2, 5, 0, 3, 4}},
        {"mnuEqns", {7, 8, 9, 67, 63}},
        {"mnuFract", {19, 20, 0, 21, 0, 24}},
        {"mnuStat", {25, 26, 27, 28}},
        {"mnuGraphing", {29, 30, 31, 32, 66}},
        {"mnuFin", {33}},
        {"mnuGeo", {34, 35}},
        {"mnuProb", {40, 39, 45, 38}},
        {"mnuDateS", {17, 18, 16}},
        {"mnuChem", {58, 55, 56, 59, 62, 42, 44, 54, 57}},
        {"mnuPhysics", {36, 37, 41, 46, 60, 47, 48, 49, 53, 50, 52}},
        {"mnuMisc", {61}},
    };
    kit::App app;
    QSet<int> listed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        QMenu* m = menu(app, c.menu);
        ASSERT_NE(m, nullptr);
        QStringList expected;
        for (int number : c.modules) {
            if (number == 0) {
                expected << "-";
                continue;
            }
            const ModuleRow* row = findModule(number);
            expected << row->itemControl;
            EXPECT_EQ(m->title(), row->menu);
            listed << number;
        }
        EXPECT_EQ(items(m), expected);
        for (int number : c.modules) {
            if (number == 0) continue;
            const ModuleRow* row = findModule(number);
            QAction* item = app.main().action(row->itemControl);
            EXPECT_EQ(item->text(), row->item);
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->shortcut().isEmpty());
        }
    }
    EXPECT_EQ(listed.size(), 67);
}

TEST_F(MainWindowMenus, CommandMenus)
{
    struct Case {
        const char* menu;
        const char* items;
    };
    const Case cases[] = {
        {"mnuFile", "mnuFileClose mnuFileCAll - mnuFileExit"},
        {"mnuEdit", "mnuEditCut mnuEditCopy mnuEditPaste"},
        {"mnuTool", "mnuToolProg mnuToolMain"},
        {"mnuWin", "mnuWinArr_0 mnuWinArr_1 mnuWinArr_2 mnuWinArr_3 - mnuWinCenter - mnuWinMin mnuWinRes mnuWinMax "
                   "- mnuWinBColor mnuWinRstBkC"},
        {"mnuHelp", "mnuHelpOpenTQ"},
    };
    kit::App app;
    for (const Case& c : cases) EXPECT_EQ(items(menu(app, c.menu)), split(c.items)) << c.menu;

    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
    };
    const Item details[] = {
        {"mnuFileClose", "&Close", {}, true},
        {"mnuFileCAll", "Close &All", {}, true},
        {"mnuFileExit", "E&xit", QKeySequence("Ctrl+Q"), true},
        {"mnuEditCut", "&Cut", QKeySequence("Ctrl+X"), false},
        {"mnuEditCopy", "C&opy", QKeySequence("Ctrl+C"), false},
        {"mnuEditPaste", "&Paste", QKeySequence("Ctrl+V"), false},
        {"mnuToolProg", "Elementary", {}, true},
        {"mnuToolMain", "Advanced", {}, true},
        {"mnuWinArr_0", "Cascade Windows", {}, true},
        {"mnuWinArr_1", "Tile Windows Horizontally", QKeySequence("Ctrl+H"), true},
        {"mnuWinArr_2", "Tile Windows Vertically", QKeySequence("Ctrl+W"), true},
        {"mnuWinArr_3", "Arrange Windows", {}, true},
        {"mnuWinCenter", "Center Form", QKeySequence("Ctrl+T"), true},
        {"mnuWinMin", "Minimize All Windows", {}, true},
        {"mnuWinRes", "Restore All Windows", {}, true},
        {"mnuWinMax", "Maximize All Windows", {}, false},
        {"mnuWinBColor", "Change Bkgnd Color...", {}, true},
        {"mnuWinRstBkC", "Reset Bkgnd Color", {}, true},
        {"mnuHelpOpenTQ", "Open Tallyquad Help", QKeySequence("F1"), true},
    };
    for (const Item& d : details) {
        SCOPED_TRACE(d.name);
        QAction* item = app.main().action(d.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), d.caption);
        EXPECT_EQ(item->shortcut(), d.shortcut);
        EXPECT_EQ(item->isEnabled(), d.enabled);
    }
    // Nothing enables "Maximize All Windows", not even open tools.
    app.open(1);
    EXPECT_FALSE(app.main().action("mnuWinMax")->isEnabled());
}

TEST_F(MainWindowMenus, ToolbarsHoldTheirButtonsInOrder)
{
    kit::App app;
    EXPECT_EQ(entries(app.main().toolbar(2)),
              split("exit help | closeall close | cent casc horiz vert || cut copy paste | factor roman | timer cycles "
                    "dates | fract dec fctmth regmth mult percent rap fin | pyt trg any sim sct | RGB QUESTION crypto "
                    "prob dice | SynDiv linear quad cts factoring iconWord-24"));
    EXPECT_EQ(entries(app.main().toolbar(1)),
              split("conv units | logs rad complex31 | Logic matrixIcon | stats lr stat3 norm | | esl graph graph2 "
                    "parabola polar | | geo PLANE | rays1 SUN | | motion momentum trajectory circular spring gravity "
                    "energy light ohms | | gases Heat nuclear2 gibbs | | MW EF chemistry colligative | periodic3"));
    // Toolbar2 is the upper one.
    EXPECT_LT(app.main().toolbar(2)->y(), app.main().toolbar(1)->y());
    // Each tool sits on the toolbar its row names.
    for (const ModuleRow& row : ModuleTable())
        EXPECT_TRUE(entries(app.main().toolbar(row.toolbar == "Toolbar1" ? 1 : 2)).contains(row.key)) << row.number;
}

TEST_F(MainWindowMenus, ButtonsHaveTooltipsNamesAndPictures)
{
    struct Command {
        const char* key;
        const char* tooltip;
    };
    const Command commands[] = {
        {"exit", " Exit Program "},           {"help", " Open Help File "},
        {"closeall", " Close All Modules "},  {"close", " Close Current Module "},
        {"cent", " Center Current Module "},  {"casc", " Cascade All Molules "},
        {"horiz", " Arrange Modules Horiz "}, {"vert", " Arrange Modules Vert"},
        {"cut", " Cut "},                     {"copy", " Copy "},
        {"paste", " Paste "},
    };
    QMap<QString, QString> tooltips;
    for (const Command& c : commands) tooltips[c.key] = c.tooltip;
    for (const ModuleRow& row : ModuleTable()) tooltips[row.key] = row.tooltip;
    // A doubled "&" in the catalogue is one "&" on screen: " Heat & Calorimetry ".
    for (QString& tooltip : tooltips) tooltip.replace(QLatin1String("&&"), QLatin1String("&"));

    kit::App app;
    QMap<QString, QImage> pictures;
    for (int number : {1, 2}) {
        for (QAction* entry : app.main().toolbar(number)->actions()) {
            const QString key = entry->objectName();
            if (key.isEmpty()) continue;
            SCOPED_TRACE(key.toStdString());
            ASSERT_TRUE(tooltips.contains(key));
            auto* button = kit::find<QToolButton>(app.main().toolbar(number), key);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->toolTip(), tooltips[key]);
            // A screen reader names the picture button by its tooltip.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name), tooltips[key].trimmed());
            // Every button shows a picture of its own, legible at 24 pixels.
            const QImage image = button->icon().pixmap(24, 24).toImage();
            ASSERT_FALSE(image.isNull());
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) colours << image.pixel(x, y);
            EXPECT_GT(colours.size(), 8);
            const ModuleRow* row = findModuleByKey(key);
            pictures[row ? row->picture : key] = image;
        }
    }
    QList<QImage> images = pictures.values();
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            EXPECT_NE(images[i], images[j]) << pictures.keys()[i].toStdString() << " / " << pictures.keys()[j].toStdString();
    EXPECT_EQ(pictures.size(), toolbarPictureKeys().size());
}

TEST_F(MainWindowMenus, ToolsNotBuiltStayDisabled)
{
    setWindowOverride("frmLogs", {});
    // A variant pair counts as built only with both of its windows.
    setWindowOverride("frmCubic", {});
    kit::App app;
    for (const ModuleRow& row : ModuleTable()) {
        const bool built = row.number != 14 && row.number != 9;
        EXPECT_EQ(app.main().action(row.itemControl)->isEnabled(), built) << row.number;
        EXPECT_EQ(kit::enabled(&app.main(), row.key), built) << row.number;
    }
    EXPECT_EQ(OpenModule(14), nullptr);
    EXPECT_TRUE(toolClasses(app).isEmpty());
}

TEST_F(MainWindowMenus, WindowMenuListsTheOpenWindows)
{
    kit::App app;
    app.open(1);
    app.open(2);
    QMenu* window = menu(app, "mnuWin");
    emit window->aboutToShow();
    QStringList listed;
    QAction* first = nullptr;
    for (QAction* item : window->actions())
        if (item->objectName().startsWith("mnuWinList_")) {
            listed << item->text() + (item->isChecked() ? " *" : "");
            if (!first) first = item;
        }
    EXPECT_EQ(listed, (QStringList{"&1 frmPyth", "&2 frmTrig *"}));
    first->trigger();
    kit::settle();
    EXPECT_EQ(app.active()->objectName(), "frmPyth");
    EXPECT_EQ(app.status(), tagOf("frmPyth"));
    // The list is rebuilt each time the menu opens.
    app.main().action("mnuFileCAll")->trigger();
    emit window->aboutToShow();
    for (QAction* item : window->actions()) EXPECT_FALSE(item->objectName().startsWith("mnuWinList_"));
}

// Alt with a letter opens the menu whose caption underlines it. Where menus share a letter, the
// first press opens the first of them and each further press the next, in menu-bar order and round
// again, as on the platform: D opens Edit, then Dates; Y Geometry, then Physics. File is Alt+L,
// and Fractions alone takes F.
TEST_F(MainWindowMenus, AccessKeysOpenTheirMenusInTurn)
{
    struct Case {
        Qt::Key key;
        std::vector<const char*> menus; // the menu open after each press
    };
    const Case cases[] = {
        {Qt::Key_L, {"mnuFile", "mnuFile"}},
        {Qt::Key_F, {"mnuFract", "mnuFract"}},
        {Qt::Key_D, {"mnuEdit", "mnuDateS", "mnuEdit"}},
        {Qt::Key_Y, {"mnuGeo", "mnuPhysics", "mnuGeo"}},
        {Qt::Key_W, {"mnuWin"}},
    };
    for (const bool fromABox : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << QKeySequence(c.key).toString().toStdString()
                                            << (fromABox ? " typed in a box" : " right after start"));
            kit::App app;
            if (fromABox) kit::type(app.open(1), "txtA", "3");
            for (const char* expected : c.menus) {
                // Keys go where the keyboard's keys go: to an open menu, else to the focus.
                QWidget* target = QApplication::activePopupWidget();
                if (!target) target = QApplication::focusWidget();
                if (!target) target = &app.main();
                QTest::keyClick(target, c.key, Qt::AltModifier);
                kit::settle();
                auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(open, nullptr) << "no menu open, expected " << expected;
                EXPECT_EQ(open->objectName(), expected);
            }
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                kit::settle();
            }
        }
    }
}
