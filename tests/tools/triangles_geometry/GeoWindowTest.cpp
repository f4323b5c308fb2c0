// The shapes window and its formula picture driven as a user drives them.
#include "kit/Keyboard.h"
#include "kit/Kit.h"
#include "kit/TextSigns.h"
#include "shell/Module1.h"
#include "tools/triangles_geometry/frmGeoForms.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using kit::kDeg;

// Builds the object name of an input box. The boxes run from txtIn_0 to txtIn_4, whatever shape is
// chosen; a shape decides how many of them show.
QString inBox(int i) { return QStringLiteral("txtIn_%1").arg(i); }

// GoogleTest builds a new fixture for each test, so every test starts from a newly opened window
// 34 with no shape chosen. app must stay declared before w, because w's initializer calls
// app.open.
class GeoWindow : public testing::Test {
protected:
    kit::App app;
    ModuleWindow* w = app.open(34);

    // Chooses the shape before typing, because choosing one empties the boxes. Values go in from
    // box 0 upwards. A list shorter than the shape needs leaves the later boxes empty, which is
    // how the missing-data cases are made.
    void enter(const char* shape, const QStringList& values)
    {
        kit::choose(w, "lstShape", QString::fromUtf8(shape));
        for (int i = 0; i < values.size(); ++i) kit::type(w, inBox(i), values[i]);
    }
    // Counts how many of the five boxes show, not which ones, so tests that care about a certain
    // box check it by name as well.
    int visibleBoxes()
    {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += kit::visible(w, inBox(i)) ? 1 : 0;
        return n;
    }
    // The state wanted both after an edit and after a refusal: the output is empty and the link to
    // the additional values is hidden, so no old answer stands beside new input.
    void expectNoResult()
    {
        EXPECT_EQ(kit::text(w, "lblOutput"), "");
        EXPECT_FALSE(kit::visible(w, "lblMore"));
    }
};

} // namespace

TEST_F(GeoWindow, OpensWithTheShapeListAndNoBoxes)
{
    EXPECT_EQ(w->windowTitle(), "   Geometry");
    // The bracketed digits are the module number in binary: 34 = 32 + 2 gives 0010 0010. The
    // comparison is exact, so the runs of blanks count too.
    EXPECT_EQ(app.status(), "Mod 34   (0010 0010)   Calculate Geometric Functions");
    auto* list = kit::find<QListWidget>(w, "lstShape");
    // Stops the test on a wrong count, since the next line dereferences item 7 and a shorter list
    // would return null there.
    ASSERT_EQ(list->count(), 15);
    EXPECT_EQ(list->item(7)->text(), "2D - Regular Polygon");
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(visibleBoxes(), 0);
    EXPECT_FALSE(kit::visible(w, "lblData"));
    EXPECT_FALSE(kit::visible(w, "lblMore"));
    EXPECT_EQ(kit::tooltip(w, "cmdCalc"), " Generate results ");
    EXPECT_EQ(kit::tooltip(w, "cmdShoFml"), " Show formulas used in calculations ");
    EXPECT_EQ(kit::tooltip(w, "lblMore"), " Click for additional calculated values  ");

    // Calculate before a shape is chosen writes a bare line break.
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOutput"), "\r\n");
    EXPECT_TRUE(app.dialogs().messages.empty());
}

TEST_F(GeoWindow, ChoosingAShapeShowsItsBoxesAndStartsOver)
{
    // Fills two of the trapezoid's five boxes, so the later check that txtIn_0 is empty proves
    // that changing the shape wipes typed text.
    enter("2D - Trapezoid", {"10", "4"});
    EXPECT_EQ(visibleBoxes(), 5);
    EXPECT_EQ(kit::text(w, "lblIn_1"), "Base 2 (b)");
    EXPECT_EQ(kit::tooltip(w, "lblIn_1"), " Lenght of Top base ");
    EXPECT_TRUE(kit::visible(w, "lblData"));

    kit::choose(w, "lstShape", "2D - Circle");
    EXPECT_EQ(visibleBoxes(), 1);
    EXPECT_TRUE(kit::visible(w, "txtIn_0"));
    EXPECT_EQ(kit::text(w, "txtIn_0"), "");
    EXPECT_EQ(kit::text(w, "lblIn_0"), "Radius (r)");
    // The circle uses one box, so the second label must lose its trapezoid text and tooltip, not
    // just be hidden with them still set.
    EXPECT_EQ(kit::text(w, "lblIn_1"), "");
    EXPECT_EQ(kit::tooltip(w, "lblIn_1"), "");
    EXPECT_EQ(kit::find(w, "txtIn_0")->accessibleName(), "Radius (r)");
    // Choosing this way puts the focus in the first box. Moving through the list with the arrow
    // keys must leave it in the list, as the next test checks.
    EXPECT_TRUE(kit::find(w, "txtIn_0")->hasFocus());
}

// From the window as it opens, by the keyboard alone: Tab reaches the list without choosing a shape,
// Down chooses the first and the arrows go on through the list, choosing as they go, with the
// focus staying there; Tab then leads to the chosen shape's first box.
TEST_F(GeoWindow, TheArrowKeysMoveThroughTheShapesChoosingAsTheyGo)
{
    auto* list = kit::find<QListWidget>(w, "lstShape");
    // Starts on cmdPrint because the list comes next in the tab order, so a single Tab has to
    // reach it. A change to the tab order breaks this test here.
    kit::find(w, "cmdPrint")->setFocus(Qt::TabFocusReason);
    kit::pressKeys("{TAB}");
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(list->currentItem(), nullptr);
    EXPECT_EQ(visibleBoxes(), 0) << "a shape chosen by the focus alone";
    EXPECT_FALSE(kit::visible(w, "lblData"));

    // Each step goes on from the row where the one before it ended: none to 0, to 1, two down to
    // 3, then up to 2. The steps can't be reordered on their own.
    const struct {
        const char* keys;
        int row;
        const char* firstBox;
        int boxes;
    } steps[] = {
        {"{DOWN}", 0, "Radius (r)", 1},
        {"{DOWN}", 1, "Side (s)", 1},
        {"{DOWN}{DOWN}", 3, "Base (B)", 4},
        {"{UP}", 2, "Length (L)", 2},
    };
    for (const auto& step : steps) {
        kit::pressKeys(step.keys);
        EXPECT_TRUE(list->hasFocus()) << step.keys << " left the list for "
                                      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
        EXPECT_EQ(list->currentRow(), step.row);
        // The current item and the selected item are separate states in a Qt list. Both are
        // checked, and the null test comes first so that a missing current item fails instead of
        // crashing.
        EXPECT_TRUE(list->currentItem() && list->currentItem()->isSelected()) << "the chosen shape is not highlighted";
        EXPECT_EQ(kit::text(w, "lblIn_0"), step.firstBox);
        EXPECT_EQ(visibleBoxes(), step.boxes);
    }
    kit::pressKeys("{TAB}");
    EXPECT_TRUE(kit::find(w, inBox(0))->hasFocus());
    // The Tab inside the keys moves from box 0 to box 1, giving 4 and 3 for the shape on row 2:
    // perimeter 2 × (4 + 3) = 14 and area 4 × 3 = 12.
    kit::pressKeys("4{TAB}3");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOutput"), "\r\nPerimeter = 14 units\r\nArea = 12 sq units");
}

TEST_F(GeoWindow, CalculateWritesResultsAndMoreInfo)
{
    // In the cone case the side is √(3² + 4²) = 5, the lateral area π × 3 × 5 = 47.124, and adding
    // the base, π × 9 = 28.274, gives 75.398. The hexagon has 6 × 3 / 2 = 9 diagonals. "1e1" shows
    // that an exponent is accepted and read as 10.
    const struct {
        const char* shape;
        QStringList values;
        const char* output;
        const char* more;
    } cases[] = {
        {"2D - Rectangle", {"4", "3"}, "\r\nPerimeter = 14 units\r\nArea = 12 sq units",
         "2 Diagonals = 5 units each\n\nDiagonal Angles = 36.9@ and 53.1@"},
        {"3D - Cone", {"3", "4"}, "\r\nTotal Surface Area = 75.398 sq units\r\nVolume = 37.699 cubic units",
         "Side = 5 units\n\nLateral Surface Area = 47.124 sq units\n\nApex angle = 73.7@\n\nBase angle = 53.1@"},
        {"2D - Regular Polygon", {"6", "1"}, "\r\nPerimeter = 6 units\r\nArea = 2.598 sq units",
         "Interior angle = 120@\n\nCentral angle = 60@\n\nApothem = 0.866 units\n\nRadius = 1 units\n\nNumber of diagonals = 9"},
        {"2D - Circle", {"1e1"}, "\r\nCircumference = 62.832 units\r\nArea = 314.159 sq units", "Diameter = 20 units"},
    };
    for (const auto& c : cases) {
        enter(c.shape, c.values);
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblOutput"), c.output) << c.shape;
        // Stops if the link is hidden, because the steps below depend on clicking it to open the
        // information box.
        ASSERT_TRUE(kit::visible(w, "lblMore")) << c.shape;
        QString shown;
        // Queued before the click, because the box is modal and its text has to be read while it
        // is open. The script copies the text into shown, which outlives the box.
        app.dialogs().modalScripts.push_back([&](QWidget* info) { shown = kit::text(info, "txtInfo"); });
        kit::click(w, "lblMore");
        // The expected texts use bare line feeds and "@" for the degree sign, so carriage returns
        // are taken out of the shown text and the sign is put into the expected one.
        EXPECT_EQ(shown.remove(u'\r'), QString::fromUtf8(c.more).replace(u'@', kDeg)) << c.shape;
    }

    // An edit clears the results.
    kit::type(w, inBox(0), "1");
    expectNoResult();
    EXPECT_TRUE(w->moreInfo().isEmpty());
}

TEST_F(GeoWindow, RefusedInputsShowTheirMessages)
{
    // Two kinds of refusal are mixed here. Those titled "Error" carry flags 48 and name the box to
    // correct, while those under the application's title carry flags 0 and show an error
    // description. "2.9" sides must not be rounded up to 3, and squaring 1e200 would give 1e400,
    // beyond the range of a double.
    const struct {
        const char* shape;
        QStringList values;
        const char* message;
        int flags;
        QString title;
        int focus;  // -1: the focus is not checked
    } cases[] = {
        {"2D - Rectangle", {"4"}, "Missing Data", 48, "Error", 1},
        {"2D - Rectangle", {"", "3"}, "Missing Data", 48, "Error", 0},
        {"2D - Circle", {"1/2"}, "Type mismatch", 0, rt::appTitle(), -1},
        {"2D - Circle", {"-"}, "Type mismatch", 0, rt::appTitle(), -1},
        {"2D - Circle", {"-1"}, "Every value must be greater than 0", 48, "Error", 0},
        {"3D - Cone", {"3", "0"}, "Every value must be greater than 0", 48, "Error", 1},
        {"2D - Regular Polygon", {"2.9", "1"}, "Number of sides must be a whole number, 3 or more", 48, "Error", 0},
        {"2D - Regular Polygon", {"4.5", "1"}, "Number of sides must be a whole number, 3 or more", 48, "Error", 0},
        {"2D - Triangle", {"6", "6", "5", "5"}, "Invalid procedure call or argument", 0, rt::appTitle(), -1},
        {"3D - Sphere", {"1e200"}, "Overflow", 0, rt::appTitle(), -1},
    };
    for (const auto& c : cases) {
        enter(c.shape, c.values);
        // Cleared after the typing and just before the click, so the count of one below belongs to
        // this calculation alone.
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        ASSERT_EQ(app.dialogs().messages.size(), 1u) << c.message;
        const auto m = app.dialogs().lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.flags, c.flags) << c.message;
        EXPECT_EQ(m.title, c.title) << c.message;
        if (c.focus >= 0) {
            EXPECT_TRUE(kit::find(w, inBox(c.focus))->hasFocus()) << c.message;
        }
        expectNoResult();
    }
}

TEST_F(GeoWindow, KeysInTheBoxes)
{
    kit::choose(w, "lstShape", "2D - Rectangle");
    // Traced key by key: 4 is kept, "a" and "*" are dropped, the point and 5 are kept, the second
    // point is dropped, and "+" moves to the next box without being written. That leaves 4.5.
    kit::type(w, inBox(0), "4a*.5.+");
    EXPECT_EQ(kit::text(w, inBox(0)), "4.5");
    EXPECT_TRUE(kit::find(w, inBox(1))->hasFocus());
    // The slash, "e" and minus are all let in, although "1/2" is refused later when Calculate
    // converts it. From the shape's last box "+" leads to the Calculate button.
    kit::type(w, inBox(1), "1/2e-+");
    EXPECT_EQ(kit::text(w, inBox(1)), "1/2e-");
    EXPECT_TRUE(kit::find(w, "cmdCalc")->hasFocus());
}

TEST_F(GeoWindow, FormulasOpenTheFormulaPicture)
{
    QString name, title;
    QSize picture;
    // Runs while the modal form is open and copies out what is checked after the click returns.
    // Without an Image1 label, picture keeps its default invalid size and the size check fails.
    app.dialogs().modalScripts.push_back([&](QWidget* forms) {
        name = forms->objectName();
        title = forms->windowTitle();
        if (auto* image = kit::find<QLabel>(forms, "Image1")) picture = image->pixmap().size();
    });
    kit::click(w, "cmdShoFml");
    EXPECT_EQ(name, "frmGeoForms");
    EXPECT_EQ(title, "   Formulas");
    EXPECT_EQ(picture, QSize(612, 375));

    const QStringList lines = frmGeoForms::formulaLines();
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], QString::fromUtf8("Circle: Circumference = 2πr, Area = πr²"));
    EXPECT_EQ(lines[13], QString::fromUtf8("Truncated Cone: Surface Area = π(r(r + s) + R(R + s)), Volume = ⅓π·h(R² + Rr + r²)"));
    // Something is drawn on every row of the transparent picture.
    const QImage image = frmGeoForms::picture();
    // The picture is 375 pixels high, so each of the 15 lines has a band of 25. Counting the
    // pixels that are not fully transparent shows whether a band has been drawn on.
    for (int row = 0; row < 15; ++row) {
        int inked = 0;
        for (int y = row * 25; y < row * 25 + 25; ++y)
            for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
        // The threshold of 200 keeps a few stray pixels from passing for a line of text.
        EXPECT_GT(inked, 200) << row;
    }
    // An opaque background would satisfy every count above, so one corner has to be fully
    // transparent.
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
}
