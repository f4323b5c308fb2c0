/*
 * Opens one tool window from another and positions it from the opener's frame. Both entry points
 * return null, before moving, writing or saving anything, when OpenWindow gives no window.
 * Positions are read in pixels, shifted in twips and turned back into pixels, then applied through
 * the ShellHost when there is one and directly to the frame otherwise.
 */
#include "shell/HandOff.h"

#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/ModuleWindow.h"
#include "shell/Shell.h"
#include "shell/ShellHost.h"
#include "shell/WindowKeys.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <cmath>

namespace {

// Top-left of a window's frame in the area, in whole twips.
QPoint framePosTwips(const ModuleWindow* window)
{
    const QWidget* frame = window->frame() ? static_cast<const QWidget*>(window->frame()) : window;
    return QPoint(int(std::lround(rt::pixelsToTwips(frame->x()))), int(std::lround(rt::pixelsToTwips(frame->y()))));
}

void moveToTwips(ModuleWindow* window, QPoint twips)
{
    const QPoint pixels(rt::twipsToPixels(twips.x()), rt::twipsToPixels(twips.y()));
    if (ShellHost* host = shellHost())
        host->moveFrame(window, pixels);
    else if (window->frame())
        window->frame()->move(pixels);
}

// In a debug build an unknown box name stops at the assertion; otherwise that value is skipped and
// the rest are still written.
void writeBox(ModuleWindow* target, const BoxValue& value)
{
    auto* box = target->findChild<QLineEdit*>(value.box);
    Q_ASSERT_X(box, "ToolHandOff", "the target has no box of that name");
    if (box) box->setText(value.text);
}

} // namespace

// With the opener at (1200, 300) twips and an offset of 750, the target goes to (1950, 300).
void PlaceBeside(const ModuleWindow* opener, ModuleWindow* target, int offsetTwips)
{
    const QPoint at = framePosTwips(opener);
    moveToTwips(target, QPoint(at.x() + offsetTwips, at.y()));
}

ModuleWindow* ToolHandOff(ModuleWindow* opener, const HandOff& handOff)
{
    ModuleWindow* target = OpenWindow(handOff.target);
    if (!target) return nullptr;
    if (handOff.valuesLayout) target->showHandOffLayout();

    if (handOff.placement == HandOffPlacement::BeforeWrites) PlaceBeside(opener, target, kHandOffOffsetTwips);
    for (const BoxValue& value : handOff.values) writeBox(target, value);
    if (handOff.placement == HandOffPlacement::AfterWrites) PlaceBeside(opener, target, kHandOffOffsetTwips);
    if (ShellHost* host = shellHost()) host->arrange(2);
    // The layout the values asked for may have moved the first control.
    windowkeys::focusFirstControl(target);
    return target;
}

ModuleWindow* VariantSwitch(ModuleWindow* opener, const QString& target, int offsetTwips, const QString& section,
                            const QString& letter)
{
    const QPoint at = framePosTwips(opener);
    ModuleWindow* window = OpenWindow(target);
    if (!window) return nullptr;
    moveToTwips(window, QPoint(at.x() + offsetTwips, at.y()));
    // Saved only once the new window exists, so a failed open leaves the earlier choice in place.
    rt::SaveSetting(section, QStringLiteral("Type"), letter);
    // The frame is closed where there is one, so a CloseHold watching it can delay the close while
    // a dialog waits.
    if (QMdiSubWindow* frame = opener->frame())
        frame->close();
    else
        opener->close();
    return window;
}
