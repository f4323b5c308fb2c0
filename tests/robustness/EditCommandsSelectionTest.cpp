// Edit's Cut and Copy, on the menu and on the toolbar, in real tools: there while text is selected
// in the box the user works in, however it was selected (keys, select-all on entering the box),
// in every kind of box; grey again once nothing is selected. A read-only result box can be copied
// from, not cut. The commands then work on that selection.
#include "kit/Keyboard.h"
#include "kit/Kit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct SelectedBox {
    const char* name;
    int module;
    const char* box;
    // Puts the focus in the box with text in it and nothing selected.
    std::function<void(ModuleWindow*)> enter;
    const char* selectKeys;
    const char* selected;
    bool cut;  // false where the box is read-only
    const char* deselectKeys;
};

const SelectedBox kBoxes[] = {
    {"RomanArabicBox", 13, "txtIn", [](ModuleWindow* w) { kit::type(w, "txtIn", "123"); }, "{SHIFT+LEFT}{SHIFT+LEFT}",
     "23", true, "{LEFT}"},
    {"RegularMathBoxByTab", 22, "txtN_0",
     [](ModuleWindow* w) {
         kit::type(w, "txtN_0", "45");
         kit::pressKeys("{TAB}");
     },
     "{SHIFT+TAB}", "45", true, "{HOME}"},
    {"CryptoMultiLineBox", 39, "txtIn", [](ModuleWindow* w) { kit::type(w, "txtIn", "ABC"); }, "{SHIFT+HOME}", "ABC",
     true, "{END}"},
    {"CycleDateBox", 17, "DTPStart",
     [](ModuleWindow* w) {
         kit::find<QDateEdit>(w, "DTPStart")->setDate(QDate(2031, 12, 24));
         kit::clickText(w, "DTPStart", 8);
         kit::pressKeys("{END}");
     },
     "{SHIFT+LEFT}{SHIFT+LEFT}", "31", true, "{RIGHT}"},
    {"RomanResultBoxReadOnly", 13, "txtOut",
     [](ModuleWindow* w) {
         kit::type(w, "txtIn", "12{ENTER}");
         kit::clickText(w, "txtOut", 0);
         kit::pressKeys("{END}");
     },
     "{SHIFT+HOME}", "XII", false, "{END}"},
};

void PrintTo(const SelectedBox& row, std::ostream* os) { *os << row.name; }

class EditCommandsSelection : public testing::TestWithParam<SelectedBox> {
protected:
    void expectCutCopy(bool cut, bool copy)
    {
        for (const char* name : {"mnuEditCut", "cut"}) EXPECT_EQ(app.main().action(name)->isEnabled(), cut) << name;
        for (const char* name : {"mnuEditCopy", "copy"}) EXPECT_EQ(app.main().action(name)->isEnabled(), copy) << name;
    }

    std::unique_ptr<kit::App> started = kit::appIn("en_US");
    kit::App& app = *started;
};

} // namespace

TEST_P(EditCommandsSelection, CutAndCopyFollowTheSelectionMadeByKeys)
{
    const SelectedBox& row = GetParam();
    ModuleWindow* w = app.open(row.module);
    row.enter(w);
    expectCutCopy(false, false);
    kit::pressKeys(QString::fromLatin1(row.selectKeys));
    expectCutCopy(row.cut, true);
    QApplication::clipboard()->clear();
    app.main().action("copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), row.selected);
    kit::pressKeys(QString::fromLatin1(row.deselectKeys));
    expectCutCopy(false, false);
    EXPECT_TRUE(app.dialogs().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Boxes, EditCommandsSelection, testing::ValuesIn(kBoxes),
                         [](const testing::TestParamInfo<SelectedBox>& row) { return std::string(row.param.name); });

// The date box cuts as its own Ctrl+X does: the part's digits go, its "/" stay. Its text selected
// on entering the box counts too.
TEST(EditCommandsOnTheDateBox, CutKeepsTheSlashesAndTheWholeDateCounts)
{
    const std::unique_ptr<kit::App> app = kit::appIn("en_US");
    ModuleWindow* w = app->open(17);
    auto* box = kit::find<QDateEdit>(w, "DTPStart");
    // The window opens in the date box, its whole date selected.
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_TRUE(app->main().action("copy")->isEnabled());
    app->main().action("copy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), box->text());
    box->setDate(QDate(2031, 12, 24));
    kit::clickText(w, "DTPStart", 3);
    ASSERT_TRUE(app->main().action("mnuEditCut")->isEnabled());
    app->main().action("mnuEditCut")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "24");
    EXPECT_EQ(box->text(), "12//2031");
    EXPECT_FALSE(app->main().action("mnuEditCut")->isEnabled());
}

// A result box the user cannot type into takes no paste from the menu either.
TEST(EditCommandsOnAReadOnlyBox, PasteIsRefusedAndTheResultKept)
{
    const std::unique_ptr<kit::App> app = kit::appIn("en_US");
    ModuleWindow* w = app->open(13);
    kit::type(w, "txtIn", "12{ENTER}");
    kit::clickText(w, "txtOut", 0);
    QApplication::clipboard()->setText(QStringLiteral("MM"));
    app->main().action("mnuEditPaste")->trigger();
    kit::expectOnlyMessage(app->dialogs(), "Nothing to paste into", "Paste Error", rt::vbInformation);
    EXPECT_EQ(kit::text(w, "txtOut"), "XII");
}
