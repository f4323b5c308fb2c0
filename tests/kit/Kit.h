#pragma once
// The GUI test kit: starts the real main window offscreen with scripted dialogs, opens tools as
// the menu does, types real keys, clicks, and reads what the user would see.
//
//   kit::App app;                               // main window, empty settings, no splash clicks
//   auto* w = app.open(1);                      // as the menu item does
//   kit::type(w, "txtA", "3");                  // focus + real key presses through the pipeline
//   kit::click(w, "cmdCalc");
//   EXPECT_EQ(kit::text(w, "txtC"), "5");
//   kit::expectMessage(app.dialogs(), "Division by zero", "Error", rt::vbExclamation);
//
// Control arrays are named "name_index" (txtIn_0). Dialogs never block: message boxes answer
// from msgAnswers (else the first button), input boxes from inputAnswers (else Cancel), modal
// windows run the next modalScripts entry (else nothing) and are then closed, printer dialogs
// answer from printerAnswers (else OK) and record what was printed (also laid out into pdfFile,
// when set, as the chosen printer would receive it), colour dialogs answer from
// colourAnswers (else Cancel), started programs are recorded.
//
// What the user does while a dialog waits: each message box, input box, modal window, printer
// dialog or colour dialog takes the next whileWaiting action, if any, and runs it inside an event
// loop of its own, as a real modal dialog waits in one, before it answers. What the action posts
// is carried out there as it would be then (a window's deleteLater frees it before the dialog
// returns), and the dialog counts as waiting (rt::dialogsWaiting()) while it runs:
//   app.dialogs().whileWaiting.push_back([&] { app.main().action("mnuFileClose")->trigger(); });
#include "platform/Dialogs.h"
#include "shell/ModuleWindow.h"
#include "shell/mdiTri.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

namespace kit {

// Once per test process (test_main does it, on an rt::SafeApplication): en_US, an empty
// settings store of its own, and the safety net's catches recorded.
void prepareProcess();
// The descriptions of the run-time errors the application's safety net caught since the last
// call (which empties the record). Every window traps its own errors: a kit::App fails the test
// when it ends with anything caught.
QStringList takeCaughtByNet();
// The locale the program reads and writes numbers in (QLocale's default, as the system's would
// be): "en_US", "de_DE", "fr_FR", "ar_EG", "C" and the like. test_main puts en_US back before
// every test.
void setLocale(const QString& name);

// A fixture whose parameter is a locale name: each test runs in that locale.
//   INSTANTIATE_TEST_SUITE_P(Locales, MyTest, testing::ValuesIn(kit::kLocales));
class LocaleTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { setLocale(QString::fromLatin1(GetParam())); }
};
// The locales number text is tested in: two with a decimal point, two with a decimal comma and
// one that writes other digits.
inline constexpr const char* kLocales[] = {"en_US", "de_DE", "fr_FR", "ar_EG", "C"};
// Empties the settings store (between tests that need a first start).
void clearSettings();
// The file the settings store writes to.
QString settingsFile();

struct Message {
    QString text;
    int flags = 0;
    QString title;  // as shown: an empty title shows the application's title
    int icon() const { return rt::iconOf(flags); }
    int buttons() const { return rt::buttonsOf(flags); }
};

struct StartedProgram {
    QString program;
    QStringList arguments;
};

class ScriptedDialogs : public rt::DialogService {
public:
    // What was shown.
    std::vector<Message> messages;
    std::vector<QString> inputPrompts;
    std::vector<QString> modalWindows;  // objectName of each modal window shown
    std::vector<QStringList> modalTexts;  // the texts of each modal window's labels and boxes, as shown
    std::vector<QImage> printedImages;
    std::vector<rt::Report> printedReports;
    std::vector<QColor> colourDialogStarts;  // the colour each colour dialog started from
    std::vector<StartedProgram> startedPrograms;
    int printerDialogs = 0;

    // Answers, taken in order.
    std::deque<int> msgAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::function<void(QWidget*)>> modalScripts;
    std::deque<bool> printerAnswers;
    std::deque<std::optional<QColor>> colourAnswers;
    // Run, one a dialog, while the dialogs wait (see above).
    std::deque<std::function<void()>> whileWaiting;
    bool programsStart = true;
    // When set, each accepted print is also written to this PDF file, as onto paper of the size
    // and orientation the printer dialog chose.
    QString pdfFile;
    QPageSize pdfPaper{QPageSize::A4};
    QPageLayout::Orientation pdfOrientation = QPageLayout::Portrait;

    void clear();
    // The last message; fails the test when none was shown.
    Message lastMessage() const;
    // Texts of all messages, in order.
    QStringList messageTexts() const;

    int msgBox(const QString& text, int flags, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void showModal(QWidget* window) override;
    bool printWindow(QWidget* widget) override;
    bool printReport(const rt::Report& report) override;
    std::optional<QColor> chooseColour(const QColor& initial) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;

private:
    // Runs the next whileWaiting action in an event loop of the dialog's own.
    void wait();
};

// Checks of the last message shown: its text, and where given its title (as shown: an empty
// title shows the application's title) and icon (0 for none). Each fails the test, naming the
// calling line, when no message was shown or a part differs.
//   kit::expectMessage(app.dialogs(), "Type mismatch", rt::appTitle(), 0);
//   kit::expectMessage(dialogs(), "Need Two Numbers", "Error");
using Where = std::source_location;
void expectMessage(const ScriptedDialogs& dialogs, const QString& text, Where where = Where::current());
void expectMessage(const ScriptedDialogs& dialogs, const QString& text, const QString& title,
                   Where where = Where::current());
void expectMessage(const ScriptedDialogs& dialogs, const QString& text, int icon, Where where = Where::current());
void expectMessage(const ScriptedDialogs& dialogs, const QString& text, const QString& title, int icon,
                   Where where = Where::current());
// The same, and that it was the only message shown.
void expectOnlyMessage(const ScriptedDialogs& dialogs, const QString& text, Where where = Where::current());
void expectOnlyMessage(const ScriptedDialogs& dialogs, const QString& text, const QString& title,
                       Where where = Where::current());
void expectOnlyMessage(const ScriptedDialogs& dialogs, const QString& text, int icon,
                       Where where = Where::current());
void expectOnlyMessage(const ScriptedDialogs& dialogs, const QString& text, const QString& title, int icon,
                       Where where = Where::current());

// The real main window, offscreen, with the scripted dialogs installed.
class App {
public:
    explicit App(const QString& commandLine = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    mdiTri& main() { return *m_main; }
    ScriptedDialogs& dialogs() { return m_dialogs; }

    // Opens a module as its menu item does; returns the new active tool window.
    ModuleWindow* open(int module);
    // The active tool window (null when none).
    ModuleWindow* active() const;
    // The text of the status-bar panel "msg".
    QString status() const;
    // Closes the main window as Exit does (every tool unloads, settings are written).
    void exit();

private:
    ScriptedDialogs m_dialogs;
    rt::DialogService* m_previous = nullptr;
    std::unique_ptr<mdiTri> m_main;
};

// A main window started in a locale (setLocale), on an empty settings store or on the store as an
// earlier window left it (to read back what that one wrote).
enum class StoredSettings { Cleared, Kept };
std::unique_ptr<App> appIn(const char* locale, StoredSettings settings = StoredSettings::Cleared);

// Processes pending events (posted key strokes, timers due now).
void settle();

// A control of a window by objectName; fails the test (and returns null) when missing.
QWidget* find(QWidget* window, const QString& name);
template <class T>
T* find(QWidget* window, const QString& name)
{
    return qobject_cast<T*>(find(window, name));
}

// Focuses the box as a click would (when it did not have the focus, select-all runs and the
// typed text replaces the old), then types the keys as a keyboard sends them, on the layout set
// (kit/Keyboard.h: "{TAB}", "{CTRL+V}", "{SHIFT}" and the like).
void type(QWidget* window, const QString& box, const QString& keys);
// Focuses the box as a click would, puts the text on the clipboard and presses Ctrl+V: the
// user's own paste, through the box's key pipeline where it has one.
void paste(QWidget* window, const QString& box, const QString& text);
// Empties the box (as select-all + delete) and types the text.
void retype(QWidget* window, const QString& box, const QString& keys);
// Clicks a button, option button, check box or label with the mouse.
void click(QWidget* window, const QString& name);
// Clicks a box's text with the mouse on the character at this index (a date picker's part, say),
// as a student clicks into a box whether or not it has the focus.
void clickText(QWidget* window, const QString& box, int index);
void doubleClick(QWidget* window, const QString& name);
// Toggles an option button or check box as a screen reader does, through the accessibility
// interface's Toggle action: the state changes without a click.
void toggleAccessibly(QWidget* window, const QString& name);
void toggleAccessibly(QWidget* control);
// Chooses an item of a combo box (as its drop-down does) or a list box (a click on the item) by its text.
void choose(QWidget* window, const QString& name, const QString& item);

// Text of a line edit, label, button, text edit or combo box.
QString text(QWidget* window, const QString& name);
QColor background(QWidget* window, const QString& name);
QColor foreground(QWidget* window, const QString& name);
// Visible as the user would see it (itself and every parent up to the window shown).
bool visible(QWidget* window, const QString& name);
bool enabled(QWidget* window, const QString& name);
QString tooltip(QWidget* window, const QString& name);
// A colour written &HBBGGRR (blue in the high byte).
QColor bgr(uint32_t value);

} // namespace kit
