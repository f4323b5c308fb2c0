#pragma once
// The main window: the area holding every tool window, menus, toolbars and the status line.
#include "shell/ShellHost.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <cstdint>

class CloseHold;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class ModuleWindow;
class SelectionWatch;
class StatusPanels;

class mdiTri : public QMainWindow, public ShellHost {
    Q_OBJECT
public:
    // commandLine: the text after the program's path ("/m 1,2").
    explicit mdiTri(const QString& commandLine = {}, QWidget* parent = nullptr);
    ~mdiTri() override;

    // Start-up: everything after the window exists, ending with the command line.
    void start();

    QMdiArea* area() const { return m_area; }
    QString statusMessage() const;
    StatusPanels* statusPanels() const { return m_panels; }

    // The one open sequence of every menu item, button and command-line number.
    ModuleWindow* openModule(int number);
    // A new window of a class shown as a child, nothing arranged (hand-offs, variant switches).
    ModuleWindow* openWindow(const QString& windowClass);
    // Enables the menu item and button of each module whose windows are built.
    void refreshModules();
    // Opens the modules a "/m a,b" command line names, reporting what it cannot open.
    void runCommandLine(const QString& text);
    // Ends the start-up phase in which the children's placement follows the area's size.
    void endSettling();

    // The splash window while it is open, else null; closing it when it is open.
    QWidget* splash() const;
    void closeSplash();

    // Background colour of the client area, &HBBGGRR.
    uint32_t backColour() const { return m_backColour; }
    void setBackColour(uint32_t bgr);

    // A menu item or toolbar button's action by its name or key (null when there is none).
    QAction* action(const QString& name) const;
    QToolBar* toolbar(int number) const;

    // The commands of the File, Edit, Toolbars, Window and Help menus.
    void mnuFileClose_Click();
    void mnuFileCAll_Click();
    void mnuFileExit_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    void mnuToolProg_Click();
    void mnuToolMain_Click();
    void mnuWinArr_Click(int index);
    void mnuWinCenter_Click();
    void mnuWinMin_Click();
    void mnuWinRes_Click();
    void mnuWinBColor_Click();
    void mnuWinRstBkC_Click();
    void mnuHelpOpenTQ_Click();
    // A click on a toolbar button: its key selects the action.
    void toolbarButtonClick(const QString& key);

    // ShellHost
    void setStatusMessage(const QString& text) override;
    QWidget* activeChild() const override;
    int visibleWindowCount() const override;
    void arrange(int index) override;
    QSize screenSize() const override;
    QSize frameSize(QWidget* child) const override;
    void moveFrame(QWidget* child, QPoint topLeft) override;
    bool isMinimized(QWidget* child) const override;
    void setCutCopyEnabled(bool cut, bool copy) override;
    void setPasteEnabled(bool enabled) override;

    static mdiTri* instance();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // mdiTriMenus.cpp
    void buildMenus();
    void fillWindowList();
    // Toolbars.cpp
    void buildToolbars();
    void setToolbarShown(int number, bool shown);
    // mdiTriWindows.cpp
    void cascade();
    void tile(bool sideBySide);
    void arrangeIcons();
    void centreMainWindow();
    QList<QMdiSubWindow*> children(bool minimised) const;
    // Whether these windows, in this order, are the topmost of the area's stack.
    bool topOfStack(const QList<QMdiSubWindow*>& windows) const;

    QMdiSubWindow* addChild(QWidget* content, bool splash = false);
    QMdiSubWindow* activeFrame() const;
    void placeStartupWindows();
    void showSplash();
    void centreSplash();
    void shutdown();
    QWidget* activeControl() const;

    QString m_commandLine;
    QMdiArea* m_area;
    StatusPanels* m_panels;
    // Closes asked for while a dialog waits wait for it (tool windows and the main window).
    CloseHold* m_closeHold;
    SelectionWatch* m_selection = nullptr;
    QToolBar* m_toolbar1 = nullptr;
    QToolBar* m_toolbar2 = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowList;
    QPointer<QMdiSubWindow> m_splash;
    uint32_t m_backColour = 0;
    bool m_shutDown = false;
    // Until the user first acts, start-up placement follows the area to its final size (a
    // window manager maximises the window after start-up has placed the children).
    bool m_settling = false;
    bool m_commandLineTiled = false;
};
