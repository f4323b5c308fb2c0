/*
 * Drives the real main window the way a user would and reads back what it shows. prepareProcess()
 * must come first: it sets the settings path and starts the record of caught errors, process-wide
 * state that later calls share. An App then installs its scripted dialogs, builds the window and,
 * when it ends, checks that record. The free functions look a control up by name through find(),
 * which fails the test and returns null when it is missing. Typing goes on through focus() to
 * pressKeys(), and actions end by letting pending events run, so a reading taken next sees their
 * effects.
 */
#include "kit/Kit.h"
#include "kit/Keyboard.h"
#include "kit/ShownMessages.h"

#include "platform/Colour.h"
#include "platform/ControlColours.h"
#include "platform/RuntimeError.h"
#include "platform/SafeApplication.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "shell/Shell.h"

#include <QAbstractButton>
#include <QAction>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>

namespace kit {
namespace {

// Empty until prepareProcess() fills it; clearSettings() relies on it to find the file again.
QString& settingsPath()
{
    static QString path;
    return path;
}

QStringList& caughtByNet()
{
    static QStringList caught;
    return caught;
}

} // namespace

// Hands over the list and leaves an empty one behind, so each catch is reported once.
QStringList takeCaughtByNet() { return std::exchange(caughtByNet(), {}); }

void prepareProcess()
{
    setLocale(QStringLiteral("en_US"));
    // Static, because QTemporaryDir deletes its directory when destroyed: a plain local would take
    // the settings file's folder away on return.
    static QTemporaryDir dir;
    settingsPath() = dir.filePath(QStringLiteral("Math.ini"));
    rt::setSettingsFile(settingsPath());
    rt::SafeApplication::setObserver([](const rt::RuntimeError& caught) { caughtByNet() << caught.description(); });
}

void setLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }

// Store and locale are set before the App exists, since its constructor already starts the main
// window. The locale stays set after the App is gone.
std::unique_ptr<App> appIn(const char* locale, StoredSettings settings)
{
    if (settings == StoredSettings::Cleared) clearSettings();
    setLocale(QString::fromLatin1(locale));
    return std::make_unique<App>();
}

void clearSettings()
{
    rt::setSettingsFile(QString());
    // The store is pointed away from the file while it is removed, then back at the same path. A
    // file that does not exist yet is fine: the result of the removal is ignored.
    QFile::remove(settingsPath());
    rt::setSettingsFile(settingsPath());
}

QString settingsFile() { return settingsPath(); }

App::App(const QString& commandLine)
{
    const UserWay userWay;
    // Installed before the main window is built, so a dialog raised while it is constructed or
    // started already gets a scripted answer.
    m_previous = rt::setDialogs(&m_dialogs);
    m_main = std::make_unique<mdiTri>(commandLine);
    m_main->resize(1280, 960);
    m_main->showMaximized();
    m_main->start();
    settle();
}

App::~App()
{
    if (m_main) {
        m_main->area()->closeAllSubWindows();
        m_main.reset();
    }
    // Runs while the scripted dialogs are still installed, so work posted by the closing meets
    // them and not the previous service. The record is taken last, so that errors during the
    // teardown count too.
    settle();
    rt::setDialogs(m_previous);
    const QStringList caught = takeCaughtByNet();
    EXPECT_TRUE(caught.isEmpty()) << "the safety net caught what no handler trapped: "
                                  << caught.join(QStringLiteral(", ")).toStdString();
}

ModuleWindow* App::open(int module)
{
    const UserWay userWay;
    const ModuleRow* row = findModule(module);
    QAction* action = row ? m_main->findChild<QAction*>(row->itemControl) : nullptr;
    {
        const OpeningModule opening(module);
        // Triggering a disabled QAction does nothing, so a module without an enabled menu item is
        // opened by the direct call.
        if (action && action->isEnabled())
            action->trigger();
        else
            OpenModule(module);
        settle();
    }
    ModuleWindow* window = active();
    if (!window) ADD_FAILURE() << "module " << module << " did not open";
    return window;
}

ModuleWindow* App::active() const
{
    QMdiSubWindow* sub = m_main->area()->activeSubWindow();
    return sub ? qobject_cast<ModuleWindow*>(sub->widget()) : nullptr;
}

QString App::status() const { return m_main->statusMessage(); }

void App::exit()
{
    m_main->close();
    settle();
}

void settle()
{
    const UserWay userWay;
    // Several rounds, since handling one event can post another. Nothing is waited for: a timer
    // not yet due stays pending.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QWidget* find(QWidget* window, const QString& name)
{
    if (!window) {
        ADD_FAILURE() << "no window to look for " << name.toStdString();
        return nullptr;
    }
    // findChild() searches only below the window, so the window's own name is checked first.
    if (window->objectName() == name) return window;
    QWidget* control = window->findChild<QWidget*>(name);
    if (!control) ADD_FAILURE() << "control " << name.toStdString() << " not found in " << window->objectName().toStdString();
    return control;
}

namespace {

void focus(QWidget* control)
{
    if (QWidget* top = control->window()) {
        top->activateWindow();
        // activateWindow() only asks the window system. Without an active window Qt reports no
        // focus widget, and pressKeys() would fail the test.
        QApplication::setActiveWindow(top);
    }
    // Does nothing when the control already has the focus: a second type() into the same box
    // carries on at the cursor.
    control->setFocus(Qt::MouseFocusReason);
    settle();
}

} // namespace

void type(QWidget* window, const QString& box, const QString& keys)
{
    const UserWay userWay;
    QWidget* control = find(window, box);
    if (!control) return;
    focus(control);
    pressKeys(keys);
}

void paste(QWidget* window, const QString& box, const QString& text)
{
    const UserWay userWay;
    QWidget* control = find(window, box);
    if (!control) return;
    focus(control);
    // The text stays on the clipboard, so a later "{CTRL+V}" pastes it again.
    QApplication::clipboard()->setText(text);
    pressKeys(QStringLiteral("{CTRL+V}"));
}

void retype(QWidget* window, const QString& box, const QString& keys)
{
    const UserWay userWay;
    QWidget* control = find(window, box);
    if (!control) return;
    focus(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        pressKeys(QStringLiteral("{DEL}"));
        // If a handler put text back when the box was emptied, the new keys go after it.
        edit->end(false);
    }
    pressKeys(keys);
}

void click(QWidget* window, const QString& name)
{
    const UserWay userWay;
    QWidget* control = find(window, name);
    if (!control) return;
    // QAbstractButton::click() ignores a disabled button silently but works on a hidden one; here
    // both fail the test.
    if (!control->isVisible() || !control->isEnabled()) {
        ADD_FAILURE() << name.toStdString() << " is not visible and enabled";
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // A mouse click focuses the buttons that take focus from clicks (toolbar buttons do not).
        if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
        button->click();
    } else {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }
    settle();
}

void clickText(QWidget* window, const QString& box, int index)
{
    const UserWay userWay;
    QWidget* control = find(window, box);
    if (!control) return;
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit) edit = control->findChild<QLineEdit*>();
    if (!edit || index < 0 || index >= edit->text().size()) {
        ADD_FAILURE() << box.toStdString() << " has no character " << index << " to click";
        return;
    }
    // The left half of the character: the cursor lands just before it.
    const int y = edit->height() / 2;
    // cursorPositionAt() rounds to the nearest gap between characters, so the scan stops just past
    // the middle of the character. If character 2 spans pixels 20 to 30, x stops near 26 and the
    // click at 24 puts the cursor at 2.
    int x = 0;
    while (x < edit->width() && edit->cursorPositionAt(QPoint(x, y)) <= index) ++x;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(std::max(0, x - 2), y));
    settle();
}

void doubleClick(QWidget* window, const QString& name)
{
    const UserWay userWay;
    QWidget* control = find(window, name);
    if (!control) return;
    // Not (0, 0) for the window: QTest takes a null point as no position and uses the centre.
    const QPoint at = control == window ? QPoint(1, 1) : control->rect().center();
    QTest::mouseDClick(control, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void toggleAccessibly(QWidget* window, const QString& name)
{
    if (QWidget* control = find(window, name)) toggleAccessibly(control);
}

// The control must not be null. The action is looked up first, so that a control without it fails
// the test.
void toggleAccessibly(QWidget* control)
{
    const UserWay userWay;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::toggleAction())) {
        ADD_FAILURE() << control->objectName().toStdString() << " has no Toggle action";
        return;
    }
    actions->doAction(QAccessibleActionInterface::toggleAction());
    settle();
}

void choose(QWidget* window, const QString& name, const QString& item)
{
    const UserWay userWay;
    QWidget* control = find(window, name);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->findText(item);
        if (index < 0) ADD_FAILURE() << "no item " << item.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated() only for a user's choice, so it is sent by hand, after the index is
        // set: handlers see the new item.
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        const auto found = list->findItems(item, Qt::MatchExactly);
        if (found.isEmpty()) {
            ADD_FAILURE() << "no item " << item.toStdString();
            return;
        }
        // An item scrolled out of view has its rectangle outside the viewport, where the click
        // would miss it.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(found.first()).center());
    } else if (control) {
        ADD_FAILURE() << name.toStdString() << " is not a list";
    }
    settle();
}

// A missing control falls through every cast to the empty string. A control of no listed kind,
// such as the window itself, gives its window title.
QString text(QWidget* window, const QString& name)
{
    QWidget* control = find(window, name);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control)) {
        recordShownText(*label, label->text());
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* textEdit = qobject_cast<QTextEdit*>(control)) {
        recordShownText(*textEdit, textEdit->toPlainText());
        return textEdit->toPlainText();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        recordShownText(*plain, plain->toPlainText());
        return plain->toPlainText();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (control) return control->windowTitle();
    return {};
}

QColor background(QWidget* window, const QString& name)
{
    QWidget* control = find(window, name);
    return control ? rt::backColor(control) : QColor();
}

QColor foreground(QWidget* window, const QString& name)
{
    QWidget* control = find(window, name);
    return control ? rt::foreColor(control) : QColor();
}

// A misspelt name fails the test in find(), even where the caller expects false.
bool visible(QWidget* window, const QString& name)
{
    QWidget* control = find(window, name);
    return control && control->isVisible();
}

bool enabled(QWidget* window, const QString& name)
{
    QWidget* control = find(window, name);
    return control && control->isEnabled();
}

QString tooltip(QWidget* window, const QString& name)
{
    QWidget* control = find(window, name);
    return control ? control->toolTip() : QString();
}

// For example, 0xFF0000 is pure blue and 0x0000FF pure red.
QColor bgr(uint32_t value) { return rt::fromBgr(value); }

} // namespace kit
