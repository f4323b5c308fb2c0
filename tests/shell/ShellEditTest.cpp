// Cut, Copy and Paste on the active box of the active tool window, their enabled state and
// their messages.
#include "ShellFakeTools.h"

#include <QAction>
#include <QTest>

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
};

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
        {"mnuEditCut", "12345", 1, 2, "old", "23", "145", true, true},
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
        app.main().setCutCopyEnabled(true);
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
