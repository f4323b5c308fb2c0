// The parallel-lines window through the kit: the angles, the colours, the turned drawing and the
// moved columns, the reset on a key, Clear, the messages and the letters' relation boxes.
#include "kit/Kit.h"
#include "platform/Twips.h"
#include "shell/Catalogue.h"
#include "tools/triangles_geometry/frmParallel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Index 0 is angle A and index 7 is angle H; the boxes and their letters, lblAng_0 to lblAng_7,
// share this numbering.
QString angleBox(int i) { return QStringLiteral("txtAng_%1").arg(i); }

// Each test gets a newly opened window 35. It is opened in SetUp and not in an initializer, so
// that a failed ASSERT there keeps the test body from running with a null w.
class ParallelWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cast gives null when the opened window is of another class, and the next line turns
        // that into a clear failure.
        w = qobject_cast<frmParallel*>(app.open(35));
        ASSERT_TRUE(w);
    }
    // Reads all eight boxes in the order A to H, so that one comparison covers the whole answer,
    // including boxes that should be empty.
    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < 8; ++i) out << kit::text(w, angleBox(i));
        return out;
    }
    int leftOf(const QString& name) const { return kit::find(w, name)->x(); }
    // Gives an empty name when nothing has the focus, so a lost focus shows up as a failed
    // comparison and not as a crash.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // The state before any answer: an upright transversal with both guides at x = 3615, the
    // columns in their first places and Calculate enabled. One box and one letter stand in for the
    // columns. Positions are given in twips and converted, because the widgets report pixels.
    void expectHome() const
    {
        const par::Drawing home = par::homeDrawing();
        EXPECT_EQ(w->drawing().transversal.x1, home.transversal.x1);
        EXPECT_EQ(w->drawing().transversal.y2, home.transversal.y2);
        EXPECT_EQ(w->drawing().lowerGuideX, 3615);
        EXPECT_EQ(w->drawing().upperGuideX, 3615);
        EXPECT_EQ(leftOf(angleBox(0)), rt::twipsToPixels(2720));
        EXPECT_EQ(leftOf("lblAng_1"), rt::twipsToPixels(4660));
        EXPECT_TRUE(kit::enabled(w, "cmdCalc"));
    }

    kit::App app;
    frmParallel* w = nullptr;
};

TEST_F(ParallelWindow, OpensEmptyAndPerpendicular)
{
    EXPECT_TRUE(app.main().findChild<QAction*>(findModule(35)->itemControl)->isEnabled());
    EXPECT_EQ(w->windowTitle(), "   Parallel Lines / Transversal");
    // The bracketed digits are 35 in binary: 32 + 2 + 1 gives 0010 0011.
    EXPECT_EQ(w->tag(), "Mod 35   (0010 0011)   Parallel Lines Cut By A Transversal");
    EXPECT_EQ(texts(), QStringList(8, QString()));
    EXPECT_EQ(kit::text(w, "lblAng_7"), "H");
    // These colour numbers hold red in the lowest byte and blue in the highest, so 0xC0 is a dark
    // red and 0xFF0000 is pure blue.
    EXPECT_EQ(kit::foreground(w, "lblAng_3"), kit::bgr(0xC0));
    EXPECT_EQ(kit::tooltip(w, "lblAng_3"), " Click for information ");
    EXPECT_EQ(kit::foreground(w, angleBox(3)), kit::bgr(0xFF0000));
    EXPECT_EQ(kit::background(w, angleBox(3)), kit::bgr(0xC0E0FF));
    expectHome();
}

TEST_F(ParallelWindow, SixtyInCTurnsTheTransversalAndMovesTheColumnsApart)
{
    kit::type(w, angleBox(2), "60");
    kit::click(w, "cmdCalc");
    // C is 60, so its neighbours are 180 - 60 = 120 and the angle opposite is 60. The same four
    // values repeat at the second line.
    EXPECT_EQ(texts(), QStringList({"120", "60", "60", "120", "120", "60", "60", "120"}));
    // The angle that was given turns red and the seven worked out stay blue, so the user can see
    // which one the answer came from.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(kit::foreground(w, angleBox(i)), kit::bgr(i == 2 ? 0xFF : 0xFF0000)) << i;
    // A is 120: the transversal rises from lower left to upper right.
    const par::Segment& t = w->drawing().transversal;
    EXPECT_LT(t.x1, t.x2);
    EXPECT_GT(t.y1, t.y2);
    // At 60 degrees the transversal leans 30 degrees from upright. 780 × tan 30° is about 450.3,
    // which puts the guide near 3164.7; the tolerance of 0.5 allows for rounding to a whole unit.
    EXPECT_NEAR(w->drawing().lowerGuideX, 3615 - 780 * std::tan(M_PI / 6), 0.5);
    EXPECT_EQ(leftOf(angleBox(0)), rt::twipsToPixels(1000));
    EXPECT_EQ(leftOf("lblAng_0"), rt::twipsToPixels(650));
    EXPECT_EQ(leftOf(angleBox(7)), rt::twipsToPixels(5380));
    EXPECT_EQ(leftOf("lblAng_7"), rt::twipsToPixels(6252));
    EXPECT_EQ(kit::find(w, angleBox(7))->y(), rt::twipsToPixels(4430));
    // An answer disables Calculate until a key in a box, Clear or a click on a letter enables it
    // again.
    EXPECT_FALSE(kit::enabled(w, "cmdCalc"));
}

TEST_F(ParallelWindow, EnterCalculatesAndTheGivenTextIsRewritten)
{
    // Enter calculates without the button. The given box is written back as a number, so "045"
    // becomes "45", and B becomes 180 - 45 = 135.
    kit::type(w, angleBox(7), "045{ENTER}");
    EXPECT_EQ(kit::text(w, angleBox(7)), "45");
    EXPECT_EQ(kit::text(w, angleBox(1)), "135");
    EXPECT_EQ(kit::foreground(w, angleBox(7)), kit::bgr(0xFF));
}

TEST_F(ParallelWindow, NinetyLeavesTheDrawingButMovesTheBoxes)
{
    // At 90 degrees there is no lean, so the transversal stays at x = 3615. The columns still move
    // out to the same places as for 60 degrees.
    kit::type(w, angleBox(5), "90");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(texts(), QStringList(8, "90"));
    EXPECT_EQ(w->drawing().transversal.x1, 3615);
    EXPECT_EQ(w->drawing().transversal.x2, 3615);
    EXPECT_EQ(leftOf(angleBox(0)), rt::twipsToPixels(1000));
    EXPECT_FALSE(kit::enabled(w, "cmdCalc"));
}

TEST_F(ParallelWindow, KeyInABoxStartsANewEntryThere)
{
    kit::type(w, angleBox(0), "30");
    kit::click(w, "cmdCalc");
    // Box F holds 180 - 30 = 150 from the answer. The key empties the other seven boxes but keeps
    // this value as the start of the new entry.
    kit::type(w, angleBox(5), "{END}");  // even a key that types nothing
    QStringList expected(8, QString());
    expected[5] = "150";
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(kit::foreground(w, angleBox(0)), kit::bgr(0xFF));  // colours stay
    EXPECT_EQ(kit::foreground(w, angleBox(5)), kit::bgr(0xFF0000));
    expectHome();
}

// Keys that type nothing into the box keep the answer: moving on, a modifier pressed alone, and
// Alt with a button's letter (Print shows what was worked out).
TEST_F(ParallelWindow, KeysThatPassThroughABoxKeepTheAnswer)
{
    kit::type(w, angleBox(0), "30");
    kit::click(w, "cmdCalc");
    const QStringList answer = texts();
    // Makes sure the box about to receive the keys holds part of the answer, so that a reset could
    // not go unnoticed.
    ASSERT_EQ(answer.at(5), "150");
    for (const char* keys : {"{TAB}", "{SHIFT+TAB}", "{SHIFT}{CTRL}{ALT}{ALTGR}", "{ALT+P}"}) {
        kit::type(w, angleBox(5), keys);
        EXPECT_EQ(texts(), answer) << keys;
        EXPECT_FALSE(kit::enabled(w, "cmdCalc")) << keys;
    }
    // The count covers the whole loop: Alt+P prints once and none of the other keys prints.
    EXPECT_EQ(app.dialogs().printedImages.size(), 1u);
}

TEST_F(ParallelWindow, ClearEmptiesEverythingAndTurnsTheTextBlue)
{
    kit::type(w, angleBox(3), "20");
    kit::click(w, "cmdCalc");
    kit::click(w, "cmdClear");
    EXPECT_EQ(texts(), QStringList(8, QString()));
    // D was red as the given angle. Clear puts the blue back, whereas a reset caused by a key
    // leaves the red where it was.
    EXPECT_EQ(kit::foreground(w, angleBox(3)), kit::bgr(0xFF0000));
    EXPECT_EQ(focused(), angleBox(0));
    expectHome();
}

TEST_F(ParallelWindow, OnlyDigitsAndOnePointAreTyped)
{
    // The digits and the first point are kept, which leaves "12.34". Here "+" is simply dropped
    // and the focus stays in the box.
    kit::type(w, angleBox(1), "1+2*.3.4e-");
    EXPECT_EQ(kit::text(w, angleBox(1)), "12.34");
    EXPECT_EQ(focused(), angleBox(1));
}

struct RefusalCase {
    const char* typed;  // into box G; empty: nothing typed
    const char* message;
    int flags;
    const char* title;  // empty: the application's title
    const char* focus;
};

// Each case starts from a cleared window. Both ends of the range are refused, so an angle must lie
// strictly between 0 and 180. A lone point fails in another way, with its own title and icon.
TEST_F(ParallelWindow, RefusalsLeaveTheWindowAsItWas)
{
    const RefusalCase cases[] = {
        {"", "No Angle Entered", 0, "", "txtAng_0"},
        {"180", "Angle must be between 0 and 180", 0, "", "txtAng_6"},
        {"0", "Angle must be between 0 and 180", 0, "", "txtAng_6"},
        {"200", "Angle must be between 0 and 180", 0, "", "txtAng_6"},
        {".", "There is something wrong with your entry", rt::vbCritical, "Error", "txtAng_6"},
    };
    for (const auto& c : cases) {
        kit::click(w, "cmdClear");
        // Tests the first character, so the empty case types nothing and Calculate finds eight
        // empty boxes.
        if (*c.typed) kit::type(w, angleBox(6), c.typed);
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        const kit::Message m = app.dialogs().lastMessage();
        EXPECT_EQ(m.text, c.message) << c.typed;
        EXPECT_EQ(m.flags, c.flags) << c.typed;
        EXPECT_EQ(m.title, *c.title ? QString::fromLatin1(c.title) : rt::appTitle()) << c.typed;
        EXPECT_EQ(focused(), c.focus) << c.typed;
        // The refused text stays for the user to correct, and the empty box B shows that no part
        // of an answer was written.
        EXPECT_EQ(kit::text(w, angleBox(6)), c.typed);
        EXPECT_EQ(kit::text(w, angleBox(1)), "");
        EXPECT_EQ(kit::foreground(w, angleBox(6)), kit::bgr(0xFF0000));
        expectHome();
    }
}

TEST_F(ParallelWindow, LetterShowsItsRelationsAndEnablesCalculateAgain)
{
    kit::type(w, angleBox(0), "30");
    kit::click(w, "cmdCalc");
    // A copy, not a reference, so that the later comparisons are made against the drawing as it
    // was before the letter was clicked.
    const par::Drawing turned = w->drawing();
    kit::click(w, "lblAng_0");
    const kit::Message m = app.dialogs().lastMessage();
    EXPECT_EQ(m.title, "Angle A");
    EXPECT_EQ(m.flags, rt::vbInformation);
    // Compared with the function's own result: this checks that the window shows the right
    // letter's text, not how it is worded.
    EXPECT_EQ(m.text, par::relationText(0));
    EXPECT_TRUE(kit::enabled(w, "cmdCalc"));
    EXPECT_EQ(w->drawing().transversal.x1, turned.transversal.x1);  // no reset
    // From the keyboard: Tab goes from a box on the right to its letter, Enter presses it.
    kit::type(w, "txtAng_1", "{TAB}");
    EXPECT_EQ(focused(), "lblAng_1");
    kit::type(w, "lblAng_1", "{ENTER}");
    EXPECT_EQ(app.dialogs().lastMessage().title, "Angle B");
    EXPECT_EQ(kit::find(w, "lblAng_1")->accessibleName(), "B");
    // Calculate again takes H, the last filled box: same values, H now red.
    kit::click(w, "cmdCalc");
    EXPECT_EQ(texts(), QStringList({"30", "150", "150", "30", "30", "150", "150", "30"}));
    EXPECT_EQ(kit::foreground(w, angleBox(7)), kit::bgr(0xFF));
    // The second calculation starts from H, which equals A at 30 degrees, so the drawing must come
    // out the same within one unit.
    EXPECT_NEAR(w->drawing().transversal.x1, turned.transversal.x1, 1);
    EXPECT_NEAR(w->drawing().transversal.y1, turned.transversal.y1, 1);
}

TEST_F(ParallelWindow, DrawingLooksRight)
{
    // Pictures are saved only when the environment variable is set; the test's result does not
    // depend on them.
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOTS")) w->grab().save("/tmp/parallel_home.png");
    kit::type(w, angleBox(2), "60");
    kit::click(w, "cmdCalc");
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOTS")) w->grab().save("/tmp/parallel_c60.png");
    // Typing here drops the answer for 60 degrees first, so the next calculation works from A = 30
    // alone.
    kit::type(w, angleBox(0), "30");
    kit::click(w, "cmdCalc");
    const QImage image = w->grab().toImage();
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOTS")) image.save("/tmp/parallel_30.png");
    // The transversal's dark blue passes through the centre between the two lines.
    const QPoint centre(rt::twipsToPixels(3615), rt::twipsToPixels(3490));
    // A single pixel is compared exactly. It lies on the transversal even when that is turned, so
    // a missing or misplaced line shows up here.
    EXPECT_EQ(image.pixelColor(centre).rgb(), kit::bgr(0x800000).rgb());
}

} // namespace
