// The two toolbars of the main window, their buttons, and what a click on each does.
#include "shell/mdiTri.h"

#include "shell/Catalogue.h"
#include "shell/ToolbarIcons.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace {

// Buttons left to right; "|" is a separator, "||" the wider gap.
const std::vector<const char*> kToolbar2 = {
    "exit", "help", "|", "closeall", "close", "|", "cent", "casc", "horiz", "vert", "||", "cut", "copy", "paste", "|",
    "factor", "roman", "|", "timer", "cycles", "dates", "|", "fract", "dec", "fctmth", "regmth", "mult", "percent",
    "rap", "fin", "|", "pyt", "trg", "any", "sim", "sct", "|", "RGB", "QUESTION", "crypto", "prob", "dice", "|",
    "SynDiv", "linear", "quad", "cts", "factoring", "iconWord-24"};

// A key that kCommands doesn't hold is looked up as a module key. Each "|" adds its own separator,
// so the pairs of "|" here put two next to each other.
const std::vector<const char*> kToolbar1 = {
    "conv", "units", "|", "logs", "rad", "complex31", "|", "Logic", "matrixIcon", "|", "stats", "lr", "stat3", "norm",
    "|", "|", "esl", "graph", "graph2", "parabola", "polar", "|", "|", "geo", "PLANE", "|", "rays1", "SUN", "|", "|",
    "motion", "momentum", "trajectory", "circular", "spring", "gravity", "energy", "light", "ohms", "|", "|", "gases",
    "Heat", "nuclear2", "gibbs", "|", "|", "MW", "EF", "chemistry", "colligative", "|", "periodic3"};

// The key ties a button together: it is the entry in the toolbar list, the object name of the
// action and what toolbarButtonClick compares. The picture key may differ from it, as with "help",
// which shows "MSGBOX02".
struct CommandButton {
    const char* key;
    const char* tooltip;
    const char* picture;
};

// A key added here also needs a branch in toolbarButtonClick, or its button does nothing.
const CommandButton kCommands[] = {
    {"exit", " Exit Program ", "exit"},
    {"help", " Open Help File ", "MSGBOX02"},
    {"closeall", " Close All Modules ", "closeall"},
    {"close", " Close Current Module ", "close"},
    {"cent", " Center Current Module ", "centg"},
    {"casc", " Cascade All Molules ", "cascg"},
    {"horiz", " Arrange Modules Horiz ", "horizg"},
    {"vert", " Arrange Modules Vert", "vertg"},
    {"cut", " Cut ", "Cut"},
    {"copy", " Copy ", "Copy"},
    {"paste", " Paste ", "Paste"},
};

// Matches case exactly. The result points into the static table, so it stays valid; null means the
// key is no command.
const CommandButton* findCommand(const QString& key)
{
    for (const CommandButton& command : kCommands)
        if (key == QLatin1String(command.key)) return &command;
    return nullptr;
}

// Builds the buttons but connects no clicks; buildToolbars does that afterwards, finding each
// button's key in its object name.
QToolBar* makeToolbar(QWidget* parent, const QString& name, const std::vector<const char*>& entries)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setWindowTitle(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const char* entry : entries) {
        const QString key = QLatin1String(entry);
        if (key == QLatin1String("|")) {
            bar->addSeparator();
            continue;
        }
        if (key == QLatin1String("||")) {
            // The action that wraps this spacer gets no object name, so buildToolbars passes over
            // it as it does over separators.
            auto* gap = new QWidget(bar);
            gap->setFixedWidth(24);
            bar->addWidget(gap);
            continue;
        }
        QString tooltip;
        QString picture;
        // Commands are tried before modules here, while toolbarButtonClick tries modules first, so
        // a key should stand in only one of the two tables. A key in neither keeps an empty
        // tooltip and picture.
        if (const CommandButton* command = findCommand(key)) {
            tooltip = QLatin1String(command->tooltip);
            picture = QLatin1String(command->picture);
        } else if (const ModuleRow* row = findModuleByKey(key)) {
            tooltip = row->tooltip;
            picture = row->picture;
        }
        QAction* button = bar->addAction(toolbarIcon(picture), tooltip.trimmed());
        button->setObjectName(key);
        // A screen reader's name reads as the tooltip does.
        const QString shown = shownTooltip(tooltip);
        button->setToolTip(shown);
        // The bar makes the button's widget when the action is added, so it can be asked for only
        // now.
        if (QWidget* widget = bar->widgetForAction(button)) {
            widget->setObjectName(key);
            // Screen readers name a picture button by its tooltip.
            widget->setAccessibleName(shown.trimmed());
        }
    }
    return bar;
}

} // namespace

void mdiTri::buildToolbars()
{
    m_toolbar2 = makeToolbar(this, QStringLiteral("Toolbar2"), kToolbar2);
    m_toolbar1 = makeToolbar(this, QStringLiteral("Toolbar1"), kToolbar1);
    addToolBar(Qt::TopToolBarArea, m_toolbar2);
    // Without the break both bars would share one row; with it m_toolbar2 takes the upper row and
    // m_toolbar1 the one below.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_toolbar1);
    for (QToolBar* bar : {m_toolbar2, m_toolbar1})
        for (QAction* button : bar->actions()) {
            if (button->objectName().isEmpty()) continue;
            const QString key = button->objectName();
            // The key is captured by value because the local is gone by the time a click arrives.
            connect(button, &QAction::triggered, this, [this, key] { toolbarButtonClick(key); });
        }
    for (const char* key : {"cut", "copy", "paste"}) action(QLatin1String(key))->setEnabled(false);
}

// Changes the bar and its menu tick together so that they agree. Number 1 goes with mnuToolMain,
// any other with mnuToolProg.
void mdiTri::setToolbarShown(int number, bool shown)
{
    toolbar(number)->setVisible(shown);
    action(number == 1 ? QStringLiteral("mnuToolMain") : QStringLiteral("mnuToolProg"))->setChecked(shown);
}

// isHidden tells whether the bar itself was hidden, even while the main window isn't on screen, so
// passing it on as the new state flips the bar.
void mdiTri::mnuToolProg_Click() { setToolbarShown(2, m_toolbar2->isHidden()); }
void mdiTri::mnuToolMain_Click() { setToolbarShown(1, m_toolbar1->isHidden()); }

// The two calls at the top run for every button, before its key is looked at. A module key opens
// its module by number and returns; a command key goes on to the matching menu handler, so button
// and menu item share one piece of code. An unknown key ends without effect.
void mdiTri::toolbarButtonClick(const QString& key)
{
    endSettling();
    closeSplash();
    if (const ModuleRow* row = findModuleByKey(key)) {
        openModule(row->number);
        return;
    }
    // The arrangement numbers don't follow the button order: cascade is 0, horizontal 2 and
    // vertical 1.
    if (key == QLatin1String("exit")) mnuFileExit_Click();
    else if (key == QLatin1String("help")) mnuHelpOpenTQ_Click();
    else if (key == QLatin1String("closeall")) mnuFileCAll_Click();
    else if (key == QLatin1String("close")) mnuFileClose_Click();
    else if (key == QLatin1String("cent")) mnuWinCenter_Click();
    else if (key == QLatin1String("casc")) mnuWinArr_Click(0);
    else if (key == QLatin1String("horiz")) mnuWinArr_Click(2);
    else if (key == QLatin1String("vert")) mnuWinArr_Click(1);
    else if (key == QLatin1String("cut")) mnuEditCut_Click();
    else if (key == QLatin1String("copy")) mnuEditCopy_Click();
    else if (key == QLatin1String("paste")) mnuEditPaste_Click();
}
