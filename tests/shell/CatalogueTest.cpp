// The catalogue of the 67 tools, row by row, and the saved choice of the three variant pairs.
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct ExpectedRow {
    int number;
    const char* menu;
    const char* item;
    const char* control;
    std::vector<const char*> windows;
    const char* toolbar;
    const char* key;
    const char* picture;
    const char* tooltip;
    std::vector<const char*> tags;
};

const std::vector<ExpectedRow> kExpected = {
    {1, "&Triangles", "&Pythagorean", "mnuOpenPyth", {"frmPyth"}, "Toolbar2", "pyt", "pyt", " Pythagorean ",
     {"Mod 1   (0000 0001)   Pythagorean Theorem"}},
    {2, "&Triangles", "&Trigonometry", "mnuOpenTrig", {"frmTrig"}, "Toolbar2", "trg", "trg", " Trigonometry ",
     {"Mod 2   (0000 0010)   Trigonometry of the Right Triangle"}},
    {3, "&Triangles", "&Any Triangle", "mnuOpenAny", {"frmTri"}, "Toolbar2", "any", "any", " Law of Sines/Cosines ",
     {"Mod 3   (0000 0011)   Calculate Sides & Angles For Any Type Triangle"}},
    {4, "&Triangles", "&Similar Triangles", "mnuOpenSim", {"frmSim"}, "Toolbar2", "sim", "sim", " Similar Triangles ",
     {"Mod 4   (0000 0100)   Calculate Sides of Similar Triangles"}},
    {5, "&Triangles", "Trig &Functions", "mnuOpenFncts", {"frmSCT"}, "Toolbar2", "sct", "sct", " Trigonometric Functions ",
     {"Mod 5   (0000 0101)   Trigonometric Functions"}},
    {6, "&Math", "&Polynomial Mult/Div", "mnuMathSynDiv", {"frmSynDiv", "frmPMult"}, "Toolbar2", "SynDiv", "div", " Polynomial Mult/Div  ",
     {"Mod 6   (0000 0110)   Synthetic Division ", "Mod 6 (0000 0110)   Multiplication of Polynomials"}},
    {7, "&Equations", "&Linear Eqns", "mnuOpenLinear", {"frmLinear"}, "Toolbar2", "linear", "eqns", " System of Linear Equations ",
     {"Mod 7   (0000 0111)   Solve a System of Linear Equations"}},
    {8, "&Equations", "&Roots", "mnuOpenRoots", {"frmRoots", "frmCubicEqn"}, "Toolbar2", "quad", "IMG47", " Roots of Quadratic Equation ",
     {"Mod 8   (0000 1000)   Calculate Roots of a Quadratic Equation", "Mod 8   (0000 1000)   Solving Cubic Polynomials  (ax^3 + bx^2 + cx + d = 0)"}},
    {9, "&Equations", "&Factoring", "mnuEqnFactoring", {"frmTriNom", "frmCubic"}, "Toolbar2", "factoring", "trinom", " Factoring Trinomials ",
     {"Mod 9   (0000 1001)   Factoring Binomials (ax^2 + bx), (ax^2 - c), and Trinomials (ax^2 + bx + c)", "Mod 9   (0000 1001)   Factoring Cubic Polynomials  (ax^3 + bx^2 + cx + d)"}},
    {10, "&Math", "&Factoring", "mnuOpenFact", {"frmPrime"}, "Toolbar2", "factor", "prime", " Prime Factors & Factor Pairs ",
     {"Mod 10   (0000 1010)   Prime Factors, Factor Pairs, LCM & GCF of Two Numbers"}},
    {11, "&Math", "&Base Conversion", "mnuOpenBase", {"frmConv"}, "Toolbar1", "conv", "conv", " Base Conversion ",
     {"Mod 11   (0000 1011)   Convert a Number Between Bases"}},
    {12, "&Math", "&Unit Conversion", "mnuMathUnits", {"frmUnits"}, "Toolbar1", "units", "units", " Unit Conversion ",
     {"Mod 12   (0000 1100)   Convert Various Units"}},
    {13, "&Math", "&Roman Numerals", "mnuMathRoman", {"frmRoman"}, "Toolbar2", "roman", "roman", " Roman Numerals ",
     {"Mod 13   (0000 1101)   Convert between Arabic and Roman numerals"}},
    {14, "&Math", "&Logarithms", "mnuMathLogs", {"frmLogs"}, "Toolbar1", "logs", "BICYCLE", " Calculate Logarithms",
     {"Mod 14   (0000 1110)   Calculate logrithms"}},
    {15, "&Math", "Radicals", "mnuMathRad", {"frmRad"}, "Toolbar1", "rad", "IMG50", " Simplify Radicals ",
     {"Mod 15   (0000 1111)   Simplify Radicals for any root"}},
    {16, "&Dates", "Stopwatch", "mnuDateTimer", {"frmTimer"}, "Toolbar2", "timer", "TIMER01", " Stopwatch / Countdown ",
     {"Mod 16   (0001 0000)   Stopwatch / Countdown Timer"}},
    {17, "&Dates", "Cycles", "mnuDateCycles", {"frmCycle"}, "Toolbar2", "cycles", "cal2", " Calculate Cycle Dates ",
     {"Mod 17   (0001 0001)   Calculates Cycle Dates"}},
    {18, "&Dates", "Date Difference", "mnuDateDifference", {"frmDates"}, "Toolbar2", "dates", "IMG49", " Difference Between Two Dates ",
     {"Mod 18   (0001 0010)   Calculates the exact difference between dates (y, m, d)"}},
    {19, "&Fractions", "&Eql Fractions", "mnuOpenFract", {"frmFract"}, "Toolbar2", "fract", "fract", " Equivalent Fractions ",
     {"Mod 19   (0001 0011)   Work With Equivalent Fractions"}},
    {20, "&Fractions", "&Dec > Fract", "mnuOpenDec", {"frmDec"}, "Toolbar2", "dec", "dec", " Decimal to Fraction ",
     {"Mod 20   (0001 0100)   Convert a Decimal to a Fraction"}},
    {21, "&Fractions", "&Fraction Math", "mnuOpenFctMth", {"frmFctMth"}, "Toolbar2", "fctmth", "pie", " Fractional Math ",
     {"Mod 21   (0001 0101)   Arithmatic with Fractions"}},
    {22, "&Math", "Regular &Math", "mnuOpenReg", {"frmRegMth"}, "Toolbar2", "regmth", "fctmth", " Regular Math ",
     {"Mod 22   (0001 0110)   Arithmatic With Whole Numbers and Decimals"}},
    {23, "&Math", "&Complex Numbers", "mnuMathComplex", {"frmComplex"}, "Toolbar1", "complex31", "complex31", " Complex Numbers ",
     {"Mod 23   (0001 0111)   Complex Number Calculations"}},
    {24, "&Fractions", "&Percents", "mnuOpenPercent", {"frmPercent"}, "Toolbar2", "percent", "percent", " Percents ",
     {"Mod 24   (0001 1000)   Solve Percentage Problems"}},
    {25, "&Statistics", "&One Variable", "mnuOpenStats", {"frmStat"}, "Toolbar1", "stats", "stats", " One Variable Statistics ",
     {"Mod 25   (0001 1001)   Statistics of a Single Variable"}},
    {26, "&Statistics", "&Linear Regression", "mnuOpenLr", {"frmStat2v"}, "Toolbar1", "lr", "lr", " Linear Regression ",
     {"Mod 26   (0001 1010)   Linear Regression - Best Fit Line For Set of Points"}},
    {27, "&Statistics", "&Exp/Pwr Regression", "mnuOpenStat3", {"frmStat3"}, "Toolbar1", "stat3", "stat3", " Exp / Pwr / Log Regression ",
     {"Mod 27   (0001 1011)   Exponential (y = a * r^x), Power (y = a * x^n) and Logarithmic (y = b + Log(x) Regressions"}},
    {28, "&Statistics", "&Normal Distribution", "mnuOpenNormal", {"frmNorm"}, "Toolbar1", "norm", "norm", " Normal Distribution ",
     {"Mod 28   (0001 1100)   Calculations with Normal Distribution"}},
    {29, "&Graphing", "&Eqn of St Line", "mnuOpenEsl", {"frmESL"}, "Toolbar1", "esl", "esl", " Equation of a Straight Line ",
     {"Mod 29   (0001 1101)   Determine the Equation of a Straight Line"}},
    {30, "&Graphing", "&Linear Eqn", "mnuOpenGraph", {"frmGraph"}, "Toolbar1", "graph", "IMG55", " Graph Linear Eqn ",
     {"Mod 30   (0001 1110)   Graph of a Straight Line Given the Slope and y-Intercept"}},
    {31, "&Graphing", "&Simultaneous Eqns", "mnuGraphSimultaneous", {"frmGraph2"}, "Toolbar1", "graph2", "graph2", " 2 simultaneous equations ",
     {"Mod 31   (0001 1111)   Graph of 2 Straight Lines and calculate where they cross"}},
    {32, "&Graphing", "&Quadratic eqn", "mnuOpenParabola", {"frmQuad"}, "Toolbar1", "parabola", "IMG56", " Graph Quadratic Eqn ",
     {"Mod 32   (0010 0000)   Graph a Parabolic Function"}},
    {33, "Finan&ce", "Financial Calculations", "mnuFinCalc", {"frmFinance"}, "Toolbar2", "fin", "Finance", " Financial Calculations ",
     {"Mod 33   (0010 0001)   Various Financial Calculations"}},
    {34, "Geometr&y", "Geometric Calculations", "mnuGeoCalc", {"frmGeo"}, "Toolbar1", "geo", "quad", " Geometry ",
     {"Mod 34   (0010 0010)   Calculate Geometric Functions"}},
    {35, "Geometr&y", "Parallel Lines", "mnuGeoParallel", {"frmParallel"}, "Toolbar1", "PLANE", "PLANE", " Parallel Lines / Transversal ",
     {"Mod 35   (0010 0011)   Parallel Lines Cut By A Transversal"}},
    {36, "Ph&ysics", "&Vectors", "mnuMathVectors", {"frmVector"}, "Toolbar1", "rays1", "rays1", " Vector Math ",
     {"Mod 36   (0010 0100)   Calculations with Vectors"}},
    {37, "Ph&ysics", "Waves", "mnuPhysicsWaves", {"frmWaves"}, "Toolbar1", "SUN", "SUN", " EM Wave Calculations ",
     {"Mod 37   (0010 0101)   Electromagnetic Wave Calculations"}},
    {38, "&Probability", "Guess the Number", "mnuProbGuess", {"frmGuess"}, "Toolbar2", "QUESTION", "QUESTION", " Guess the Number ",
     {"Mod 38   (0010 0110)   Guess a random number in fewest tries"}},
    {39, "&Probability", "Cryptography", "mnuProbCrypto", {"frmCrypto"}, "Toolbar2", "crypto", "SECUR08", " Cryptography ",
     {"Mod 39   (0010 0111)   Cryptography"}},
    {40, "&Probability", "nPr, nCr, n!", "mnuProbFact", {"frmProb"}, "Toolbar2", "prob", "IMG54", " Probability ",
     {"Mod 40   (0010 1000)   Calculate nPr and nCr and n!"}},
    {41, "Ph&ysics", "Linear Motion", "mnuPhysicsMotion", {"frmMotion"}, "Toolbar1", "motion", "motion", " Linear Motion ",
     {"Mod 41   (0010 1001)   Equations of Linear Motion"}},
    {42, "Chem&istry", "Gas Laws", "mnuPhysicsGases", {"frmGases"}, "Toolbar1", "gases", "gases", " Gas Laws ",
     {"Mod 42   (0010 1010)   Gas Laws"}},
    {43, "&Math", "Logic", "mnuMathLogic", {"frmLogic"}, "Toolbar1", "Logic", "Logic", " Logic Operations ",
     {"Mod 43   (0010 1011)   Logic Operations Decimal/Binary"}},
    {44, "Chem&istry", "Heat && Calorimetry", "mnuPhysicsHeat", {"frmHeat"}, "Toolbar1", "Heat", "Heat", " Heat && Calorimetry ",
     {"Mod 44   (0010 1100)   Heat and Calorimetry"}},
    {45, "&Probability", "Dice Simulation", "mnuProbDice", {"frmDice"}, "Toolbar2", "dice", "dice4", " Dice Rolling Simulation ",
     {"Mod 45   (0010 1101)   Simulate rolling of 2 dice"}},
    {46, "Ph&ysics", "Conservation of Momentum", "mnuPhysicsMoment", {"frmMoment"}, "Toolbar1", "momentum", "momentum", " Conservation of Momentum ",
     {"Mod 46   (0010 1110)   Conservation of Momentum"}},
    {47, "Ph&ysics", "Motion in Two Directions", "mnuPhysicsTrajectory", {"frmTrajectory"}, "Toolbar1", "trajectory", "trajectory", " Motion in Two Directions ",
     {"Mod 47   (0010 1111)   Motion in Two Dimension - Trajectory"}},
    {48, "Ph&ysics", "Circular Motion", "mnuPhysicsCircular", {"frmCircular"}, "Toolbar1", "circular", "circular", " Circular Motion ",
     {"Mod 48   (0011 0000)   Circular Motion"}},
    {49, "Ph&ysics", "Universal Gravitation/Electricity", "mnuPhysicsGravity", {"frmGravity"}, "Toolbar1", "gravity", "gravity", " Universal Gravitation/Electrical ",
     {"Mod 49   (0011 0001)   Universal Gravitation and Coulombs Law"}},
    {50, "Ph&ysics", "Conservation of Energy", "mnuPhysicsEnergy", {"frmEnergy"}, "Toolbar1", "energy", "energy", " Conservation of Energy ",
     {"Mod 50   (0011 0010)   Conservation of Energy "}},
    {51, "&Math", "Matrix Calculations", "mnuMathMatrix", {"frmMatrix"}, "Toolbar1", "matrixIcon", "matrixIcon", " Matrix Calculations ",
     {"Mod 51   (0011 0011)   Matrix Operations "}},
    {52, "Ph&ysics", "Light, Mirrors, Lenses", "mnuPhysicsLight", {"frmLight"}, "Toolbar1", "light", "light", " Light, Mirrors, Lenses ",
     {"Mod 52   (0011 0100)   Light, Mirrors, Lenses"}},
    {53, "Ph&ysics", "Ohm's Law", "mnuPhysicsOhms", {"frmOhms"}, "Toolbar1", "ohms", "ohms", " Ohm's Law ",
     {"Mod 53   (0011 0101)   Ohm's Law, Power"}},
    {54, "Chem&istry", "Gibbs Free Energy", "mnuPhysicsGibbs", {"frmGibbs"}, "Toolbar1", "gibbs", "gibbs", " Gibbs Free Energy ",
     {"Mod 54   (0011 0110)   Gibbs Free Energy, Nernst Equation"}},
    {55, "Chem&istry", "Molecular Weight", "mnuChemMW", {"frmMW"}, "Toolbar1", "MW", "chem1", " Molecuar Weights ",
     {"Mod 55   (0011 0111)   Calculate Molecuar Weights"}},
    {56, "Chem&istry", "Empirical Formula", "mnuChemEF", {"frmEF"}, "Toolbar1", "EF", "ef", " Empirical / Molecular Formula ",
     {"Mod 56   (0011 1000)   Empirical/Molecular Formula, Combustion Analysis"}},
    {57, "Chem&istry", "Half-Life /  Decay", "mnuChemNuclear", {"frmNuclear"}, "Toolbar1", "nuclear2", "nuclear2", " Half-Life / Decay ",
     {"Mod 57   (0011 1001)   Half-Life / Radioactive Decay"}},
    {58, "Chem&istry", "Periodic Table", "mnuChemPeriod", {"frmPeriod"}, "Toolbar1", "periodic3", "periodic3", " Periodic Table of the Elements ",
     {"Mod 58   (0011 1010)   Periodic Table of the Elements"}},
    {59, "Chem&istry", "Concentrations", "mnuChemConcentration", {"frmConcentration"}, "Toolbar1", "chemistry", "chemistry", " Concentrations ",
     {"Mod 59   (0011 1011)   Chemical Concentrations"}},
    {60, "Ph&ysics", "Pendulum / Springs", "mnuPhysicsSprings", {"frmSpring"}, "Toolbar1", "spring", "spring", " Pendulum / Springs ",
     {"Mod 60   (0011 1100)   Pendulum / Springs "}},
    {61, "Misc", "RGB Colors", "mnuMiscRGB", {"frmRGB"}, "Toolbar2", "RGB", "RGB", " RGB Color Values ",
     {"Mod 61   (0011 1101)   RGB Color Values"}},
    {62, "Chem&istry", "Colligative Properties", "mnuChemColl", {"frmColligative"}, "Toolbar1", "colligative", "solution2", " Colligative Properties of Solutions ",
     {"Mod 62   (0011 1110)   Colligative Properties of Solutions"}},
    {63, "&Equations", "Word Problems", "mnuEqnWord", {"frmWord"}, "Toolbar2", "iconWord-24", "iconWord-24", " Word Problems ",
     {"Mod 63   (0011 1111)   Word Problems"}},
    {64, "&Math", "Multiplication &Practice", "mnuMathMult", {"frmMult"}, "Toolbar2", "mult", "mult", " Multiplication / Division Practice ",
     {"Mod 64   (0100 0000)   Multiplication Table Practice"}},
    {65, "&Math", "Ratio and Proportion", "mnuMathRaP", {"frmRaP"}, "Toolbar2", "rap", "rap", " Ratio and Proportion ",
     {"Mod 65   (0100 0001)   Ratio and Proportion"}},
    {66, "&Graphing", "Polar Eqns", "mnuGraphPolar", {"frmPolar"}, "Toolbar1", "polar", "polar", " Graph Polar Equation ",
     {"Mod 66   (0100 0010)   Graphing Polar Functions"}},
    {67, "&Equations", "Complete the Square", "mnuEqnCTS", {"frmCTSq"}, "Toolbar2", "cts", "cts", " Complete the Square ",
     {"Mod 67   (0100 0011)   Solving Quadratic Equations by Completing the Square"}},
};

QStringList strings(const std::vector<const char*>& list)
{
    QStringList out;
    for (const char* s : list) out << QString::fromUtf8(s);
    return out;
}

} // namespace

TEST(Catalogue, EveryRowAsPublished)
{
    ASSERT_EQ(ModuleTable().size(), kExpected.size());
    for (const ExpectedRow& e : kExpected) {
        SCOPED_TRACE(e.number);
        const ModuleRow* row = findModule(e.number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->number, e.number);
        EXPECT_EQ(row->menu, QString::fromUtf8(e.menu));
        EXPECT_EQ(row->item, QString::fromUtf8(e.item));
        EXPECT_EQ(row->itemControl, QString::fromUtf8(e.control));
        EXPECT_EQ(row->windows, strings(e.windows));
        EXPECT_EQ(row->toolbar, QString::fromUtf8(e.toolbar));
        EXPECT_EQ(row->key, QString::fromUtf8(e.key));
        EXPECT_EQ(row->picture, QString::fromUtf8(e.picture));
        EXPECT_EQ(row->tooltip, QString::fromUtf8(e.tooltip));
        QStringList tags;
        for (const QString& window : row->windows) tags << tagOf(window);
        EXPECT_EQ(tags, strings(e.tags));
    }
}

TEST(Catalogue, LookupsAndButtonCounts)
{
    QSet<QString> keys, controls;
    int onToolbar1 = 0, onToolbar2 = 0;
    for (const ModuleRow& row : ModuleTable()) {
        keys << row.key;
        controls << row.itemControl;
        (row.toolbar == "Toolbar1" ? onToolbar1 : onToolbar2)++;
        EXPECT_EQ(findModuleByKey(row.key), &row);
        for (const QString& window : row.windows) EXPECT_EQ(findModuleByWindow(window), &row);
    }
    EXPECT_EQ(keys.size(), 67);
    EXPECT_EQ(controls.size(), 67);
    EXPECT_EQ(onToolbar1, 38);
    EXPECT_EQ(onToolbar2, 29);
    // Keys are compared exactly.
    EXPECT_EQ(findModuleByKey("logic"), nullptr);
    EXPECT_EQ(findModule(0), nullptr);
    EXPECT_EQ(findModule(68), nullptr);
}

TEST(Catalogue, VariantItemsOpenTheSavedChoice)
{
    struct Case {
        int module;
        const char* section;
        const char* saved; // null: nothing saved
        const char* opens;
    };
    const Case cases[] = {
        {6, "MultDiv", nullptr, "frmSynDiv"},
        {6, "MultDiv", "D", "frmSynDiv"},
        {6, "MultDiv", "M", "frmPMult"},
        {6, "MultDiv", "d", "frmPMult"},  // the comparison is case-sensitive
        {8, "Cubic", nullptr, "frmRoots"},
        {8, "Cubic", "C", "frmCubicEqn"},
        {8, "Cubic", "c", "frmRoots"},
        {8, "Cubic", "Q", "frmRoots"},
        {9, "TriNom", nullptr, "frmTriNom"},
        {9, "TriNom", "C", "frmCubic"},
        {9, "TriNom", "T", "frmTriNom"},
        {9, "TriNom", "", "frmTriNom"},
        {1, "Unused", "C", "frmPyth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.module << " " << (c.saved ? c.saved : "(none)"));
        kit::clearSettings();
        if (c.saved) rt::SaveSetting(c.section, "Type", c.saved);
        EXPECT_EQ(windowClassToOpen(c.module), c.opens);
    }
    kit::clearSettings();
}
