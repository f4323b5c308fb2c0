#pragma once
// One tool window opening another: the hand-off, which opens a new window of a tool beside the
// opener and types the opener's values into its boxes, and the variant switch, which replaces
// a window by the other window of its pair and records the choice.
//
//   ToolHandOff(this, {QStringLiteral("frmGraph"), true, HandOffPlacement::BeforeWrites,
//                      {{QStringLiteral("txtMN"), slopeText}, {QStringLiteral("txtBN"), yintText}}});
//   VariantSwitch(this, QStringLiteral("frmCubicEqn"), -473, QStringLiteral("Cubic"), QStringLiteral("C"));
//
// Positions are whole twips held in plain ints, so no position of the area overflows.
#include <QList>
#include <QString>

class ModuleWindow;

// Where the hand-off places the target: 750 twips right of the opener at the same top, before
// or after writing the values, or where the main window put it.
enum class HandOffPlacement { BeforeWrites, AfterWrites, None };

struct BoxValue {
    QString box;   // objectName of the target's input box
    QString text;  // written as typed text, so the box's change handler runs
};

struct HandOff {
    QString target;              // window class
    // The target shows the layout its values are written in (ModuleWindow::showHandOffLayout)
    // rather than the one it loaded from the settings.
    bool valuesLayout = false;
    HandOffPlacement placement = HandOffPlacement::BeforeWrites;
    QList<BoxValue> values;      // written in this order
};

inline constexpr int kHandOffOffsetTwips = 750;

// Opens a new target window, places it, writes the values and tiles the children side by side.
// The opener stays open. Returns the target, or null when its class is not built.
ModuleWindow* ToolHandOff(ModuleWindow* opener, const HandOff& handOff);

// Moves the target's frame to the opener's left plus offsetTwips, at the opener's top.
void PlaceBeside(const ModuleWindow* opener, ModuleWindow* target, int offsetTwips);

// Opens the other window of a pair at the opener's top and its left plus offsetTwips, saves
// letter under the key "Type" of section, and closes the opener (which saves its settings).
// Returns the new window, or null when its class is not built (the opener then stays).
ModuleWindow* VariantSwitch(ModuleWindow* opener, const QString& target, int offsetTwips, const QString& section,
                            const QString& letter);
