// Hostile text pasted into every box of the triangle windows, every button pressed: nothing
// crashes, no control shows nan, inf or -0, and no dialog is left open.
#include "TriangleTestSupport.h"
#include "kit/Checks.h"
#include "kit/Hostile.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>

using namespace tritest;

namespace {

// One window under test. Each pattern runs parallel to boxes and needs an entry for every box,
// because the test indexes both lists with the same number.
struct TriangleWindowRow {
    int module;
    QStringList boxes;
    std::vector<QStringList> patterns;  // valid texts per box ("" leaves the box empty)
};

void PrintTo(const TriangleWindowRow& w, std::ostream* out) { *out << "module " << w.module; }

// Module 3 has one pattern for each kind of input it solves: three sides, two sides with the angle
// between them, a side with two angles, and three angles.
const TriangleWindowRow kSolverWindows[] = {
    {1, {"txtA", "txtB", "txtC"}, {{"3", "4", ""}, {"", "4", "5"}}},
    {2, {"txtA", "txtB", "txtC", "txtAA", "txtAB"}, {{"3", "", "", "30", ""}, {"", "", "10", "", "30"}}},
    {3,
     {"txtA", "txtB", "txtC", "txtAA", "txtAB", "txtAC"},
     {{"3", "4", "5", "", "", ""}, {"3", "4", "", "", "", "90"}, {"1", "", "", "30", "60", ""}, {"", "", "", "30", "60", "90"}}},
    {4,
     {"txtA1", "txtB1", "txtC1", "txtA2", "txtB2", "txtC2"},
     {{"3", "4", "", "6", "", ""}, {"", "", "6.5", "5", "", "13"}}},
};

class TriangleRobustness : public testing::TestWithParam<TriangleWindowRow> {
protected:
    // The application must be declared before the window pointer, since members are initialised in
    // order of declaration and the window is opened from it.
    kit::App app;
    ModuleWindow* w = app.open(GetParam().module);

    // What the user pasted stays the user's; only what the window writes is checked.
    std::map<QString, QString> pasted;

    void paste(const QString& box, const QString& text)
    {
        kit::find<QLineEdit>(w, box)->setText(text);
        // Remembered so that press can tell this text from one the window wrote.
        pasted[box] = text;
    }

    void press(const QString& button, const QString& context)
    {
        kit::click(w, button);
        const auto check = [&](const QString& name, const QString& text) {
            EXPECT_FALSE(kit::looksBroken(text))
                << name.toStdString() << " shows \"" << text.toStdString() << "\" after " << context.toStdString();
        };
        // A box that still holds its pasted text is skipped, as hostile text may itself look
        // broken. Looking up a box that was never pasted into yields an empty string, so any text
        // found there is checked.
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->text() != pasted[box->objectName()]) check(box->objectName(), box->text());
        for (QLabel* label : w->findChildren<QLabel*>()) check(label->objectName(), label->text());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << context.toStdString();
        // activeModalWidget does not report modeless dialogs, so visible top-level dialogs are
        // searched for separately.
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QDialog*>(top) && top->isVisible()) << context.toStdString();
    }
};

TEST_P(TriangleRobustness, HostileTextInEveryBox)
{
    const TriangleWindowRow& c = GetParam();
    QStringList buttons;
    // The buttons are collected from the window itself, so a new one is covered without a change
    // here. cmdFuncts is left for the end because it opens another window.
    for (QPushButton* button : w->findChildren<QPushButton*>())
        if (button->objectName() != "cmdFuncts") buttons << button->objectName();

    for (const QString& hostile : kit::hostileTexts()) {
        // Every box hostile, every button.
        for (const QString& box : c.boxes) paste(box, hostile);
        for (const QString& button : buttons) press(button, "all boxes " + hostile + ", " + button);

        // One hostile box among valid values, in each accepted pattern.
        for (const QStringList& pattern : c.patterns) {
            // Each box takes its turn as the hostile one: for module 3, four patterns of six boxes
            // make 24 rounds per hostile text.
            for (int i = 0; i < c.boxes.size(); ++i) {
                // Clears the computed state of the previous round before every box gets its new
                // text.
                kit::click(w, "cmdReset");
                for (int j = 0; j < c.boxes.size(); ++j) paste(c.boxes[j], j == i ? hostile : pattern[j]);
                const QString context = c.boxes[i] + " = " + hostile + " in " + pattern.join('|');
                press("cmdCalc", context);
                // Emptying the results between two calculations makes the second one start from
                // whatever the first left in the given boxes.
                press("cmdRstClc", context);
                press("cmdCalc", context);
            }
        }
    }
    // Windows without this button give a null pointer here and skip the step.
    if (auto* functions = w->findChild<QPushButton*>("cmdFuncts"); functions && functions->isEnabled())
        press("cmdFuncts", "functions");
}

INSTANTIATE_TEST_SUITE_P(Windows, TriangleRobustness, testing::ValuesIn(kSolverWindows));

} // namespace
