// The option groups of the common tool window, on a small test tool, by real keys: where Tab
// enters a group, what the arrow keys choose, and what they skip.
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "shell/Catalogue.h"
#include "shell/Choice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMap>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A row of four options (the second disabled), a column of three in a button group with none
// chosen (the window places only the first in its Tab order), and a pair whose second option
// the window refuses.
class GroupsTool : public ModuleWindow {
public:
    // Builds the groups so that their places on the window and their places in the Tab order
    // disagree, which the tests need in order to tell the two apart.
    GroupsTool() : ModuleWindow(65, QStringLiteral("Ratio and Proportion"))
    {
        setObjectName(QStringLiteral("frmRaP"));
        setDesignSize(6000, 4000);
        auto* first = addNumericBox(QStringLiteral("txtFirst"));
        place(first, 120, 120, 1500, 300);

        auto* row = new QGroupBox(this);
        place(row, 120, 600, 5000, 600);
        for (const char* name : {"optA", "optB", "optC", "optD"}) option(name, row);
        // Children come back in the order they were made, so the four stand left to right at 120,
        // 1320, 2520 and 3720. The shared top makes them a row, in which Up and Down have nowhere
        // to go.
        for (int i = 0; i < 4; ++i) place(row->findChildren<QRadioButton*>().at(i), 120 + 1200 * i, 150, 1000, 300);
        find("optA")->setChecked(true);
        find("optB")->setEnabled(false);

        // These options sit directly on the window, with no box around them, so the button group
        // is what ties them together.
        auto* column = new QButtonGroup(this);
        for (int i = 0; i < 3; ++i) {
            // Gives the names optX, optY and optZ.
            QRadioButton* o = option(QStringLiteral("opt%1").arg(QChar(u'X' + i)), this);
            place(o, 120, 1400 + 350 * i, 1500, 300);
            column->addButton(o);
        }
        auto* go = addButton(QStringLiteral("cmdGo"), QStringLiteral("&Go"));
        place(go, 3000, 1400, 1200, 400);

        auto* pair = new QGroupBox(this);
        place(pair, 120, 2600, 5000, 600);
        option("optKeep", pair)->setChecked(true);
        place(find("optKeep"), 120, 150, 1500, 300);
        QRadioButton* refused = option("optRefuse", pair);
        place(refused, 2000, 150, 1500, 300);
        // Choosing this option at once chooses optKeep again, and since the two exclude each other
        // in their box, that unchecks this one.
        choice::onChosen(refused, this, [this] { find("optKeep")->setChecked(true); });

        // optY and optZ are put after the button on purpose, apart from optX, to show that they
        // still do not become Tab stops of their own.
        setTabChain({first, find("optA"), find("optB"), find("optC"), find("optD"), find("optX"), go, find("optY"),
                     find("optZ"), find("optKeep"), find("optRefuse")});
    }

    QRadioButton* find(const QString& name) const { return findChild<QRadioButton*>(name); }
    // How many times each option's choice ran.
    QMap<QString, int> runs;

private:
    QRadioButton* option(const QString& name, QWidget* parent)
    {
        auto* o = new QRadioButton(name, parent);
        o->setObjectName(name);
        choice::onChosen(o, this, [this, name] { ++runs[name]; });
        return o;
    }
};

class OptionGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::clearSettings();
        setWindowOverride(QStringLiteral("frmRaP"), [] { return new GroupsTool; });
        app = std::make_unique<kit::App>();
        // The cast is unchecked and holds only because the override above makes module 65 open as
        // a GroupsTool.
        tool = static_cast<GroupsTool*>(app->open(65));
        ASSERT_NE(tool, nullptr);
        // Drops any choices counted while the window was being built, so the counts cover the
        // test's own keys alone.
        tool->runs.clear();
    }
    void TearDown() override
    {
        // The application goes before the override that supplied its window; clearing the override
        // then keeps this window out of later tests.
        app.reset();
        clearWindowOverrides();
    }

    // Focuses the control as Tab would reach it, then presses the keys.
    void from(const QString& name, const QString& keys)
    {
        kit::find(tool, name)->setFocus(Qt::TabFocusReason);
        kit::pressKeys(keys);
    }
    static QString focus()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("(none)");
    }
    bool chosen(const QString& name) const { return tool->find(name)->isChecked(); }

    std::unique_ptr<kit::App> app;
    GroupsTool* tool = nullptr;
};

TEST_F(OptionGroups, TabEntersEachGroupOnItsChoiceOrItsFirstOption)
{
    from("txtFirst", "{TAB}");
    EXPECT_EQ(focus(), "optA");
    kit::pressKeys("{TAB}");
    EXPECT_EQ(focus(), "optX") << "none chosen: the first";
    kit::pressKeys("{TAB}");
    EXPECT_EQ(focus(), "cmdGo") << "a group's other options are no stops, wherever the window placed them";
    kit::pressKeys("{TAB}");
    EXPECT_EQ(focus(), "optKeep");
    // Three steps back from optKeep: cmdGo, optX, then optA.
    kit::pressKeys("{SHIFT+TAB}{SHIFT+TAB}{SHIFT+TAB}");
    EXPECT_EQ(focus(), "optA");
}

TEST_F(OptionGroups, AChoiceFromCodeOrAScreenReaderMovesTheStop)
{
    // Neither choice is made by a key pressed inside its group, yet Tab must afterwards stop on
    // both.
    tool->find("optD")->setChecked(true);
    kit::toggleAccessibly(tool->find("optZ"));
    from("txtFirst", "{TAB}");
    EXPECT_EQ(focus(), "optD");
    kit::pressKeys("{TAB}");
    EXPECT_EQ(focus(), "optZ");
    kit::pressKeys("{TAB}");
    EXPECT_EQ(focus(), "cmdGo") << "the group stays where its first option stands";
    // Going backwards also enters the group on its choice, although optZ itself was placed after
    // the button.
    from("cmdGo", "{SHIFT+TAB}");
    EXPECT_EQ(focus(), "optZ");
}

TEST_F(OptionGroups, AnArrowChoosesTheNextOptionThatCanBeChosenOnce)
{
    from("txtFirst", "{TAB}{RIGHT}");
    EXPECT_EQ(focus(), "optC") << "the disabled option is skipped";
    EXPECT_TRUE(chosen("optC"));
    kit::pressKeys("{RIGHT}{RIGHT}");
    EXPECT_EQ(focus(), "optD") << "no wrapping past the last";
    kit::pressKeys("{DOWN}{UP}");
    EXPECT_EQ(focus(), "optD") << "nothing above or below in a row";
    kit::pressKeys("{LEFT}");
    EXPECT_TRUE(chosen("optC"));
    // The first Right chooses optC, the second optD, and Left chooses optC again. The third Right,
    // at the end of the row, and the Down and Up run no choice, which leaves 2 and 1.
    EXPECT_EQ((QMap<QString, int>{{"optC", 2}, {"optD", 1}}), tool->runs);
    // Leaving the group and coming back shows that the Tab stop has moved along with the choice.
    kit::pressKeys("{SHIFT+TAB}{TAB}");
    EXPECT_EQ(focus(), "optC");
}

TEST_F(OptionGroups, ArrowsSkipAHiddenOptionAndChooseFromNone)
{
    tool->find("optY")->hide();
    from("optA", "{TAB}");
    ASSERT_EQ(focus(), "optX");
    // Entering a group by Tab only gives the focus; it does not choose.
    EXPECT_FALSE(chosen("optX"));
    // With nothing chosen, the arrow counts from the option that has the focus, so it leaves optX
    // unchosen and passes the hidden optY to reach optZ.
    kit::pressKeys("{DOWN}");
    EXPECT_EQ(focus(), "optZ");
    EXPECT_TRUE(chosen("optZ"));
    kit::pressKeys("{UP}");
    EXPECT_EQ(focus(), "optX");
    EXPECT_TRUE(chosen("optX"));
    EXPECT_EQ((QMap<QString, int>{{"optZ", 1}, {"optX", 1}}), tool->runs);
}

TEST_F(OptionGroups, ADisabledChoiceLeavesTheStopToTheFirstThatCanTakeIt)
{
    tool->find("optC")->setChecked(true);
    tool->find("optC")->setEnabled(false);
    from("txtFirst", "{TAB}");
    // optC keeps its check but cannot take the focus while disabled, so the stop falls to optA.
    // Enabling it again brings the stop back without a new choice.
    EXPECT_EQ(focus(), "optA");
    tool->find("optC")->setEnabled(true);
    from("txtFirst", "{TAB}");
    EXPECT_EQ(focus(), "optC");
}

TEST_F(OptionGroups, AChoiceTheWindowRefusesLeavesFocusAndStopOnTheOptionKept)
{
    // Tab enters on optKeep and Right chooses optRefuse, whose handler turns the choice back at
    // once. The focus has to follow it back and not stay on the refused option.
    from("cmdGo", "{TAB}{RIGHT}");
    EXPECT_EQ(focus(), "optKeep");
    EXPECT_TRUE(chosen("optKeep"));
    // Entering once more from the button tests the Tab stop itself, not just where the focus was
    // left.
    from("cmdGo", "{TAB}");
    EXPECT_EQ(focus(), "optKeep");
}

} // namespace
