// The behaviour the four triangle windows share, run on each of them.
#include "TriangleTestSupport.h"
#include "shell/Catalogue.h"
#include "shell/Module1.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <QApplication>
#include <gtest/gtest.h>

using namespace tritest;

namespace {

// One window with a calculation it can solve. The marker at index i belongs to the box at index i,
// and typed must hold an even number of entries whose box names also appear in boxes.
struct WindowCase {
    int module;
    QString caption;
    QString tag;
    QStringList boxes;
    QStringList markers;    // the marker of each box
    QStringList typed;      // box, text, box, text ... that solve a triangle
    QStringList computed;   // the boxes that calculation fills
    QString secondMessage;  // what a second Calculate shows; empty: the help list
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << "module " << c.module; }

const QStringList kSixTri = {"txtA", "txtB", "txtC", "txtAA", "txtAB", "txtAC"};

// The typed values are whole numbers, so writing them back rounded does not alter them; the tests
// below rely on this when they expect a repeated calculation to give identical texts.
const WindowCase kWindows[] = {
    {1, "   Pythagorean Theorem", "Mod 1   (0000 0001)   Pythagorean Theorem", {"txtA", "txtB", "txtC"},
     {"lblPSA", "lblPSB", "lblPSC"}, {"txtA", "3", "txtB", "4"}, {"txtC"}, "There must be one unknown side"},
    {2, "   Trigonometry", "Mod 2   (0000 0010)   Trigonometry of the Right Triangle",
     {"txtA", "txtB", "txtC", "txtAA", "txtAB"}, {"lblPSA", "lblPSB", "lblPSC", "lblPAA", "lblPAB"},
     {"txtC", "10", "txtAB", "30"}, {"txtA", "txtB", "txtAA"}, "There should be only one known side"},
    {3, "   Law of Sines & Cosines", "Mod 3   (0000 0011)   Calculate Sides & Angles For Any Type Triangle", kSixTri,
     {"lblPSA", "lblPSB", "lblPSC", "lblPAA", "lblPAB", "lblPAC"}, {"txtA", "3", "txtB", "4", "txtC", "5"},
     {"txtAA", "txtAB", "txtAC"}, ""},
    {4, "   Similar Triangles", "Mod 4   (0000 0100)   Calculate Sides of Similar Triangles",
     {"txtA1", "txtB1", "txtC1", "txtA2", "txtB2", "txtC2"}, {"lblPA1", "lblPB1", "lblPC1", "lblPA2", "lblPB2", "lblPC2"},
     {"txtA1", "3", "txtB1", "4", "txtA2", "6"}, {"txtB2"},
     "You must have two sides in one triangle\r\nand one corresponding side in the other."},
};

class TriangleWindowTest : public testing::TestWithParam<WindowCase> {
protected:
    kit::App app;
    ModuleWindow* w = app.open(GetParam().module);

    // Checks a box and its marker together, finding the marker through the position of the box in
    // the row. Each name must be listed in boxes, otherwise indexOf returns -1 and the marker
    // lookup runs out of range.
    void expectColours(const QColor& box, const QColor& marker, const QStringList& boxes)
    {
        for (const QString& name : boxes) {
            const int i = int(GetParam().boxes.indexOf(name));
            EXPECT_EQ(kit::background(w, name), box) << name.toStdString();
            EXPECT_EQ(kit::background(w, GetParam().markers[i]), marker) << name.toStdString();
        }
    }
    // The even entries of typed are the box names: txtA, 3, txtB, 4 gives txtA and txtB.
    QStringList givenBoxes() const
    {
        QStringList given;
        for (int i = 0; i < GetParam().typed.size(); i += 2) given << GetParam().typed[i];
        return given;
    }
};

TEST_P(TriangleWindowTest, OpensEmptyInTheInputColourWithTheLegendHidden)
{
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), GetParam().caption);
    EXPECT_EQ(app.status(), GetParam().tag);
    // A list of n empty strings joins to n - 1 bars, so three empty boxes read as two bars.
    EXPECT_EQ(texts(w, GetParam().boxes), joined(QStringList(GetParam().boxes.size(), QString())));
    expectColours(kInput, kInput, GetParam().boxes);
    EXPECT_FALSE(kit::visible(w, "lblGiven"));
    EXPECT_FALSE(kit::visible(w, "lblCalc"));
    EXPECT_EQ(kit::text(w, "lblGiven"), " Given ");
    EXPECT_EQ(kit::text(w, "lblCalc"), " Calculated ");
    // The legend has its own colour, which differs from kComputed used for the boxes and markers.
    EXPECT_EQ(kit::background(w, "lblCalc"), kit::bgr(0x80FFFF));
    EXPECT_EQ(kit::text(w, "cmdCalc"), "&Calculate");
    EXPECT_EQ(kit::text(w, "cmdReset"), "&Reset All");
    // Qt takes the letter after the ampersand as the shortcut, here D, so it does not clash with
    // the C of Calculate or the R of Reset All.
    EXPECT_EQ(kit::text(w, "cmdRstClc"), "Reset Calc&d");
    EXPECT_EQ(kit::text(w, "cmdPrint"), "&Print");
}

TEST_P(TriangleWindowTest, OpensFromMenuToolbarAndCommandLine)
{
    const ModuleRow* row = findModule(GetParam().module);
    ASSERT_TRUE(row);
    ASSERT_TRUE(app.main().action(row->itemControl));
    // This action is only checked to be enabled; the one found under the row's key is triggered
    // below.
    EXPECT_TRUE(app.main().action(row->itemControl)->isEnabled());
    QAction* button = app.main().action(row->key);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    button->trigger();
    kit::settle();
    ASSERT_TRUE(app.active());
    // Both windows carry the same caption, so comparing pointers is what proves that a second
    // window opened and the first was not just activated again.
    EXPECT_NE(app.active(), w);
    EXPECT_EQ(app.active()->windowTitle(), GetParam().caption);
}

// Walks one window through its full cycle. The order matters, as each step starts from the state
// the previous one left: solved, refused, results cleared, solved again, emptied.
TEST_P(TriangleWindowTest, CalculateThenResetCalcdThenResetAll)
{
    const WindowCase& c = GetParam();
    calculate(w, c.typed);
    expectColours(kComputed, kComputed, c.computed);
    for (const QString& box : c.computed) EXPECT_FALSE(kit::text(w, box).isEmpty()) << box.toStdString();
    for (const QString& box : givenBoxes()) EXPECT_EQ(kit::background(w, box), kInput);
    EXPECT_TRUE(kit::visible(w, "lblGiven"));
    EXPECT_TRUE(kit::visible(w, "lblCalc"));
    // Kept as the reference for the refused second attempt and for the recalculation after the
    // results are cleared.
    const std::string solved = texts(w, c.boxes);

    // Every box of the triangle is full now: a second Calculate is refused and changes nothing.
    app.dialogs().clear();
    kit::click(w, "cmdCalc");
    // The windows differ in how they turn down full boxes: module 3 opens the help list as a modal
    // window, the others show a message.
    if (c.secondMessage.isEmpty()) {
        ASSERT_EQ(app.dialogs().modalWindows.size(), 1u);
        EXPECT_EQ(app.dialogs().modalWindows[0], "frmMoreInfo");
    } else {
        kit::expectMessage(app.dialogs(), c.secondMessage, "Error", rt::vbExclamation);
    }
    EXPECT_EQ(texts(w, c.boxes), solved);
    expectColours(kComputed, kComputed, c.computed);

    // Reset Calcd empties the computed boxes only; the legend stays; the same result follows.
    kit::click(w, "cmdRstClc");
    for (const QString& box : c.computed) EXPECT_EQ(kit::text(w, box), "");
    expectColours(kInput, kInput, c.computed);
    // Unlike Reset All further down, this button must leave the given texts in place.
    for (const QString& box : givenBoxes()) EXPECT_FALSE(kit::text(w, box).isEmpty());
    EXPECT_TRUE(kit::visible(w, "lblCalc"));
    kit::click(w, "cmdCalc");
    EXPECT_EQ(texts(w, c.boxes), solved);
    expectColours(kComputed, kComputed, c.computed);

    kit::click(w, "cmdReset");
    EXPECT_EQ(texts(w, c.boxes), joined(QStringList(c.boxes.size(), QString())));
    expectColours(kInput, kInput, c.boxes);
    EXPECT_FALSE(kit::visible(w, "lblGiven"));
    EXPECT_FALSE(kit::visible(w, "lblCalc"));
}

// Typing over a computed box has to clear its computed state, or Reset Calcd would wipe what the
// user entered. In module 2, txtA keeps its 7 while txtB and txtAA are emptied.
TEST_P(TriangleWindowTest, AnEditedResultBecomesGiven)
{
    const WindowCase& c = GetParam();
    calculate(w, c.typed);
    const QString edited = c.computed.first();
    kit::retype(w, edited, "7");
    expectColours(kInput, kInput, {edited});
    kit::click(w, "cmdRstClc");
    EXPECT_EQ(kit::text(w, edited), "7");
    // Modules 1 and 4 compute a single box, so for them this loop has nothing to check.
    for (const QString& box : c.computed.mid(1)) EXPECT_EQ(kit::text(w, box), "");
}

TEST_P(TriangleWindowTest, BoxesTakeDigitsAndOnePointAndPlusMovesOn)
{
    const QStringList& boxes = GetParam().boxes;
    // Traced key by key: 1 stays, a is dropped, the first point stays, the minus is dropped, 2
    // stays, the space, second point, e and asterisk are dropped, 3 stays, and the plus moves the
    // focus without being entered. The result is 1.23.
    kit::type(w, boxes[0], "1a.-2 .e*3+");
    EXPECT_EQ(kit::text(w, boxes[0]), "1.23");
    // Without a focused widget the next line would dereference a null pointer, so the test stops
    // here.
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), boxes[1]);
    // "+" in the last box moves on to Calculate.
    kit::type(w, boxes.last(), "5+");
    EXPECT_EQ(kit::text(w, boxes.last()), "5");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "cmdCalc");
}

TEST_P(TriangleWindowTest, EnterInABoxCalculates)
{
    const WindowCase& c = GetParam();
    // The boxes are filled without the calculate helper, because that would press the button and
    // hide whether Enter works.
    for (int i = 0; i + 1 < c.typed.size(); i += 2) kit::retype(w, c.typed[i], c.typed[i + 1]);
    kit::type(w, c.typed[0], "{ENTER}");
    EXPECT_TRUE(kit::visible(w, "lblCalc"));
    expectColours(kComputed, kComputed, c.computed);
}

TEST_P(TriangleWindowTest, PrintsTheWindowImage)
{
    kit::click(w, "cmdPrint");
    EXPECT_EQ(app.dialogs().printerDialogs, 1);
    EXPECT_EQ(app.dialogs().printedImages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Windows, TriangleWindowTest, testing::ValuesIn(kWindows));

// Needs an application of its own, started with the module list as its argument, so it does not
// use the fixture.
TEST(TriangleWindows, OpenFromTheCommandLine)
{
    kit::App app(QStringLiteral("/m 1,2,3,4"));
    QStringList captions;
    // Creation order is asked for explicitly, as stacking order depends on which window was
    // activated last. It has to match kWindows, which is listed by module number.
    for (QMdiSubWindow* sub : app.main().area()->subWindowList(QMdiArea::CreationOrder))
        captions << sub->widget()->windowTitle();
    QStringList expected;
    for (const WindowCase& c : kWindows) expected << c.caption;
    EXPECT_EQ(joined(captions), joined(expected));
}

} // namespace
