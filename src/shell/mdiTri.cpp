#include "shell/mdiTri.h"

#include "platform/Colour.h"
#include "platform/Dialogs.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "shell/Arrange.h"
#include "shell/Catalogue.h"
#include "shell/CloseHold.h"
#include "shell/CommandLine.h"
#include "shell/Mnemonics.h"
#include "shell/Module1.h"
#include "shell/ModuleWindow.h"
#include "shell/ProgramIcon.h"
#include "shell/Shell.h"
#include "shell/StatusPanels.h"
#include "shell/TextSelection.h"
#include "shell/WindowKeys.h"
#include "shell/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

namespace {

mdiTri* g_main = nullptr;

constexpr uint32_t kDefaultBackColour = 0x800000;
const QString kInit = QStringLiteral("Init");

// "BkColor" as stored; a value that is not a colour gives the default.
uint32_t storedBackColour()
{
    const QString text = rt::GetSetting(kInit, QStringLiteral("BkColor"), QString::number(kDefaultBackColour));
    try {
        const int32_t value = rt::toInt32(text);
        if (value >= 0 && value <= 0xFFFFFF) return uint32_t(value);
    } catch (const rt::RuntimeError&) {
    }
    return kDefaultBackColour;
}

} // namespace

mdiTri::mdiTri(const QString& commandLine, QWidget* parent)
    : QMainWindow(parent), m_commandLine(commandLine), m_area(new QMdiArea(this)), m_closeHold(new CloseHold(this))
{
    useProgramIcon();
    setObjectName(QStringLiteral("mdiTri"));
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window larger than the area stays in reach: the area scrolls to whatever lies past it.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    // Black until start-up applies the saved colour.
    setBackColour(0);
    statusBar()->setObjectName(QStringLiteral("sbrMath"));
    statusBar()->setSizeGripEnabled(false);
    m_panels = new StatusPanels(statusBar());

    buildMenus();
    buildToolbars();

    // Cut and Copy follow the selection of the box the Edit commands work on, however it is made.
    m_selection = new SelectionWatch(this, [this] { return activeControl(); }, &SetCutCopyState);
    connect(m_area, &QMdiArea::subWindowActivated, m_selection, &SelectionWatch::update);
    connect(m_area, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub) return;
        if (auto* window = qobject_cast<ModuleWindow*>(sub->widget())) window->activated();
    });
    m_area->viewport()->installEventFilter(this);
    routeMnemonics(m_area);
    // A box copies and cuts its own Ctrl+C / Ctrl+X; Paste then has text to paste all the same.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        if (!QApplication::clipboard()->text().isEmpty()) setPasteEnabled(true);
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &mdiTri::shutdown);
    g_main = this;
    setShellHost(this);
}

mdiTri::~mdiTri()
{
    // The windows about to go move the focus: nothing follows it any more.
    delete m_selection;
    endSettling();
    if (g_main == this) g_main = nullptr;
    if (shellHost() == this) setShellHost(nullptr);
}

mdiTri* mdiTri::instance() { return g_main; }

void mdiTri::start()
{
    setWindowTitle(QStringLiteral("   Tallyquad           Version ") + VersionText());
    // A damaged settings file is reported before anything is read from it.
    rt::openSettings();
    setBackColour(storedBackColour());
    // The clipboard belongs to the user: it keeps what other programs put there, and Paste
    // starts enabled when it holds text.
    setCutCopyEnabled(false, false);
    setPasteEnabled(!QApplication::clipboard()->text().isEmpty());
    setToolbarShown(1, rt::GetSetting(kInit, QStringLiteral("ToolBar1"), QStringLiteral("VIS")) == QLatin1String("VIS"));
    setToolbarShown(2, rt::GetSetting(kInit, QStringLiteral("ToolBar2"), QStringLiteral("VIS")) == QLatin1String("VIS"));
    refreshModules();
    showSplash();
    setStatusMessage(VersionLine());
    runCommandLine(m_commandLine);
    m_settling = true;
    qApp->installEventFilter(this);
}

void mdiTri::endSettling()
{
    if (!m_settling) return;
    m_settling = false;
    qApp->removeEventFilter(this);
}

void mdiTri::placeStartupWindows()
{
    centreSplash();
    if (m_commandLineTiled)
        arrange(2);
    else if (activeChild())
        ArrangeForms();
}

QString mdiTri::statusMessage() const { return m_panels->message()->text(); }

void mdiTri::setBackColour(uint32_t bgr)
{
    m_backColour = bgr;
    m_area->setBackground(rt::fromBgr(bgr));
}

QMdiSubWindow* mdiTri::addChild(QWidget* content, bool splash)
{
    const Qt::WindowFlags flags = splash ? Qt::SubWindow | Qt::FramelessWindowHint
                                         : Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    QMdiSubWindow* sub = m_area->addSubWindow(content, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A tool window's handler may be waiting for a dialog: its close, whoever asks, waits too.
    if (!splash) m_closeHold->watch(sub);
    sub->setWindowTitle(content->windowTitle());
    // Ctrl+W tiles the windows side by side; the child's own menu must not claim it for Close.
    if (QMenu* menu = sub->systemMenu()) {
        for (QAction* item : menu->actions()) {
            QList<QKeySequence> keys = item->shortcuts();
            if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0) item->setShortcuts(keys);
        }
    }
    return sub;
}

void mdiTri::showSplash()
{
    auto* window = new frmSplash;
    connect(window, &frmSplash::dismissed, this, &mdiTri::closeSplash);
    m_splash = addChild(window, true);
    centreSplash();
    m_splash->show();
    m_area->setActiveSubWindow(m_splash);
    window->setFocus();
}

void mdiTri::centreSplash()
{
    if (!m_splash) return;
    const QSize area = screenSize();
    const QSize size = m_splash->size();
    m_splash->move(arrange::inReach(QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 3)));
}

QWidget* mdiTri::splash() const { return m_splash && m_splash->isVisible() ? m_splash->widget() : nullptr; }

void mdiTri::closeSplash()
{
    if (m_splash) m_splash->close();
}

ModuleWindow* mdiTri::openWindow(const QString& windowClass)
{
    if (!isWindowBuilt(windowClass)) return nullptr;
    QPointer<QMdiSubWindow> sub;
    try {
        ModuleWindow* window = createWindow(windowClass);
        if (!window) return nullptr;
        // Qt lays a new frame out several times while adding and showing it and shapes its title
        // text each time: the frame gets its title once it stands.
        const QString title = window->windowTitle();
        window->setWindowTitle(QString());
        sub = addChild(window);
        sub->show();
        m_area->setActiveSubWindow(sub);
        QCoreApplication::sendPostedEvents(sub, QEvent::LayoutRequest);
        window->setWindowTitle(title);
        sub->setWindowTitle(title);
        windowkeys::windowOpened(window);
        return window;
    } catch (const rt::RuntimeError& error) {
        if (sub) sub->deleteLater();
        rt::dialogs().msgBox(error.description());
    } catch (const std::exception& error) {
        if (sub) sub->deleteLater();
        rt::dialogs().msgBox(QString::fromLocal8Bit(error.what()));
    }
    return nullptr;
}

ModuleWindow* mdiTri::openModule(int number)
{
    endSettling();
    closeSplash();
    if (!isModuleBuilt(number)) return nullptr;
    ModuleWindow* window = openWindow(windowClassToOpen(number));
    if (window) ArrangeForms();
    return window;
}

void mdiTri::runCommandLine(const QString& text)
{
    const CommandLine line = parseCommandLine(text);
    if (line.empty) return;
    if (line.formatError) {
        rt::dialogs().msgBox(commandLineFormatMessage(), rt::vbCritical, QStringLiteral("Command Line Error"));
        return;
    }
    m_commandLineTiled = line.items.size() == 2;
    for (const CommandLineItem& item : line.items) {
        // A module whose window is not built yet is not one the program can open.
        if (item.valid && isModuleBuilt(item.number))
            openModule(item.number);
        else
            rt::dialogs().msgBox(notAModuleMessage(item), rt::vbInformation, QStringLiteral("Error"));
    }
    if (m_commandLineTiled) arrange(2);
}

void mdiTri::refreshModules()
{
    // One pass over the bars rather than a search of them for every item and button; the same
    // precedence as action(): the menu bar, then toolbar 2, then toolbar 1.
    QHash<QString, QAction*> actions;
    for (QWidget* owner : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(m_toolbar2),
                           static_cast<QWidget*>(m_toolbar1)})
        for (QAction* found : owner->findChildren<QAction*>())
            if (!found->objectName().isEmpty() && !actions.contains(found->objectName()))
                actions.insert(found->objectName(), found);
    for (const ModuleRow& row : ModuleTable()) {
        const bool built = isModuleBuilt(row.number);
        if (QAction* item = actions.value(row.itemControl)) item->setEnabled(built);
        if (QAction* button = actions.value(row.key)) button->setEnabled(built);
    }
}

QAction* mdiTri::action(const QString& name) const
{
    // Only the menu bar and the toolbars: child windows carry actions of their own.
    if (QAction* item = menuBar()->findChild<QAction*>(name)) return item;
    if (QAction* button = m_toolbar2->findChild<QAction*>(name)) return button;
    return m_toolbar1->findChild<QAction*>(name);
}

QToolBar* mdiTri::toolbar(int number) const { return number == 1 ? m_toolbar1 : m_toolbar2; }

void mdiTri::setStatusMessage(const QString& text) { m_panels->message()->setText(text); }

QMdiSubWindow* mdiTri::activeFrame() const
{
    // The current child, also while the program is not the active application, and the last
    // active one while the focus is outside the area (on a toolbar button, say).
    if (QMdiSubWindow* sub = m_area->currentSubWindow(); sub && sub->isVisible()) return sub;
    const QList<QMdiSubWindow*> history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        if ((*it)->isVisible()) return *it;
    return nullptr;
}

QWidget* mdiTri::activeChild() const
{
    QMdiSubWindow* sub = activeFrame();
    return sub ? sub->widget() : nullptr;
}

int mdiTri::visibleWindowCount() const
{
    int count = isVisible() ? 1 : 0;
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (sub->isVisible()) ++count;
    return count;
}

QSize mdiTri::screenSize() const { return m_area->viewport()->size(); }

QSize mdiTri::frameSize(QWidget* child) const
{
    QWidget* frame = child->parentWidget() ? child->parentWidget() : child;
    return frame->size();
}

void mdiTri::moveFrame(QWidget* child, QPoint topLeft)
{
    QWidget* frame = child->parentWidget() ? child->parentWidget() : child;
    frame->move(arrange::inReach(topLeft));
}

bool mdiTri::isMinimized(QWidget* child) const
{
    QWidget* frame = child->parentWidget() ? child->parentWidget() : child;
    return frame->isMinimized();
}

void mdiTri::setCutCopyEnabled(bool cut, bool copy)
{
    for (const char* name : {"mnuEditCut", "cut"})
        if (QAction* item = action(QLatin1String(name))) item->setEnabled(cut);
    for (const char* name : {"mnuEditCopy", "copy"})
        if (QAction* item = action(QLatin1String(name))) item->setEnabled(copy);
}

void mdiTri::setPasteEnabled(bool enabled)
{
    for (const char* name : {"mnuEditPaste", "paste"})
        if (QAction* item = action(QLatin1String(name))) item->setEnabled(enabled);
}

bool mdiTri::eventFilter(QObject* watched, QEvent* event)
{
    if (m_settling && event->spontaneous()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        endSettling();
    if (watched == m_area->viewport()) {
        // A click on the empty background dismisses the splash window.
        if (event->type() == QEvent::MouseButtonRelease) closeSplash();
        if (event->type() == QEvent::Resize && m_settling) placeStartupWindows();
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiTri::closeEvent(QCloseEvent* event)
{
    // Exit while a dialog waits: the program ends once the dialog has been answered.
    if (m_closeHold->holdMainClose()) {
        event->ignore();
        return;
    }
    shutdown();
    QMainWindow::closeEvent(event);
}

void mdiTri::shutdown()
{
    if (m_shutDown) return;
    m_shutDown = true;
    // Every child unloads first (each tool saves its own settings), then the main window's own.
    m_area->closeAllSubWindows();
    rt::SaveSetting(kInit, QStringLiteral("BkColor"), QString::number(m_backColour));
    rt::SaveSetting(kInit, QStringLiteral("ToolBar1"), m_toolbar1->isHidden() ? QStringLiteral("INVIS") : QStringLiteral("VIS"));
    rt::SaveSetting(kInit, QStringLiteral("ToolBar2"), m_toolbar2->isHidden() ? QStringLiteral("INVIS") : QStringLiteral("VIS"));
    rt::syncSettings();
}

ModuleWindow* OpenModule(int number) { return g_main ? g_main->openModule(number) : nullptr; }
ModuleWindow* OpenWindow(const QString& windowClass) { return g_main ? g_main->openWindow(windowClass) : nullptr; }
