#pragma once
// The catalogue of the 67 tools: menu, toolbar button and tag of each module number, and the
// factories of the windows that are built.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ModuleWindow;

struct ModuleRow {
    int number;
    QString menu;         // menu caption, "&" marking the access key
    QString item;         // item caption
    QString itemControl;  // name of the menu item
    QStringList windows;  // window classes; a variant pair lists the default first
    QString toolbar;      // "Toolbar1" or "Toolbar2"
    QString key;          // button key
    QString picture;      // picture key
    QString tooltip;      // button tooltip, blanks included
    QStringList tagTitles; // tag title of each window class, in the same order
};

// A button tooltip as it reads: the catalogue doubles a literal "&" as menu texts do
// ("Heat && Calorimetry"), and a tooltip, having no access key, shows it once.
QString shownTooltip(const QString& tooltip);

// A tool menu of the menu bar and its module numbers, top to bottom (0 marks a separator).
struct ToolMenu {
    const char* name;
    const char* caption;
    std::vector<int> modules;
};

// All 67 rows, in module-number order.
const std::vector<ModuleRow>& ModuleTable();
const ModuleRow* findModule(int number);
// The tool menus in menu-bar order.
const std::vector<ToolMenu>& ToolMenus();
const ModuleRow* findModuleByKey(const QString& key);
const ModuleRow* findModuleByWindow(const QString& windowClass);

using WindowFactory = std::function<ModuleWindow*()>;
// Each tool subsystem registers the windows it builds, once, at start-up.
void registerWindow(const QString& windowClass, WindowFactory factory);
bool isWindowBuilt(const QString& windowClass);
// A module is built when every window of its row is.
bool isModuleBuilt(int number);
// A new instance, or null when the class is not built.
ModuleWindow* createWindow(const QString& windowClass);

// The tag title a window class carries, and its whole tag ("Mod 1   (0000 0001)   title").
QString tagTitleOf(const QString& windowClass);
QString tagOf(const QString& windowClass);

// The three module numbers with two windows: a saved "Type" chooses which one the menu opens.
struct VariantChoice {
    int number;
    QString section;       // settings section; the key is always "Type"
    QString defaultValue;  // when nothing is saved yet
    QString match;         // the value that opens `matchWindow`; any other opens `otherWindow`
    QString matchWindow;
    QString otherWindow;
};
const VariantChoice* findVariant(int number);
// The window class a module's menu item opens now (reads the saved choice of a variant).
QString windowClassToOpen(int number);

// Test seam: a stand-in factory consulted before the registered one. An empty factory makes the
// class count as not built. clearWindowOverrides() removes them all.
void setWindowOverride(const QString& windowClass, WindowFactory factory);
void clearWindowOverrides();
