#pragma once
// What the shared routines need of the main window. The main window implements it; tests of the
// shared routines use a fake.
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

class ShellHost {
public:
    virtual ~ShellHost() = default;

    // Writes the status-bar panel "msg".
    virtual void setStatusMessage(const QString& text) = 0;
    // The content widget of the active child window, or null when none is open.
    virtual QWidget* activeChild() const = 0;
    // Visible windows of the program, the main window included.
    virtual int visibleWindowCount() const = 0;
    // Arranges the children: 0 cascade, 1 one above the other, 2 side by side, 3 icons.
    virtual void arrange(int index) = 0;
    // The visible size of the area that holds the children, in pixels.
    virtual QSize screenSize() const = 0;
    // Outer size of a child's frame, its position, and moving it (pixels, in the area).
    virtual QSize frameSize(QWidget* child) const = 0;
    virtual void moveFrame(QWidget* child, QPoint topLeft) = 0;
    virtual bool isMinimized(QWidget* child) const = 0;
    // Enabled state of Cut and of Copy (menu items and buttons together), and of Paste.
    virtual void setCutCopyEnabled(bool cut, bool copy) = 0;
    virtual void setPasteEnabled(bool enabled) = 0;
};

ShellHost* shellHost();
void setShellHost(ShellHost* host);
