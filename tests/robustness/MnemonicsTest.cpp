// Alt and a letter underlined in the tool window the student works in: the window's control takes
// it before a menu of the menu bar with the same letter (Math, Statistics, Dates, Probability,
// Finance ...); a letter no shown, enabled control of the window uses still opens its menu, and
// Alt alone still opens the menu bar. Then every window's underlined letters, one by one.
#include "kit/Checks.h"
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"
#include "shell/mdiTri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The menu the student sees open: a drop-down's name, "bar:" and the highlighted title's name when
// the bar is active with none dropped down, or "" when neither.
QString openMenu(kit::App& app)
{
    QMenuBar* bar = app.main().menuBar();
    for (QAction* title : bar->actions())
        if (QMenu* menu = title->menu(); menu && menu->isVisible()) return menu->objectName();
    if (QAction* active = bar->activeAction()) return QStringLiteral("bar:") + active->objectName();
    return {};
}

// Escape, as often as it takes, closes what the keys opened.
void closeMenus(kit::App& app)
{
    for (int i = 0; i < 3 && !openMenu(app).isEmpty(); ++i) kit::pressKeys(QStringLiteral("{ESC}"));
    EXPECT_EQ(openMenu(app), "") << "Escape leaves a menu open";
}

enum class Shows {
    Text,           // the control's text is the value
    TextStart,      // the control's text starts with the value
    Focus,          // the control has the keyboard focus
    Checked,        // the option button or check box is checked
    PrinterDialog,  // the printer dialog was shown (and cancelled)
    Menu,           // the menu named by control is open ("bar:..." for the bar alone)
};

// Before the keys: a box typed into (keys) or a control clicked (keys null).
struct Before {
    const char* control;
    const char* keys;
};

struct Case {
    const char* what;
    int module;
    std::vector<Before> before;
    const char* keys;
    Shows shows;
    const char* control;
    const char* value = "";
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> table = {
        // Letters a menu of the menu bar shares.
        {"Multiply (Math menu)", 22, {{"txtN_0", "6"}, {"txtN_1", "3"}}, "{ALT+M}", Shows::Text, "lblAns", "18"},
        {"Subtract (Statistics)", 22, {{"txtN_0", "6"}, {"txtN_1", "3"}}, "{ALT+S}", Shows::Text, "lblAns", "3"},
        {"Divide (Edit, Dates)", 22, {{"txtN_0", "6"}, {"txtN_1", "3"}}, "{ALT+D}", Shows::Text, "lblAns", "2"},
        {"Print (Probability)", 22, {{"txtN_0", ""}}, "{ALT+P}", Shows::PrinterDialog, ""},
        {"Decimal option (Finance)", 22, {{"optDiv_1", nullptr}}, "{ALT+C}", Shows::Checked, "optDiv_0"},
        {"Screen (Statistics)", 17, {{"txtDays", "2"}}, "{ALT+S}", Shows::TextStart, "txtOut", "01)    "},
        {"Calculate (Finance)", 33, {{"txtVal_0", "6"}, {"txtVal_1", "30"}, {"txtVal_2", "100000"}}, "{ALT+C}",
         Shows::Text, "lblOut", "The monthly payments will be $599.55\r\nTotal amount paid will be $215,838.19"},
        {"HEX option (Help)", 11, {{"txtNum", ""}}, "{ALT+H}", Shows::Checked, "optBase_16"},
        {"OCT option (Toolbars)", 11, {{"txtNum", ""}}, "{ALT+O}", Shows::Checked, "optBase_8"},
        {"Show Graph check box (Statistics)", 25, {{"txtNum", "4+1+3{ENTER}"}}, "{ALT+S}", Shows::Checked, "chkGrph"},
        // Letters no menu shares.
        {"Add", 22, {{"txtN_0", "6"}, {"txtN_1", "3"}}, "{ALT+A}", Shows::Text, "lblAns", "9"},
        {"Remainder option", 22, {{"txtN_0", ""}}, "{ALT+R}", Shows::Checked, "optDiv_1"},
        {"Number caption names its box", 11, {{"optGBy_1", nullptr}}, "{ALT+N}", Shows::Focus, "txtNum"},
        // A letter no shown, enabled control of the window uses opens its menu; menus that share a
        // letter open in turn; Alt alone makes the menu bar active.
        {"disabled Show Graph", 25, {{"txtNum", ""}}, "{ALT+S}", Shows::Menu, "mnuStat"},
        {"hidden Resume of the countdown", 16, {}, "{ALT+M}", Shows::Menu, "mnuMath"},
        {"no control uses G", 22, {{"txtN_0", ""}}, "{ALT+G}", Shows::Menu, "mnuGraphing"},
        {"Fractions beside Pythagorean", 1, {}, "{ALT+F}", Shows::Menu, "mnuFract"},
        {"File", 1, {}, "{ALT+L}", Shows::Menu, "mnuFile"},
        {"Edit and Dates in turn", 16, {}, "{ALT+D}{ALT+D}", Shows::Menu, "mnuDateS"},
        {"Edit first", 16, {}, "{ALT+D}", Shows::Menu, "mnuEdit"},
        {"Geometry and Physics", 1, {}, "{ALT+Y}{ALT+Y}", Shows::Menu, "mnuPhysics"},
        {"Alt alone", 22, {{"txtN_0", "6"}}, "{ALT}", Shows::Menu, "bar:mnuFile_menu"},
    };
    return table;
}

class UnderlinedLetter : public ::testing::TestWithParam<size_t> {};

TEST_P(UnderlinedLetter, ActsInTheWindowBeforeTheMenuBar)
{
    const Case& c = cases()[GetParam()];
    SCOPED_TRACE(c.what);
    kit::clearSettings();
    kit::App app;
    app.dialogs().printerAnswers = {false};
    ModuleWindow* w = app.open(c.module);
    ASSERT_TRUE(w);
    for (const Before& step : c.before) {
        if (step.keys)
            kit::type(w, QString::fromLatin1(step.control), QString::fromLatin1(step.keys));
        else
            kit::click(w, QString::fromLatin1(step.control));
    }
    ASSERT_TRUE(w->isAncestorOf(QApplication::focusWidget())) << "the focus is not in the window";
    kit::pressKeys(QString::fromLatin1(c.keys));
    const QString control = QString::fromLatin1(c.control);
    const QString value = QString::fromUtf8(c.value);
    switch (c.shows) {
    case Shows::Text: EXPECT_EQ(kit::text(w, control), value); break;
    case Shows::TextStart: EXPECT_TRUE(kit::text(w, control).startsWith(value)) << kit::text(w, control).toStdString(); break;
    case Shows::Focus: EXPECT_EQ(QApplication::focusWidget(), kit::find(w, control)); break;
    case Shows::Checked: EXPECT_TRUE(kit::find<QAbstractButton>(w, control)->isChecked()); break;
    case Shows::PrinterDialog:
        EXPECT_EQ(app.dialogs().printerDialogs, 1);
        EXPECT_TRUE(app.dialogs().printedImages.empty());
        break;
    case Shows::Menu: EXPECT_EQ(openMenu(app), control); break;
    }
    if (c.shows != Shows::Menu) {
        EXPECT_EQ(openMenu(app), "") << "a menu opened as well";
    }
    closeMenus(app);
}

std::string caseName(const testing::TestParamInfo<size_t>& param)
{
    std::string name;
    for (const char c : std::string(cases()[param.param].what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnderlinedLetter, ::testing::Range(size_t(0), cases().size()), caseName);

// A letter two controls of a window share presses neither: each press moves the focus on to the
// next in tab order (as the toolkit does for such letters), and no menu opens.
TEST(UnderlinedLetterShared, MovesTheFocusAmongItsControls)
{
    kit::App app;
    ModuleWindow* w = app.open(28);
    ASSERT_TRUE(w);
    // Calculate and Clear underline C, as the Finance menu does.
    auto* calculate = kit::find<QAbstractButton>(w, "cmdCalc");
    auto* clear = kit::find<QAbstractButton>(w, "cmdClear");
    ASSERT_TRUE(calculate && clear);
    const QSignalSpy calculations(calculate, &QAbstractButton::clicked);
    const QSignalSpy clears(clear, &QAbstractButton::clicked);
    kit::type(w, "txtV1", "{ALT+C}");
    EXPECT_EQ(QApplication::focusWidget(), calculate);
    kit::pressKeys(QStringLiteral("{ALT+C}"));
    EXPECT_EQ(QApplication::focusWidget(), clear);
    kit::pressKeys(QStringLiteral("{ALT+C}"));
    EXPECT_EQ(QApplication::focusWidget(), calculate);
    EXPECT_EQ(calculations.count(), 0);
    EXPECT_EQ(clears.count(), 0);
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    EXPECT_EQ(openMenu(app), "");
}

// While a drop-down or a list is open, the window's underlined letters do not act behind it, as
// the menu bar's letters do not: the cycle tool's calendar, the matrix tool's size lists. Once it
// is closed they act again.
TEST(UnderlinedLetterBehindAnOpenList, DoesNotAct)
{
    kit::clearSettings();
    kit::App app;
    app.dialogs().printerAnswers = {false};
    ModuleWindow* cycles = app.open(17);
    ASSERT_TRUE(cycles);
    kit::type(cycles, "DTPStart", "{F4}");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    kit::pressKeys(QStringLiteral("{ALT+P}{ALT+S}"));
    EXPECT_EQ(app.dialogs().printerDialogs, 0);
    EXPECT_EQ(kit::text(cycles, "txtOut"), "");
    EXPECT_EQ(openMenu(app), "");
    kit::pressKeys(QStringLiteral("{ESC}"));
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    kit::pressKeys(QStringLiteral("{ALT+P}"));
    EXPECT_EQ(app.dialogs().printerDialogs, 1);

    ModuleWindow* matrix = app.open(51);
    ASSERT_TRUE(matrix);
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const char* button : {"cmdCoFactor", "cmdInvert", "cmdRREF"})
        clicks.push_back(std::make_unique<QSignalSpy>(kit::find<QAbstractButton>(matrix, button), &QAbstractButton::clicked));
    for (const char* list : {"cmbM1R", "cmbM2C"}) {
        SCOPED_TRACE(list);
        kit::type(matrix, QString::fromLatin1(list), QStringLiteral("{F4}"));
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        kit::pressKeys(QStringLiteral("{ALT+F}{ALT+I}{ALT+R}"));
        for (const auto& spy : clicks) EXPECT_EQ(spy->count(), 0);
        EXPECT_EQ(kit::text(matrix, "txtOut"), "");
        EXPECT_EQ(openMenu(app), "");
        kit::pressKeys(QStringLiteral("{ESC}"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_TRUE(app.dialogs().messages.empty());
}

// A control of the window that underlines a letter, and what shows that the letter acted on it.
struct Underlined {
    QWidget* control;
    QWidget* focus;  // the box a caption names (the control itself otherwise)
};

QString underlinedText(QWidget* w)
{
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->buddy() ? label->text() : QString();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    return {};
}

// The shown, enabled controls of the window by their underlined letter.
QMap<QString, std::vector<Underlined>> underlined(QWidget* window)
{
    QMap<QString, std::vector<Underlined>> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        const QKeySequence key = QKeySequence::mnemonic(underlinedText(w));
        if (key.isEmpty()) continue;
        QWidget* focus = w;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            focus = label->buddy();
            if (!focus->isVisible() || !focus->isEnabled()) continue;
        }
        found[key.toString()].push_back({w, focus});
    }
    return found;
}

// The window as its menu item or its partner's switch opens it, with the focus where it opens or,
// where that is outside it (a window shown from its handler took it), on its first control.
QPointer<ModuleWindow> openFresh(kit::App& app, int module, const QString& windowClass)
{
    app.main().area()->closeAllSubWindows();
    kit::settle();
    kit::clearSettings();
    app.dialogs().clear();
    QPointer<ModuleWindow> window = windowClassToOpen(module) == windowClass ? app.open(module) : OpenWindow(windowClass);
    kit::settle();
    if (!window || window->isAncestorOf(QApplication::focusWidget())) return window;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()
            && !w->objectName().isEmpty()) {
            kit::type(window, w->objectName(), {});
            break;
        }
    }
    return window;
}

class EveryUnderlinedLetter : public ::testing::TestWithParam<int> {};

// Each letter that one control of the window underlines: Alt and the letter presses the button
// once (a click: an option chosen, a check box toggled), or puts the focus in the box a caption
// names, and opens no menu.
TEST_P(EveryUnderlinedLetter, ActsOnItsControl)
{
    const int module = GetParam();
    if (!isModuleBuilt(module)) GTEST_SKIP() << "module " << module << " is not built";
    kit::App app;
    for (const QString& windowClass : findModule(module)->windows) {
        QPointer<ModuleWindow> probe = openFresh(app, module, windowClass);
        ASSERT_TRUE(probe) << windowClass.toStdString();
        const QMap<QString, std::vector<Underlined>> letters = underlined(probe);
        for (auto it = letters.begin(); it != letters.end(); ++it) {
            if (it->size() != 1) continue;
            const QString letter = it.key().section(u'+', 1);
            QPointer<ModuleWindow> window = openFresh(app, module, windowClass);
            ASSERT_TRUE(window);
            const Underlined found = underlined(window).value(it.key()).front();
            const QString name = kit::controlKey(found.control, window);
            SCOPED_TRACE((windowClass + QStringLiteral(": Alt+") + letter + QStringLiteral(" for ") + name).toStdString());
            if (!window->isAncestorOf(QApplication::focusWidget())) {
                ADD_FAILURE() << "no control of the window takes the focus";
                continue;
            }
            std::optional<QSignalSpy> clicks;
            if (auto* button = qobject_cast<QAbstractButton*>(found.control)) clicks.emplace(button, &QAbstractButton::clicked);
            QPointer<QWidget> focus = found.focus;
            kit::pressKeys(QStringLiteral("{ALT+%1}").arg(letter));
            EXPECT_EQ(openMenu(app), "");
            if (clicks) {
                EXPECT_EQ(clicks->count(), 1);
            } else if (focus && focus != found.control) {
                EXPECT_EQ(QApplication::focusWidget(), focus.data());
            }
            closeMenus(app);
        }
    }
    app.main().area()->closeAllSubWindows();
    kit::settle();
}

INSTANTIATE_TEST_SUITE_P(EveryModule, EveryUnderlinedLetter, ::testing::Range(1, 68));

} // namespace
