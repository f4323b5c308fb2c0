// Arranging, centring, minimising and restoring the child windows of the main window.
#include "shell/mdiTri.h"

#include "shell/Arrange.h"
#include "shell/CloseHold.h"
#include "shell/Module1.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

namespace {

bool fixedSize(QMdiSubWindow* sub)
{
    const QWidget* content = sub->widget();
    return !content || content->minimumSize() == content->maximumSize();
}

} // namespace

QList<QMdiSubWindow*> mdiTri::children(bool minimised) const
{
    QList<QMdiSubWindow*> list;
    for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && sub->isMinimized() == minimised) list << sub;
    return list;
}

void mdiTri::arrange(int index)
{
    switch (index) {
    case 0: cascade(); break;
    case 1: tile(false); break;
    case 2: tile(true); break;
    case 3: arrangeIcons(); break;
    default: break;
    }
}

void mdiTri::cascade()
{
    // In stacking order, so the active window ends on top, furthest down and right. Windows only
    // move: a cascade never resizes them and so never sets off their resize handling.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible() && !sub->isMinimized()) windows << sub;
    QVector<QSize> sizes;
    for (QMdiSubWindow* sub : windows) sizes << sub->size();
    QStyleOptionTitleBar option;
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, windows.value(0)) + 4;
    const QVector<QPoint> positions = arrange::cascade(screenSize(), sizes, step);
    // Raising a window repaints all of it: windows already stacked as the run ends are left be.
    const bool stacked = topOfStack(windows);
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->move(positions[i]);
        if (!stacked) windows[i]->raise();
    }
}

bool mdiTri::topOfStack(const QList<QMdiSubWindow*>& windows) const
{
    QList<QWidget*> stack;
    for (QObject* child : m_area->viewport()->children())
        if (child->isWidgetType()) stack << static_cast<QWidget*>(child);
    if (stack.size() < windows.size()) return false;
    const QList<QWidget*> top = stack.mid(stack.size() - windows.size());
    for (int i = 0; i < windows.size(); ++i)
        if (top[i] != windows[i]) return false;
    return true;
}

void mdiTri::tile(bool sideBySide)
{
    arrangeIcons();
    const QList<QMdiSubWindow*> windows = children(false);
    QSize area = screenSize();
    // Leave the row of minimised windows uncovered.
    int iconTop = area.height();
    for (QMdiSubWindow* icon : children(true)) iconTop = std::min(iconTop, icon->y());
    area.setHeight(iconTop);
    const QVector<QRect> cells = arrange::tile(area, int(windows.size()), sideBySide);
    for (int i = 0; i < windows.size(); ++i) {
        if (fixedSize(windows[i]))
            windows[i]->move(cells[i].topLeft());
        else
            windows[i]->setGeometry(cells[i]);
    }
}

void mdiTri::arrangeIcons()
{
    const QList<QMdiSubWindow*> icons = children(true);
    QVector<QSize> sizes;
    for (QMdiSubWindow* icon : icons) sizes << icon->size();
    const QVector<QPoint> positions = arrange::icons(screenSize(), sizes);
    for (int i = 0; i < icons.size(); ++i) icons[i]->move(positions[i]);
}

void mdiTri::mnuWinArr_Click(int index) { arrange(index); }

void mdiTri::mnuWinCenter_Click()
{
    if (activeChild())
        CenterForm();
    else
        centreMainWindow();
}

void mdiTri::centreMainWindow()
{
    // A maximised or minimised main window stays where it is.
    if (isMaximized() || QWidget::isMinimized() || isFullScreen() || !screen()) return;
    const QRect screenArea = screen()->availableGeometry();
    const QSize size = frameGeometry().size();
    move(screenArea.left() + (screenArea.width() - size.width()) / 2,
         screenArea.top() + (screenArea.height() - size.height()) / 3);
}

void mdiTri::mnuWinMin_Click()
{
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        // A window whose close is taken stays out of sight (a state change would show it).
        if (m_closeHold->isHeld(sub)) continue;
        if (sub->isVisible())
            sub->showMinimized();
        else
            sub->setWindowState(sub->windowState() | Qt::WindowMinimized);
    }
}

void mdiTri::mnuWinRes_Click()
{
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (m_closeHold->isHeld(sub)) continue;
        if (sub->isVisible())
            sub->showNormal();
        else
            sub->setWindowState(sub->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
}
