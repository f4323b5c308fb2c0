// The gas-law window: the gas constant, the gas list and the ideal pressure beside a real-gas
// answer, the two real-gas messages and the saved choices.
#include "SolverTestSupport.h"
#include "platform/Settings.h"
#include "tools/solvers/GasLaws.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>

using namespace soltest;

namespace {

class GasesWindow : public testing::Test {
protected:
    // Choices are saved between windows, so they are wiped before each test to keep one test from
    // steering the next.
    void SetUp() override { kit::clearSettings(); }
    kit::App app;
    // Null until open() has run. A test that plants stored choices must do so before that call.
    ModuleWindow* w = nullptr;
    void open() { w = app.open(42); }
    void realGas(const QString& gas)
    {
        // Options 0 to 6 select equations A to G, so 5 is the real gas. An empty gas name leaves
        // the list untouched, which the test of the missing choice needs.
        kit::click(w, option(5));
        if (!gas.isEmpty()) kit::choose(w, "cmbGas", gas);
    }
};

TEST_F(GasesWindow, RealGasShowsTheIdealPressureUntilItsAnswerGoes)
{
    open();
    realGas("   Carbon dioxide  (CO2)");
    EXPECT_TRUE(kit::visible(w, "cmbGas"));
    // The expected text is left empty because the answer is read from the box below.
    calculate(w, gases::gasesTool(), {"F", "V1=2 T1=300 n=10", ""});
    EXPECT_EQ(kit::text(w, box(0)), "66.6588");
    EXPECT_EQ(kit::foreground(w, box(0)), kRedText);
    // The ideal value is 10 * R * 300 / 2, nearly twice the real-gas answer of 66.6588.
    EXPECT_EQ(kit::text(w, "lblIdeal"), "If ideal = 123.08619 Atm");
    // A key in another box empties the red pressure, and the ideal pressure beside it goes too.
    kit::type(w, box(1), "3");
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_EQ(kit::text(w, "lblIdeal"), "");

    // V is now 3 and the pressure box is empty again, so pressure is still the single unknown.
    // Only the fixed eleven characters before the number are compared.
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblIdeal").left(11), "If ideal = ");
    kit::click(w, "cmdClr_3");
    EXPECT_EQ(kit::text(w, "lblIdeal"), "");
    // Another equation hides the list and the label.
    kit::click(w, option(4));
    EXPECT_FALSE(kit::visible(w, "cmbGas"));
    EXPECT_FALSE(kit::visible(w, "lblIdeal"));
}

TEST_F(GasesWindow, RealGasMessages)
{
    open();
    // No gas is picked, so the calculation must stop with a message and leave no answer, no ideal
    // pressure and nothing to print.
    realGas({});
    calculate(w, gases::gasesTool(), {"F", "V1=2 T1=300 n=10", ""});
    kit::Message m = app.dialogs().lastMessage();
    EXPECT_EQ(m.text, "You must choose a gas");
    EXPECT_EQ(m.icon(), 0);
    EXPECT_EQ(m.title, rt::appTitle());
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_EQ(kit::text(w, "lblIdeal"), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));

    kit::choose(w, "cmbGas", "   Water  (H2O)");
    // Emptying the boxes removes the earlier volume, so that V becomes the unknown in the next
    // run.
    kit::click(w, "cmdClear");
    calculate(w, gases::gasesTool(), {"F", "P1=5 T1=300 n=10", ""});
    m = app.dialogs().lastMessage();
    EXPECT_EQ(m.title + ": " + m.text, "P Only: Only used to calculate Pressure");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_EQ(kit::text(w, box(0)), "");
    // The cursor lands in the box of the volume, the unknown that this equation does not solve
    // for.
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, box(1)));
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
}

TEST_F(GasesWindow, OtherAsksForTheConstants)
{
    open();
    realGas("   OTHER  ( will ask for a & b )");
    // The answers for a and b are queued before the calculation, which asks for them while it
    // runs. Zeros turn the real-gas formula into the ideal one, so box and label both show
    // 123.08619.
    app.dialogs().inputAnswers = {QString("0"), QString("0")};
    calculate(w, gases::gasesTool(), {"F", "V1=2 T1=300 n=10", ""});
    // Asserted first because the next line reads the first prompt.
    ASSERT_EQ(app.dialogs().inputPrompts.size(), 2u);
    EXPECT_EQ(app.dialogs().inputPrompts[0], "Enter value for a in L^2 Atm / mol^2");
    EXPECT_EQ(kit::text(w, box(0)), "123.08619");
    EXPECT_EQ(kit::text(w, "lblIdeal"), "If ideal = 123.08619 Atm");

    // Cancel is not a number.
    kit::click(w, "cmdClr_0");
    // An empty optional stands for Cancel. One is enough: the calculation gives up after the first
    // prompt, which brings the total from 2 to 3.
    app.dialogs().inputAnswers = {std::nullopt};
    kit::click(w, "cmdCalc");
    kit::expectMessage(app.dialogs(), "Something wrong with data, can't be solved");
    EXPECT_EQ(app.dialogs().inputPrompts.size(), 3u);
    EXPECT_EQ(kit::text(w, box(0)), "");
}

TEST_F(GasesWindow, TheGasConstantRelabelsThePressureAndEmptiesEveryBox)
{
    open();
    kit::click(w, option(4));
    EXPECT_EQ(kit::text(w, label(0)), "Pressure, P (Atm)");
    EXPECT_EQ(kit::tooltip(w, label(0)), " MUST be Atm ");
    calculate(w, gases::gasesTool(), {"E", "V1=22.4 T1=273.15 n=1", ""});
    EXPECT_EQ(kit::text(w, box(0)), "1.00062");
    kit::click(w, "optR_1");
    // The caption written by a switch of the unit has blanks inside the brackets; a window that
    // opens with kPa already stored shows "(kPa)" instead.
    EXPECT_EQ(kit::text(w, label(0)), "Pressure, P ( kPa )");
    EXPECT_EQ(kit::tooltip(w, label(0)), " MUST be kPa ");
    // Joining the two texts checks both boxes at once, the old answer and a typed input. Values
    // entered for one unit must not be solved with the other constant.
    EXPECT_EQ(kit::text(w, box(0)) + kit::text(w, box(1)), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    calculate(w, gases::gasesTool(), {"E", "V1=22.4 T1=273.15 n=1", ""});
    EXPECT_EQ(kit::text(w, box(0)), "101.38831");
    // Boyle's captions do not follow the unit.
    kit::click(w, option(0));
    // In Boyle's law the pressure unit cancels out, so changing R must leave caption and tooltip
    // alone.
    kit::click(w, "optR_0");
    EXPECT_EQ(kit::text(w, label(0)), "Pressure 1, P1");
    EXPECT_EQ(kit::tooltip(w, label(0)), " Can be any Pressure unit ");
}

TEST_F(GasesWindow, CaptionsPerEquation)
{
    open();
    kit::click(w, option(6));
    EXPECT_EQ(visibleRows(w, 7), "0 1 2 3");
    EXPECT_EQ(kit::text(w, label(1)), "Molecular Wt 1,  MW1");
    EXPECT_EQ(kit::tooltip(w, label(1)), " Must be grams/mole ");
    // Graham's law uses the volume and amount rows for the two molecular weights: sqrt(16 / 4) * 1
    // = 2.
    calculate(w, gases::gasesTool(), {"G", "V1=4 T1=1 n=16", ""});
    EXPECT_EQ(kit::text(w, box(0)), "2");
    kit::click(w, option(1));
    EXPECT_EQ(visibleRows(w, 7), "1 2 5 6");
    EXPECT_EQ(kit::text(w, label(2)), "Temperature 1, T1 (K)");
    EXPECT_EQ(kit::tooltip(w, label(6)), " MUST be Kelvin ");
    // The selected equation is shown in yellow and the one just left gets its normal colour back.
    EXPECT_EQ(kit::foreground(w, option(1)), kYellowText);
    EXPECT_EQ(kit::foreground(w, option(0)), kit::bgr(0xC00000));
    // Two empty boxes.
    kit::type(w, box(1), "2");
    kit::click(w, "cmdCalc");
    kit::expectMessage(app.dialogs(), "There must be only one unknown");
}

TEST_F(GasesWindow, ChoicesSurviveTheWindow)
{
    open();
    kit::click(w, "optR_1");
    kit::click(w, option(5));
    kit::choose(w, "cmbGas", "   Water  (H2O)");
    w->frame()->close();
    // The choices are read after the window has closed. The unit is stored as a word, the gas as
    // its position in the list and the equation as its letter, so reordering the gas table would
    // change what a stored number selects.
    EXPECT_EQ(rt::GetSetting("Gases", "RType", ""), "kPa");
    EXPECT_EQ(rt::GetSetting("Gases", "RGas", ""), "40");
    EXPECT_EQ(rt::GetSetting("Gases", "EType", ""), "F");

    // A second window is opened to prove that the choices come from the settings and not from the
    // first window's controls.
    ModuleWindow* g = app.open(42);
    EXPECT_TRUE(kit::find<QRadioButton>(g, "optR_1")->isChecked());
    EXPECT_EQ(kit::text(g, label(0)), "Pressure, P (kPa)");
    EXPECT_EQ(kit::text(g, "cmbGas"), "   Water  (H2O)");
    calculate(g, gases::gasesTool(), {"F", "V1=2 T1=300 n=10", ""});
    // The kPa value shows that the restored unit reaches the calculation and not just the button.
    EXPECT_EQ(kit::text(g, "lblIdeal"), "If ideal = 12471.7083 kPa");
}

TEST_F(GasesWindow, DamagedStoredChoicesReadAsDefaults)
{
    // Stored before the window opens, because it reads its choices then. None of the three can be
    // used: the unit is unknown, 77 lies past the 42 gases and the equations end at G. The window
    // falls back to atm, no gas and equation A.
    rt::SaveSetting("Gases", "RType", "Bar");
    rt::SaveSetting("Gases", "RGas", "77");
    rt::SaveSetting("Gases", "EType", "Q");
    open();
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optR_0")->isChecked());
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbGas")->currentIndex(), -1);
    EXPECT_EQ(kit::foreground(w, option(0)), kYellowText);
    kit::click(w, option(4));
    calculate(w, gases::gasesTool(), {"E", "V1=22.4 T1=273.15 n=1", ""});
    EXPECT_EQ(kit::text(w, box(0)), "1.00062");
}

TEST_F(GasesWindow, UnitsShowsTheConversionsInTwelvePoint)
{
    open();
    // Stays 0 if the text field is not found, so the final check then fails as well.
    double points = 0;
    // The script is queued before the click because the dialog is modal and can be inspected only
    // while it is open.
    app.dialogs().modalScripts.push_back([&points](QWidget* info) {
        if (QWidget* text = info->findChild<QWidget*>("txtInfo")) points = text->font().pointSizeF();
    });
    kit::click(w, "cmdUnits");
    // Asserted because back() on an empty list is undefined.
    ASSERT_FALSE(app.dialogs().modalTexts.empty());
    EXPECT_TRUE(app.dialogs().modalTexts.back().join("\n").contains(gases::gasUnits().join(QLatin1Char('\n'))));
    EXPECT_EQ(points, 12);
}

} // namespace
