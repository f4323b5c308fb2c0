// The heat, Gibbs, concentration, colligative and half-life windows: relabels, verdicts,
// the buttons that open another tool, their results' look and the saved choices.
#include "SolverTestSupport.h"
#include "kit/TextSigns.h"
#include "platform/Colour.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/ConcentrationCalc.h"
#include "tools/solvers/GibbsCalc.h"
#include "tools/solvers/HeatCalc.h"
#include "tools/solvers/NuclearCalc.h"
#include "tools/solvers/SolverWindow.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace soltest;

namespace {

using kit::kDeg;

// Each test starts from cleared settings: app is built first as a member, then SetUp clears the
// store before the test body opens a window or saves a choice of its own. Windows are reached by
// catalogue number, and rows, options and labels by an index counted from 0, so option(9) is
// equation J.
class ChemWindow : public testing::Test {
protected:
    void SetUp() override { kit::clearSettings(); }
    void TearDown() override { clearWindowOverrides(); }
    kit::App app;
    // Joins title and text into the one-string form of kTrapped and kCount, so a single comparison
    // checks both.
    QString lastShown()
    {
        const kit::Message m = app.dialogs().lastMessage();
        return m.title + QStringLiteral(": ") + m.text;
    }
    // Matches on the object name of the widget inside each frame. The frames come in Qt's default
    // creation order, so element 0 is the one opened first.
    QList<QMdiSubWindow*> framesOf(const QString& windowClass)
    {
        QList<QMdiSubWindow*> frames;
        for (QMdiSubWindow* f : app.main().area()->subWindowList())
            if (f->widget()->objectName() == windowClass) frames << f;
        return frames;
    }
};

TEST_F(ChemWindow, HeatUnitRelabelsTheRowsAndEmptiesTheBoxes)
{
    ModuleWindow* w = app.open(44);
    kit::click(w, option(1));
    EXPECT_EQ(kit::text(w, label(0)), "Heat, Q  (J)");
    EXPECT_EQ(kit::tooltip(w, label(9)), " Must be Joules/gram ");
    // 100 * 2260 = 226000. The box shortens it to 2.26E+5 while the tooltip keeps the full number.
    calculate(w, heat::heatTool(), {"B", "M1=100 Hvap=2260", ""});
    EXPECT_EQ(kit::text(w, box(0)), "2.26E+5");
    EXPECT_EQ(kit::tooltip(w, box(0)), "226000");

    // Values typed in joules would be wrong under calorie captions, so the change of unit empties
    // the rows and takes Print away with the result. The equation stays chosen, which its yellow
    // caption shows.
    kit::click(w, "optQ_0");
    EXPECT_EQ(kit::text(w, label(0)), "Heat, Q  (cal)");
    EXPECT_EQ(kit::text(w, label(9)), "Heat of Vaporizaion, H.vap  (cal/g)");
    EXPECT_EQ(kit::tooltip(w, label(9)), " Must be cal/gram ");
    EXPECT_EQ(kit::text(w, box(0)) + kit::text(w, box(1)), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    EXPECT_EQ(kit::foreground(w, option(1)), kYellowText);

    kit::click(w, option(3));
    EXPECT_EQ(kit::text(w, label(6)), "Heat Capacity 2, C2  (cal/g" + kDeg + "C)");
    EXPECT_EQ(kit::tooltip(w, label(6)), " Must be cal/gram" + kDeg + "C ");
    kit::click(w, "optQ_1");
    EXPECT_EQ(kit::text(w, label(6)), "Heat  Capacity 2, C2  (J/g" + kDeg + "C)");
    EXPECT_EQ(kit::text(w, label(3)), "Initial Temperature 1, T1i  (" + kDeg + "C)");
    // Equal masses and capacities meet halfway: (80 + 20) / 2 = 50, written into row 4.
    calculate(w, heat::heatTool(), {"D", "M1=100 C1=1 T1i=80 M2=100 C2=1 T2i=20", ""});
    EXPECT_EQ(kit::text(w, box(4)), "50");
    // A key typed after a result in row 7 empties that red result like any other.
    kit::click(w, "cmdClr_7");
    kit::type(w, box(4), "50");
    // The same mixture solved backwards: row 4 now holds a known 50 and row 7 is empty, so T2i =
    // 50 - (80 - 50) = 20.
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, box(7)), "20");
    kit::type(w, box(5), "1");
    EXPECT_EQ(kit::text(w, box(7)), "");
}

TEST_F(ChemWindow, HeatUnitIsSavedAndADamagedOneReadsAsJoules)
{
    ModuleWindow* w = app.open(44);
    kit::click(w, option(2));
    kit::click(w, "optQ_0");
    // Closing the window is what writes the choices, so it must come before the settings are read.
    // The two values are both "C" for different reasons: calories for QType, the third equation
    // for EType.
    w->frame()->close();
    EXPECT_EQ(rt::GetSetting("Heat", "QType", ""), "C");
    EXPECT_EQ(rt::GetSetting("Heat", "EType", ""), "C");
    w = app.open(44);
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optQ_0")->isChecked());
    EXPECT_EQ(kit::text(w, label(2)), "Heat Capacity, C  (cal/g" + kDeg + "C)");
    w->frame()->close();

    // The window is already closed here; closing it after this line would overwrite the damaged
    // value with a good one. "K" is neither unit, and the next open falls back to joules.
    rt::SaveSetting("Heat", "QType", "K");
    w = app.open(44);
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optQ_1")->isChecked());
    EXPECT_EQ(kit::text(w, label(0)), "Heat, Q  (J)");
    double points = 0;
    // The script must be queued before the click that opens the units box, and it reads the font
    // while that box is up. If txtInfo is not found, points stays 0 and the last check fails
    // instead of crashing.
    app.dialogs().modalScripts.push_back([&points](QWidget* info) {
        if (QWidget* text = info->findChild<QWidget*>("txtInfo")) points = text->font().pointSizeF();
    });
    kit::click(w, "cmdUnits");
    ASSERT_FALSE(app.dialogs().modalTexts.empty());
    EXPECT_TRUE(app.dialogs().modalTexts.back().join("\n").contains(heat::heatUnits().join(QLatin1Char('\n'))));
    EXPECT_EQ(points, 12);
}

TEST_F(ChemWindow, GibbsVerdictStaysUntilTheNextEdit)
{
    ModuleWindow* w = app.open(54);
    // dG = -100 - 2 * -20 = -60. The negative dH gives "Exothermic" and the negative dG gives
    // "Spontaneous".
    calculate(w, gibbs::gibbsTool(), {"A", "dH=-100 T=2 dS=-20", ""});
    EXPECT_EQ(kit::text(w, box(0)), "-60");
    EXPECT_EQ(kit::text(w, "lblSpon"), "Process is Exothermic and Spontaneous");
    EXPECT_EQ(kit::foreground(w, "lblSpon"), kRedText);
    // A key typed into the answer's own box makes it a known value and ends the verdict.
    kit::type(w, box(0), "5");
    EXPECT_EQ(kit::text(w, box(0)), "5");
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    EXPECT_EQ(kit::text(w, "lblSpon"), "");

    // The 5 just typed counts as a known value, so row 0 has to be emptied before Calculate has
    // one unknown again.
    kit::click(w, "cmdClr_0");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblSpon"), "Process is Exothermic and Spontaneous");
    // Row 3 holds dS, an input. Clearing it ends the verdict too, since the verdict no longer
    // follows from what the boxes show.
    kit::click(w, "cmdClr_3");
    EXPECT_EQ(kit::text(w, "lblSpon"), "");
    kit::type(w, box(3), "-20");
    kit::click(w, "cmdClr_0");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblSpon"), "Process is Exothermic and Spontaneous");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "lblSpon"), "");

    // The Faraday constant is 96485.33212 C/mol.
    calculate(w, gibbs::gibbsTool(), {"C", "n=2 E=-0.5", ""});
    EXPECT_EQ(kit::text(w, box(0)), "96485.33212");
    EXPECT_EQ(kit::text(w, "lblSpon"), "Process is NOT Spontaneous");
    kit::click(w, option(3));
    EXPECT_EQ(kit::text(w, "lblSpon"), "");
    // With Q = 1 the logarithm is 0, so the answer equals Eo. It is a potential and not a free
    // energy, so no verdict is written.
    calculate(w, gibbs::gibbsTool(), {"D", "T=298 n=2 Eo=1.1 Q=1", ""});
    EXPECT_EQ(kit::text(w, box(6)), "1.1");
    EXPECT_EQ(kit::text(w, "lblSpon"), "");
    // A failed calculation writes no verdict.
    calculate(w, gibbs::gibbsTool(), {"B", "dG=-10 K=1", ""});
    EXPECT_EQ(lastShown(), kTrapped);
    EXPECT_EQ(kit::text(w, "lblSpon"), "");
}

// A stand-in for the molecular-weight tool, which opens as the catalogue opens any tool.
class StandInTool : public ModuleWindow {
public:
    // windowClass must be in the catalogue, because the number is read straight from the entry
    // found.
    explicit StandInTool(const QString& windowClass)
        : ModuleWindow(findModuleByWindow(windowClass)->number, tagTitleOf(windowClass))
    {
        setObjectName(windowClass);
        setDesignSize(3000, 2000);
    }
};

TEST_F(ChemWindow, MwOpensAMolecularWeightWindowBesideAndKeepsTheValues)
{
    setWindowOverride("frmMW", [] { return new StandInTool("frmMW"); });
    ModuleWindow* w = app.open(59);
    EXPECT_FALSE(kit::visible(w, "cmdMW"));
    kit::click(w, option(9));
    EXPECT_TRUE(kit::visible(w, "cmdMW"));
    EXPECT_EQ(kit::tooltip(w, "cmdMW"), " Open MW form ");
    EXPECT_EQ(visibleRows(w, 5), "0 1 2 3 4");
    kit::type(w, box(1), "49");
    // Two clicks must give two windows: the button opens a new one each time instead of raising
    // the first.
    kit::click(w, "cmdMW");
    kit::click(w, "cmdMW");
    EXPECT_EQ(framesOf("frmMW").size(), 2);
    EXPECT_EQ(kit::text(w, box(1)), "49");
    EXPECT_EQ(qobject_cast<SolverWindow*>(w)->equationType(), "J");

    // Together with option 9 above, the two loops cover equations A to K: D, F, H and J show the
    // button, the other seven hide it.
    for (int i : {0, 1, 2, 4, 6, 8, 10}) {
        kit::click(w, option(i));
        EXPECT_FALSE(kit::visible(w, "cmdMW")) << i;
    }
    for (int i : {3, 5, 7}) {
        kit::click(w, option(i));
        EXPECT_TRUE(kit::visible(w, "cmdMW")) << i;
    }
}

TEST_F(ChemWindow, ConcentrationEquationsCaptionsAndTabOrder)
{
    ModuleWindow* w = app.open(59);
    // 49 / 98 * 2 / 1 = 1.
    calculate(w, concentration::concentrationTool(), {"J", "x1=49 x2=98 x3=1 x4=2", ""});
    EXPECT_EQ(kit::text(w, box(0)), "1");
    EXPECT_EQ(kit::text(w, label(4)), "Equivalents per mole");
    // Equation C has three rows, so rows 3 and 4 disappear and the old answer is emptied with
    // them.
    kit::click(w, option(2));
    EXPECT_EQ(visibleRows(w, 5), "0 1 2");
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_EQ(kit::text(w, label(0)), "Mole Fraction, X");
    EXPECT_EQ(kit::tooltip(w, option(2)), " Must be moles ");
    // Tab from the last box moves to the equations, not to Calculate.
    kit::type(w, box(2), "4{TAB}");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), option(2));
    // Equation K has four rows and two are given, which leaves two unknowns and brings up the
    // count message.
    calculate(w, concentration::concentrationTool(), {"K", "x1=0.5 x3=4", ""});
    EXPECT_EQ(lastShown(), kCount);
}

using rt::contrastRatio;

TEST_F(ChemWindow, DisabledPrintCaptionStaysReadableOnTheGreenButton)
{
    ModuleWindow* w = app.open(59);
    auto* print = kit::find<QPushButton>(w, "cmdPrint");
    // Nothing has been calculated yet, so Print is disabled. An enabled button would make the
    // measurement below meaningless, hence the assertion.
    ASSERT_FALSE(print->isEnabled());
    // As drawn: the caption's strongest pixel against the button's face beside it.
    const QImage image = print->grab().toImage();
    // The face is sampled an eighth of the way in, left of the area scanned for the caption, so
    // the reference is plain background.
    const QColor face = image.pixelColor(image.width() / 8, image.height() / 2);
    // 1 is the ratio of two equal colours, the lowest there is. The scan keeps to the middle half
    // of the button so that its border is not taken for text.
    double strongest = 1;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), face));
    // Greyed as every disabled control is: legible at about 3:1, fainter than enabled text.
    EXPECT_GE(strongest, 3.0);
    EXPECT_LT(strongest, 4.5);
}

TEST_F(ChemWindow, MwOpensTheMolecularWeightTool)
{
    ModuleWindow* w = app.open(59);
    // No override is set in this test, so the click must build the catalogue's own window, number
    // 55.
    kit::click(w, option(9));
    kit::click(w, "cmdMW");
    const QList<QMdiSubWindow*> opened = framesOf("frmMW");
    ASSERT_EQ(opened.size(), 1);
    auto* mw = qobject_cast<ModuleWindow*>(opened[0]->widget());
    ASSERT_TRUE(mw);
    EXPECT_EQ(mw->moduleNumber(), 55);
}

TEST_F(ChemWindow, ConcentrationButtonOfTheColligativeTool)
{
    // Saved before anything opens: the concentration window must come up with its own stored K,
    // not with the equation E chosen in the colligative window.
    rt::SaveSetting("Concentration", "EType", "K");
    ModuleWindow* w = app.open(62);
    EXPECT_FALSE(kit::visible(w, "cmdConc"));
    kit::click(w, option(4));
    EXPECT_TRUE(kit::visible(w, "cmdConc"));
    EXPECT_EQ(kit::tooltip(w, "cmdConc"), " Concentration Form ");
    EXPECT_EQ(kit::text(w, label(5)), "Freezing Pt of Solution, Tf  (" + kDeg + "C)");
    EXPECT_EQ(kit::text(w, label(8)), "FP Depression Constant, Kf");
    kit::type(w, box(4), "0");
    kit::click(w, "cmdConc");
    kit::click(w, "cmdConc");
    const QList<QMdiSubWindow*> opened = framesOf("frmConcentration");
    ASSERT_EQ(opened.size(), 2);
    auto* conc = qobject_cast<SolverWindow*>(opened[0]->widget());
    EXPECT_EQ(conc->equationType(), "K");
    EXPECT_EQ(kit::text(w, box(4)), "0");
    // Tf = 0 - 1 * 2 * 1.86 = -3.72.
    calculate(w, colligative::colligativeTool(), {"E", "To=0 m=1 i=2 K=1.86", ""});
    EXPECT_EQ(kit::text(w, box(5)), "-3.72");
    kit::click(w, option(0));
    EXPECT_FALSE(kit::visible(w, "cmdConc"));
    EXPECT_EQ(visibleRows(w, 9), "0 1 2");
}

TEST_F(ChemWindow, ColligativeResultsKeepTheirDigits)
{
    ModuleWindow* w = app.open(62);
    // 1000 * 1 * 500 = 500000 stays in plain digits, where the heat window shortens 226000 to
    // 2.26E+5.
    calculate(w, colligative::colligativeTool(), {"B", "m=1000 i=1 K=500", ""});
    EXPECT_EQ(kit::text(w, box(3)), "500000");
    // Xa = 0.000001 rounds to 0 at five places. The tooltip still carries the value, and the red
    // colour marks the 0 as a result.
    calculate(w, colligative::colligativeTool(), {"A", "Pa=1E-6 Po=1", ""});
    EXPECT_EQ(kit::text(w, box(1)), "0");
    EXPECT_EQ(kit::tooltip(w, box(1)), "1E-06");
    EXPECT_EQ(kit::foreground(w, box(1)), kRedText);
    // Equation F uses rows 2 and 4 under other captions, while row 0, which it does not solve for,
    // keeps its own.
    kit::click(w, option(5));
    EXPECT_EQ(kit::text(w, label(4)), "Temperature of Solution, T (K)");
    EXPECT_EQ(kit::text(w, label(2)), "Osmotic Pressure, Po  (ATM)");
    EXPECT_EQ(kit::text(w, label(0)), "Vapor Pressure of Solution, Pa");
}

TEST_F(ChemWindow, HalfLifeKeepsTheAnswerAsAKnownValue)
{
    ModuleWindow* w = app.open(57);
    EXPECT_EQ(kit::tooltip(w, label(3)), " Must be compatable with time unit  ");
    // 100 * e^(-0.1 * 10) = 100 / e = 36.78794.
    calculate(w, nuclear::nuclearTool(), {"A", "No=100 k=0.1 t=10", ""});
    EXPECT_EQ(kit::text(w, box(0)), "36.78794");
    EXPECT_EQ(kit::foreground(w, box(0)), kRedText);
    // Unlike the heat window, an edit here keeps the old answer and turns it into a black, known
    // value without a tooltip. Rows Nt, No, k and t are then filled, so the next Calculate finds
    // no unknown.
    kit::type(w, box(4), "5");
    EXPECT_EQ(kit::text(w, box(0)), "36.78794");
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    EXPECT_EQ(kit::tooltip(w, box(0)), "");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), "Error: There must be three known values and one unknown");
    // One known value is enough for equation B, 0.693 / 0.693 = 1, although the message for an
    // empty form speaks of three.
    calculate(w, nuclear::nuclearTool(), {"B", "k=0.693", ""});
    EXPECT_EQ(kit::text(w, box(3)), "1");
    calculate(w, nuclear::nuclearTool(), {"B", "", ""});
    EXPECT_EQ(lastShown(), "Error: There must be three known values and one unknown");
    // Nt equal to No makes the logarithm of their ratio 0, and the half-life would be divided by
    // it.
    calculate(w, nuclear::nuclearTool(), {"C", "Nt=50 No=50 t=10", ""});
    EXPECT_EQ(lastShown(), kTrapped);
}

} // namespace
