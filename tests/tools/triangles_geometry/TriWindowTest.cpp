#include "TriangleTestSupport.h"
#include "shell/Module1.h"
#include "tools/triangles_geometry/TriSolver.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace tritest;

namespace {

const QStringList kTriBoxes = {"txtA", "txtB", "txtC", "txtAA", "txtAB", "txtAC"};

class TriWindow : public testing::Test {
protected:
    kit::App app;
    ModuleWindow* w = app.open(3);

    void expectError(const QString& message)
    {
        kit::expectMessage(app.dialogs(), message, "Error", rt::vbExclamation);
    }
};

TEST_F(TriWindow, DegreeLabelsAndHelpLabel)
{
    for (const char* label : {"Label1", "Label2", "Label3"}) EXPECT_EQ(kit::text(w, label), tri::degreeSign());
    EXPECT_EQ(kit::text(w, "lblEnter"), "Enter Given");
    kit::click(w, "lblEnter");
    ASSERT_EQ(app.dialogs().modalWindows.size(), 1u);
    EXPECT_EQ(app.dialogs().modalWindows[0], "frmMoreInfo");
    EXPECT_EQ(w->moreInfo(), triHelpText());
}

TEST_F(TriWindow, PatternNotAcceptedShowsTheHelpListAndChangesNothing)
{
    calculate(w, {"txtA", "3", "txtB", "4"});
    EXPECT_EQ(app.dialogs().modalWindows.size(), 1u);
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_EQ(texts(w, kTriBoxes), "3|4||||");
    EXPECT_FALSE(kit::visible(w, "lblCalc"));
}

TEST_F(TriWindow, ObtuseAngleFoundByTheArcsine)
{
    calculate(w, {"txtA", "10", "txtC", "1", "txtAB", "30"});
    EXPECT_EQ(texts(w, kTriBoxes), "10|9.148|1|146.87|30|3.13");
    for (const char* box : {"txtB", "txtAA", "txtAC"}) EXPECT_EQ(kit::background(w, box), kComputed);
    for (const char* marker : {"lblPSB", "lblPAA", "lblPAC"}) EXPECT_EQ(kit::background(w, marker), kComputed);
}

TEST_F(TriWindow, RefusalsAndTrappedErrors)
{
    calculate(w, {"txtA", "5", "txtAA", "100", "txtAB", "100"});
    expectError(deg("The two angles must add up to less than 180"));
    EXPECT_EQ(texts(w, kTriBoxes), "5|||100|100|");

    kit::click(w, "cmdReset");
    calculate(w, {"txtAA", "50", "txtAB", "60", "txtAC", "71"});
    expectError(deg("The angles must add up to exactly 180"));

    kit::click(w, "cmdReset");
    calculate(w, {"txtA", "1", "txtB", "1", "txtC", "2"});
    expectError("That combination of values is not possible");

    // A box that does not hold a number (written by code: typing and pasting filter it) gets
    // the window's one refusal, and nothing is written.
    for (const char* bad : {".", "abc", "--5"}) {
        SCOPED_TRACE(bad);
        kit::find<QLineEdit>(w, "txtC")->setText(bad);
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(app.dialogs(), "That combination of values is not possible", rt::vbExclamation);
        EXPECT_EQ(texts(w, kTriBoxes), std::string("1|1|") + bad + "|||");
        EXPECT_EQ(kit::background(w, "txtAA"), kInput);
    }

    // An angle of 180 or more gives no triangle: no negative angles are written.
    kit::click(w, "cmdReset");
    calculate(w, {"txtB", "5", "txtC", "7", "txtAA", "200"});
    expectError("That combination of values is not possible");
    EXPECT_EQ(texts(w, kTriBoxes), "|5|7|200||");
    EXPECT_FALSE(kit::visible(w, "lblCalc"));
}

// Angles and sides typed as decimals are decided as typed, as their whole-number twins are.
TEST_F(TriWindow, DecimalTiesAreDecidedAsTyped)
{
    // 60.1 + 70.7 + 49.2 is exactly 180: the ratio of the sides, c opposite the smallest being 1.
    calculate(w, {"txtAA", "60.1", "txtAB", "70.7", "txtAC", "49.2"});
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_EQ(texts(w, kTriBoxes), "1.145|1.247|1|60.1|70.7|49.2");

    // 120.2 + 59.8 leaves no third angle, as 120 + 60 does.
    for (const char* first : {"120", "120.2"}) {
        SCOPED_TRACE(first);
        kit::click(w, "cmdReset");
        const QString second = QString::number(180 - QString::fromLatin1(first).toDouble());
        calculate(w, {"txtA", "5", "txtAA", first, "txtAB", second});
        expectError(deg("The two angles must add up to less than 180"));
        EXPECT_EQ(texts(w, kTriBoxes), "5|||" + std::string(first) + "|" + second.toStdString() + "|");
    }

    // Sides 0.1, 0.6 and 0.7 lie on one line, as 1, 6 and 7 do.
    for (const QStringList& sides : {QStringList{"1", "6", "7"}, QStringList{"0.1", "0.6", "0.7"}}) {
        SCOPED_TRACE(joined(sides));
        kit::click(w, "cmdReset");
        calculate(w, {"txtA", sides[0], "txtB", sides[1], "txtC", sides[2]});
        expectError("That combination of values is not possible");
        EXPECT_EQ(texts(w, kTriBoxes), joined(sides) + "|||");
    }
}

} // namespace
