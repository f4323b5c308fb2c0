// Cut, Copy and Paste on the active box of the active tool window, their enabled state and
// their messages.
#include "ShellFakeTools.h"

#include "kit/Keyboard.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QTest>
#include <functional>

using namespace shelltest;

namespace {

// The paste below is refused at its first letter.
const QString kPasteRefused = "This box does not take \"a\". Nothing was pasted.";

class ShellEdit : public ShellTest {
protected:
    // Opens a tool, types into its first box and selects part of the text.
    static QLineEdit* prepare(kit::App& app, const char* text, int start, int length)
    {
        ModuleWindow* w = app.open(1);
        kit::type(w, "txtA", text);
        auto* box = kit::find<QLineEdit>(w, "txtA");
        box->setFocus();
        box->setSelection(start, length);
        return box;
    }
    static void run(kit::App& app, const char* item)
    {
        app.main().action(item)->setEnabled(true); // as after SetEditState
        app.main().action(item)->trigger();
        kit::settle();
    }
    static bool on(kit::App& app, const char* name) { return app.main().action(name)->isEnabled(); }
    // Cut and Copy as the menu and the toolbar show them: each pair must agree.
    static std::pair<bool, bool> cutCopy(kit::App& app)
    {
        EXPECT_EQ(on(app, "mnuEditCut"), kit::enabled(&app.main(), "cut"));
        EXPECT_EQ(on(app, "mnuEditCopy"), kit::enabled(&app.main(), "copy"));
        return {on(app, "mnuEditCut"), on(app, "mnuEditCopy")};
    }
};

const std::pair<bool, bool> kBothOn{true, true};
const std::pair<bool, bool> kBothOff{false, false};

} // namespace

TEST_F(ShellEdit, CopyCutAndPasteOnTheActiveBox)
{
    struct Case {
        const char* command;
        const char* typed;
        int start, length;
        const char* clipboardBefore;
        const char* clipboardAfter;
        const char* boxAfter;
        bool cutCopyOn, pasteOn;
    };
    const Case cases[] = {
        {"mnuEditCopy", "12345", 1, 2, "old", "23", "12345", true, true},
        {"mnuEditCopy", "12345", 0, 0, "old", "", "12345", true, true}, // nothing selected: an empty text
        {"mnuEditCut", "12345", 1, 2, "old", "23", "145", false, true}, // the selection went with it
        {"mnuEditPaste", "12345", 1, 2, "9.9", "9.9", "19.945", false, true}, // only the selection is replaced
        // through the box's key steps: what they would drop is refused whole (a message says so)
        {"mnuEditPaste", "12", 2, 0, "abc*+1.5e3", "abc*+1.5e3", "12", false, true},
        {"mnuEditPaste", "12", 0, 2, "", "", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.typed << " " << c.start << "+" << c.length);
        kit::App app;
        QLineEdit* box = prepare(app, c.typed, c.start, c.length);
        QApplication::clipboard()->setText(c.clipboardBefore);
        app.main().setCutCopyEnabled(true, true);
        app.main().setPasteEnabled(false);
        run(app, c.command);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
        EXPECT_EQ(box->text(), c.boxAfter);
        for (const char* name : {"mnuEditCut", "mnuEditCopy", "cut", "copy"}) EXPECT_EQ(on(app, name), c.cutCopyOn) << name;
        if (QString(c.command) != "mnuEditPaste") {
            for (const char* name : {"mnuEditPaste", "paste"}) EXPECT_EQ(on(app, name), c.pasteOn) << name;
        }
        if (QString(c.clipboardBefore).startsWith("abc"))
            kit::expectOnlyMessage(app.dialogs(), kPasteRefused, "Paste Error");
        else
            EXPECT_TRUE(app.dialogs().messages.empty());
    }
}

TEST_F(ShellEdit, ToolbarButtonsRunTheSameCommands)
{
    kit::App app;
    QLineEdit* box = prepare(app, "678", 0, 3);
    app.main().action("copy")->setEnabled(true);
    press(app, "copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "678");
    EXPECT_TRUE(kit::enabled(&app.main(), "paste"));
    box->setSelection(0, 1);
    app.main().action("cut")->setEnabled(true);
    press(app, "cut");
    EXPECT_EQ(box->text(), "78");
    box->setSelection(0, 2);
    press(app, "paste");
    EXPECT_EQ(box->text(), "6");
    EXPECT_FALSE(kit::enabled(&app.main(), "cut"));
}

TEST_F(ShellEdit, KeyboardCopyInABoxEnablesPaste)
{
    for (QKeySequence keys : {QKeySequence::Copy, QKeySequence::Cut}) {
        SCOPED_TRACE(keys.toString().toStdString());
        kit::App app;
        QLineEdit* box = prepare(app, "4567", 1, 2);
        QTest::keySequence(box, keys);
        kit::settle();
        EXPECT_EQ(QApplication::clipboard()->text(), "56");
        EXPECT_TRUE(on(app, "mnuEditPaste"));
        EXPECT_TRUE(on(app, "paste"));
    }
}

TEST_F(ShellEdit, MessagesWhenThereIsNothingToWorkOn)
{
    struct Case {
        const char* command;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"mnuEditCut", "Nothing to cut from", "Cut Error"},
        {"mnuEditCopy", "Nothing to copy from", "Copy Error"},
        {"mnuEditPaste", "Nothing to paste into", "Paste Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // After the last tool window has closed.
        {
            kit::App app;
            app.open(1);
            app.main().action("mnuFileCAll")->trigger();
            kit::settle();
            QApplication::clipboard()->setText("x");
            run(app, c.command);
            kit::expectOnlyMessage(app.dialogs(), c.text, c.title, rt::vbInformation);
        }
        // With a command button as the active control.
        {
            kit::App app;
            ModuleWindow* w = app.open(1);
            kit::type(w, "txtA", "5");
            kit::find(w, "cmdCalc")->setFocus();
            kit::settle();
            QApplication::clipboard()->setText("x");
            run(app, c.command);
            EXPECT_EQ(app.dialogs().messageTexts(), QStringList{c.text});
            EXPECT_EQ(kit::text(w, "txtA"), "5");
        }
    }
}

// Cut and Copy, on the menu and the toolbar, are there while text is selected in the box however
// it was selected, and grey again as soon as nothing is.
TEST_F(ShellEdit, CutAndCopyFollowTheSelectionHoweverItIsMade)
{
    struct Row {
        const char* how;
        std::function<void(QLineEdit*)> select;
        const char* selected;
    };
    const Row rows[] = {
        {"Shift+Left", [](QLineEdit*) { kit::pressKeys("{SHIFT+LEFT}{SHIFT+LEFT}"); }, "45"},
        {"Shift+Home", [](QLineEdit*) { kit::pressKeys("{SHIFT+HOME}"); }, "12345"},
        {"Ctrl+A", [](QLineEdit*) { kit::pressKeys("{CTRL+A}"); }, "12345"},
        {"Tab into the box", [](QLineEdit*) { kit::pressKeys("{TAB}{SHIFT+TAB}"); }, "12345"},
        {"a screen reader",
         [](QLineEdit* box) {
             QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
             ASSERT_TRUE(accessible && accessible->textInterface());
             accessible->textInterface()->setSelection(0, 1, 3);
         },
         "23"},
        {"the mouse", [](QLineEdit* box) { QTest::mouseDClick(box, Qt::LeftButton); }, "12345"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        kit::App app;
        ModuleWindow* w = app.open(1);
        kit::type(w, "txtA", "12345");
        auto* box = kit::find<QLineEdit>(w, "txtA");
        EXPECT_EQ(cutCopy(app), kBothOff);
        row.select(box);
        kit::settle();
        EXPECT_EQ(box->selectedText(), row.selected);
        EXPECT_EQ(cutCopy(app), kBothOn);
        app.main().action("mnuEditCopy")->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), row.selected);
        kit::pressKeys("{END}");
        EXPECT_EQ(cutCopy(app), kBothOff);
    }
}

// Typing over the selection, cutting it and the toolbar's Cut all take it away: Cut and Copy grey.
TEST_F(ShellEdit, CutAndCopyGreyWhenTheSelectionGoes)
{
    for (const char* keys : {"9", "{DEL}", "{CTRL+X}"}) {
        SCOPED_TRACE(keys);
        kit::App app;
        ModuleWindow* w = app.open(1);
        kit::type(w, "txtA", "678{SHIFT+LEFT}");
        ASSERT_EQ(cutCopy(app), kBothOn);
        kit::pressKeys(keys);
        EXPECT_EQ(cutCopy(app), kBothOff);
    }
    kit::App app;
    ModuleWindow* w = app.open(1);
    kit::type(w, "txtA", "678{SHIFT+LEFT}");
    press(app, "cut");
    EXPECT_EQ(kit::text(w, "txtA"), "67");
    EXPECT_EQ(cutCopy(app), kBothOff);
}

// The commands work on the active window's control: Cut and Copy show the selection of the window
// brought forward, and grey where its control has no text (a button).
TEST_F(ShellEdit, CutAndCopyFollowTheActiveWindow)
{
    kit::App app;
    ModuleWindow* first = app.open(1);
    kit::type(first, "txtA", "12{SHIFT+LEFT}");
    ModuleWindow* second = app.open(2);
    kit::type(second, "txtA", "34");
    kit::pressKeys("{TAB}{TAB}");
    ASSERT_EQ(QApplication::focusWidget(), kit::find(second, "cmdCalc"));
    EXPECT_EQ(cutCopy(app), kBothOff);
    app.main().area()->setActiveSubWindow(first->frame());
    kit::settle();
    EXPECT_EQ(cutCopy(app), kBothOn);
    app.main().action("mnuEditCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), first->findChild<QLineEdit*>("txtA")->selectedText());
    app.main().area()->setActiveSubWindow(second->frame());
    kit::settle();
    EXPECT_EQ(cutCopy(app), kBothOff);
    // The last window closed: nothing to cut or copy.
    app.main().area()->setActiveSubWindow(first->frame());
    app.main().action("mnuFileCAll")->trigger();
    kit::settle();
    EXPECT_EQ(cutCopy(app), kBothOff);
}
