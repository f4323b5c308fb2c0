// The menu bar of the main window: the command menus and the tool menus, in their order.
#include "shell/mdiTri.h"

#include "shell/Catalogue.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace {

// Adds a top-level menu to the bar and gives it its object name. Each menu in the bar is made
// here, so a choice in any of them, the tool menus and the window list included, ends the start-up
// phase.
QMenu* addMenu(mdiTri* main, QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    // Once the user has chosen anything, start-up placement no longer follows the area.
    QObject::connect(menu, &QMenu::triggered, main, &mdiTri::endSettling);
    menu->setObjectName(name);
    // The menu's title is itself a QAction below the menu bar, where action() and refreshModules()
    // search by name. The suffix keeps it apart from the menu's own name: "mnuFile" is the menu,
    // "mnuFile_menu" its title.
    menu->menuAction()->setObjectName(name + QStringLiteral("_menu"));
    return menu;
}

// The object name is the key by which action() finds the item later, for instance when
// setCutCopyEnabled() looks for "mnuEditCut", so it must stay in step with those callers. The menu
// owns the item; it is returned for the caller to connect.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    return item;
}

} // namespace

void mdiTri::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menus"));

    QMenu* file = addMenu(this, bar, QStringLiteral("mnuFile"), QStringLiteral("Fi&le"));
    connect(addItem(file, QStringLiteral("mnuFileClose"), QStringLiteral("&Close")), &QAction::triggered, this,
            &mdiTri::mnuFileClose_Click);
    connect(addItem(file, QStringLiteral("mnuFileCAll"), QStringLiteral("Close &All")), &QAction::triggered, this,
            &mdiTri::mnuFileCAll_Click);
    file->addSeparator();
    connect(addItem(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &mdiTri::mnuFileExit_Click);

    QMenu* edit = addMenu(this, bar, QStringLiteral("mnuEdit"), QStringLiteral("E&dit"));
    connect(addItem(edit, QStringLiteral("mnuEditCut"), QStringLiteral("&Cut"), QKeySequence(Qt::CTRL | Qt::Key_X)),
            &QAction::triggered, this, &mdiTri::mnuEditCut_Click);
    connect(addItem(edit, QStringLiteral("mnuEditCopy"), QStringLiteral("C&opy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &mdiTri::mnuEditCopy_Click);
    connect(addItem(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, this, &mdiTri::mnuEditPaste_Click);

    QMenu* tools = addMenu(this, bar, QStringLiteral("mnuTool"), QStringLiteral("T&oolbars"));
    QAction* prog = addItem(tools, QStringLiteral("mnuToolProg"), QStringLiteral("Elementary"));
    QAction* main = addItem(tools, QStringLiteral("mnuToolMain"), QStringLiteral("Advanced"));
    // Qt flips a checkable item before it emits triggered, so the mark has already changed when
    // the handler runs.
    for (QAction* item : {prog, main}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    // The handlers decide the check mark from the toolbar, not from Qt's toggling.
    connect(prog, &QAction::triggered, this, &mdiTri::mnuToolProg_Click);
    connect(main, &QAction::triggered, this, &mdiTri::mnuToolMain_Click);

    // The catalogue decides the tool menus and their order; a 0 among a menu's numbers stands for
    // a separator.
    for (const ToolMenu& toolMenu : ToolMenus()) {
        QMenu* menu = addMenu(this, bar, QLatin1String(toolMenu.name), QLatin1String(toolMenu.caption));
        for (int number : toolMenu.modules) {
            if (number == 0) {
                menu->addSeparator();
                continue;
            }
            // The row's itemControl becomes the item's name, which is what refreshModules() looks
            // up to enable it.
            const ModuleRow* row = findModule(number);
            QAction* item = addItem(menu, row->itemControl, row->item);
            // Disabled until start() calls refreshModules(), which enables the items whose module
            // is built.
            item->setEnabled(false);
            connect(item, &QAction::triggered, this, [this, number] { openModule(number); });
        }
    }

    m_windowMenu = addMenu(this, bar, QStringLiteral("mnuWin"), QStringLiteral("&Window"));
    // The position in this array is the index handed to arrange(), so the order must match its
    // switch. Index 2, "Tile Windows Vertically", runs tile(true), which sets the windows side by
    // side.
    const char* arrangements[4] = {"Cascade Windows", "Tile Windows Horizontally", "Tile Windows Vertically",
                                   "Arrange Windows"};
    // Parallel to the captions; an empty sequence leaves the item without a shortcut.
    const QKeySequence arrangeKeys[4] = {{}, QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::CTRL | Qt::Key_W), {}};
    for (int index = 0; index < 4; ++index) {
        QAction* item = addItem(m_windowMenu, QStringLiteral("mnuWinArr_%1").arg(index), QLatin1String(arrangements[index]),
                                arrangeKeys[index]);
        connect(item, &QAction::triggered, this, [this, index] { mnuWinArr_Click(index); });
    }
    m_windowMenu->addSeparator();
    connect(addItem(m_windowMenu, QStringLiteral("mnuWinCenter"), QStringLiteral("Center Form"),
                    QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, &mdiTri::mnuWinCenter_Click);
    m_windowMenu->addSeparator();
    connect(addItem(m_windowMenu, QStringLiteral("mnuWinMin"), QStringLiteral("Minimize All Windows")),
            &QAction::triggered, this, &mdiTri::mnuWinMin_Click);
    connect(addItem(m_windowMenu, QStringLiteral("mnuWinRes"), QStringLiteral("Restore All Windows")),
            &QAction::triggered, this, &mdiTri::mnuWinRes_Click);
    addItem(m_windowMenu, QStringLiteral("mnuWinMax"), QStringLiteral("Maximize All Windows"))->setEnabled(false);
    m_windowMenu->addSeparator();
    connect(addItem(m_windowMenu, QStringLiteral("mnuWinBColor"), QStringLiteral("Change Bkgnd Color...")),
            &QAction::triggered, this, &mdiTri::mnuWinBColor_Click);
    connect(addItem(m_windowMenu, QStringLiteral("mnuWinRstBkC"), QStringLiteral("Reset Bkgnd Color")),
            &QAction::triggered, this, &mdiTri::mnuWinRstBkC_Click);
    // The list is rebuilt just before the menu shows, so titles and the check mark are current.
    // Its entries are appended, which puts them below the fixed items added above.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &mdiTri::fillWindowList);

    QMenu* help = addMenu(this, bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    connect(addItem(help, QStringLiteral("mnuHelpOpenTQ"), QStringLiteral("Open Tallyquad Help"), QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &mdiTri::mnuHelpOpenTQ_Click);
}

// The Window menu lists the open child windows under its own items; choosing one activates it.
void mdiTri::fillWindowList()
{
    // Deleting an action also takes it out of the menu. The list holds the separator too, so
    // nothing of the previous showing remains.
    qDeleteAll(m_windowList);
    m_windowList.clear();
    QList<QMdiSubWindow*> listed;
    // Minimised windows still count as visible and are listed; hidden or untitled ones are not.
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (sub->isVisible() && !sub->windowTitle().trimmed().isEmpty()) listed << sub;
    if (listed.isEmpty()) return;
    m_windowList << m_windowMenu->addSeparator();
    for (int i = 0; i < listed.size(); ++i) {
        QMdiSubWindow* sub = listed[i];
        // Only the first nine get a digit as mnemonic: i = 0 gives "&1 ", i = 9 gives "10 ", since
        // a "&1" there would clash with the first entry.
        const QString number = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QString title = sub->windowTitle().trimmed();
        // A single "&" in a title would be taken as a mnemonic mark; doubled, it shows as itself.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = m_windowMenu->addAction(number + title);
        item->setObjectName(QStringLiteral("mnuWinList_%1").arg(i));
        item->setCheckable(true);
        item->setChecked(sub == activeFrame());
        // The item lives until the menu next opens, while its window is deleted on close; the
        // guarded pointer then turns null and the choice does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(item, &QAction::triggered, this, [this, target] {
            if (!target) return;
            if (target->isMinimized()) target->showNormal();
            m_area->setActiveSubWindow(target);
        });
        m_windowList << item;
    }
}
