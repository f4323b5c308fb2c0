/*
 * Answers which modules the program has, which window classes belong to each and how a window of a
 * class is made. Fixed tables hold the modules, the tool menus and the modules with a choice of
 * two windows; two maps, filled while the program runs, tie class names to factories. Opening a
 * module takes two steps: windowClassToOpen turns its number into a class name, and createWindow
 * turns that name into a window through factoryOf. A factory therefore has to be registered before
 * its window is asked for, or createWindow gives null.
 */
#include "shell/Catalogue.h"

#include "platform/Settings.h"
#include "shell/ModuleWindow.h"

#include <map>

namespace {

// A row's place is its number less one, and findModule indexes by that, so a new module goes at
// the end with the next number and no row may be removed or moved. The window classes and the
// titles at the end of a row run in parallel: the second title belongs to the second class. A
// class name stands in one row only, as findModuleByWindow stops at the first match. The second
// column repeats the caption of the tool menu that lists the module, so moving a module to another
// menu means changing both tables.
const std::vector<ModuleRow> kRows = {
    {1, "&Triangles", "&Pythagorean", "mnuOpenPyth", {"frmPyth"}, "Toolbar2", "pyt", "pyt", " Pythagorean ", {"Pythagorean Theorem"}},
    {2, "&Triangles", "&Trigonometry", "mnuOpenTrig", {"frmTrig"}, "Toolbar2", "trg", "trg", " Trigonometry ", {"Trigonometry of the Right Triangle"}},
    {3, "&Triangles", "&Any Triangle", "mnuOpenAny", {"frmTri"}, "Toolbar2", "any", "any", " Law of Sines/Cosines ", {"Calculate Sides & Angles For Any Type Triangle"}},
    {4, "&Triangles", "&Similar Triangles", "mnuOpenSim", {"frmSim"}, "Toolbar2", "sim", "sim", " Similar Triangles ", {"Calculate Sides of Similar Triangles"}},
    {5, "&Triangles", "Trig &Functions", "mnuOpenFncts", {"frmSCT"}, "Toolbar2", "sct", "sct", " Trigonometric Functions ", {"Trigonometric Functions"}},
    {6, "&Math", "&Polynomial Mult/Div", "mnuMathSynDiv", {"frmSynDiv", "frmPMult"}, "Toolbar2", "SynDiv", "div", " Polynomial Mult/Div  ", {"Synthetic Division ", "Multiplication of Polynomials"}},
    {7, "&Equations", "&Linear Eqns", "mnuOpenLinear", {"frmLinear"}, "Toolbar2", "linear", "eqns", " System of Linear Equations ", {"Solve a System of Linear Equations"}},
    {8, "&Equations", "&Roots", "mnuOpenRoots", {"frmRoots", "frmCubicEqn"}, "Toolbar2", "quad", "IMG47", " Roots of Quadratic Equation ", {"Calculate Roots of a Quadratic Equation", "Solving Cubic Polynomials  (ax^3 + bx^2 + cx + d = 0)"}},
    {9, "&Equations", "&Factoring", "mnuEqnFactoring", {"frmTriNom", "frmCubic"}, "Toolbar2", "factoring", "trinom", " Factoring Trinomials ", {"Factoring Binomials (ax^2 + bx), (ax^2 - c), and Trinomials (ax^2 + bx + c)", "Factoring Cubic Polynomials  (ax^3 + bx^2 + cx + d)"}},
    {10, "&Math", "&Factoring", "mnuOpenFact", {"frmPrime"}, "Toolbar2", "factor", "prime", " Prime Factors & Factor Pairs ", {"Prime Factors, Factor Pairs, LCM & GCF of Two Numbers"}},
    {11, "&Math", "&Base Conversion", "mnuOpenBase", {"frmConv"}, "Toolbar1", "conv", "conv", " Base Conversion ", {"Convert a Number Between Bases"}},
    {12, "&Math", "&Unit Conversion", "mnuMathUnits", {"frmUnits"}, "Toolbar1", "units", "units", " Unit Conversion ", {"Convert Various Units"}},
    {13, "&Math", "&Roman Numerals", "mnuMathRoman", {"frmRoman"}, "Toolbar2", "roman", "roman", " Roman Numerals ", {"Convert between Arabic and Roman numerals"}},
    {14, "&Math", "&Logarithms", "mnuMathLogs", {"frmLogs"}, "Toolbar1", "logs", "BICYCLE", " Calculate Logarithms", {"Calculate logrithms"}},
    {15, "&Math", "Radicals", "mnuMathRad", {"frmRad"}, "Toolbar1", "rad", "IMG50", " Simplify Radicals ", {"Simplify Radicals for any root"}},
    {16, "&Dates", "Stopwatch", "mnuDateTimer", {"frmTimer"}, "Toolbar2", "timer", "TIMER01", " Stopwatch / Countdown ", {"Stopwatch / Countdown Timer"}},
    {17, "&Dates", "Cycles", "mnuDateCycles", {"frmCycle"}, "Toolbar2", "cycles", "cal2", " Calculate Cycle Dates ", {"Calculates Cycle Dates"}},
    {18, "&Dates", "Date Difference", "mnuDateDifference", {"frmDates"}, "Toolbar2", "dates", "IMG49", " Difference Between Two Dates ", {"Calculates the exact difference between dates (y, m, d)"}},
    {19, "&Fractions", "&Eql Fractions", "mnuOpenFract", {"frmFract"}, "Toolbar2", "fract", "fract", " Equivalent Fractions ", {"Work With Equivalent Fractions"}},
    {20, "&Fractions", "&Dec > Fract", "mnuOpenDec", {"frmDec"}, "Toolbar2", "dec", "dec", " Decimal to Fraction ", {"Convert a Decimal to a Fraction"}},
    {21, "&Fractions", "&Fraction Math", "mnuOpenFctMth", {"frmFctMth"}, "Toolbar2", "fctmth", "pie", " Fractional Math ", {"Arithmatic with Fractions"}},
    {22, "&Math", "Regular &Math", "mnuOpenReg", {"frmRegMth"}, "Toolbar2", "regmth", "fctmth", " Regular Math ", {"Arithmatic With Whole Numbers and Decimals"}},
    {23, "&Math", "&Complex Numbers", "mnuMathComplex", {"frmComplex"}, "Toolbar1", "complex31", "complex31", " Complex Numbers ", {"Complex Number Calculations"}},
    {24, "&Fractions", "&Percents", "mnuOpenPercent", {"frmPercent"}, "Toolbar2", "percent", "percent", " Percents ", {"Solve Percentage Problems"}},
    {25, "&Statistics", "&One Variable", "mnuOpenStats", {"frmStat"}, "Toolbar1", "stats", "stats", " One Variable Statistics ", {"Statistics of a Single Variable"}},
    {26, "&Statistics", "&Linear Regression", "mnuOpenLr", {"frmStat2v"}, "Toolbar1", "lr", "lr", " Linear Regression ", {"Linear Regression - Best Fit Line For Set of Points"}},
    {27, "&Statistics", "&Exp/Pwr Regression", "mnuOpenStat3", {"frmStat3"}, "Toolbar1", "stat3", "stat3", " Exp / Pwr / Log Regression ", {"Exponential (y = a * r^x), Power (y = a * x^n) and Logarithmic (y = b + Log(x) Regressions"}},
    {28, "&Statistics", "&Normal Distribution", "mnuOpenNormal", {"frmNorm"}, "Toolbar1", "norm", "norm", " Normal Distribution ", {"Calculations with Normal Distribution"}},
    {29, "&Graphing", "&Eqn of St Line", "mnuOpenEsl", {"frmESL"}, "Toolbar1", "esl", "esl", " Equation of a Straight Line ", {"Determine the Equation of a Straight Line"}},
    {30, "&Graphing", "&Linear Eqn", "mnuOpenGraph", {"frmGraph"}, "Toolbar1", "graph", "IMG55", " Graph Linear Eqn ", {"Graph of a Straight Line Given the Slope and y-Intercept"}},
    {31, "&Graphing", "&Simultaneous Eqns", "mnuGraphSimultaneous", {"frmGraph2"}, "Toolbar1", "graph2", "graph2", " 2 simultaneous equations ", {"Graph of 2 Straight Lines and calculate where they cross"}},
    {32, "&Graphing", "&Quadratic eqn", "mnuOpenParabola", {"frmQuad"}, "Toolbar1", "parabola", "IMG56", " Graph Quadratic Eqn ", {"Graph a Parabolic Function"}},
    {33, "Finan&ce", "Financial Calculations", "mnuFinCalc", {"frmFinance"}, "Toolbar2", "fin", "Finance", " Financial Calculations ", {"Various Financial Calculations"}},
    {34, "Geometr&y", "Geometric Calculations", "mnuGeoCalc", {"frmGeo"}, "Toolbar1", "geo", "quad", " Geometry ", {"Calculate Geometric Functions"}},
    {35, "Geometr&y", "Parallel Lines", "mnuGeoParallel", {"frmParallel"}, "Toolbar1", "PLANE", "PLANE", " Parallel Lines / Transversal ", {"Parallel Lines Cut By A Transversal"}},
    {36, "Ph&ysics", "&Vectors", "mnuMathVectors", {"frmVector"}, "Toolbar1", "rays1", "rays1", " Vector Math ", {"Calculations with Vectors"}},
    {37, "Ph&ysics", "Waves", "mnuPhysicsWaves", {"frmWaves"}, "Toolbar1", "SUN", "SUN", " EM Wave Calculations ", {"Electromagnetic Wave Calculations"}},
    {38, "&Probability", "Guess the Number", "mnuProbGuess", {"frmGuess"}, "Toolbar2", "QUESTION", "QUESTION", " Guess the Number ", {"Guess a random number in fewest tries"}},
    {39, "&Probability", "Cryptography", "mnuProbCrypto", {"frmCrypto"}, "Toolbar2", "crypto", "SECUR08", " Cryptography ", {"Cryptography"}},
    {40, "&Probability", "nPr, nCr, n!", "mnuProbFact", {"frmProb"}, "Toolbar2", "prob", "IMG54", " Probability ", {"Calculate nPr and nCr and n!"}},
    {41, "Ph&ysics", "Linear Motion", "mnuPhysicsMotion", {"frmMotion"}, "Toolbar1", "motion", "motion", " Linear Motion ", {"Equations of Linear Motion"}},
    {42, "Chem&istry", "Gas Laws", "mnuPhysicsGases", {"frmGases"}, "Toolbar1", "gases", "gases", " Gas Laws ", {"Gas Laws"}},
    {43, "&Math", "Logic", "mnuMathLogic", {"frmLogic"}, "Toolbar1", "Logic", "Logic", " Logic Operations ", {"Logic Operations Decimal/Binary"}},
    {44, "Chem&istry", "Heat && Calorimetry", "mnuPhysicsHeat", {"frmHeat"}, "Toolbar1", "Heat", "Heat", " Heat && Calorimetry ", {"Heat and Calorimetry"}},
    {45, "&Probability", "Dice Simulation", "mnuProbDice", {"frmDice"}, "Toolbar2", "dice", "dice4", " Dice Rolling Simulation ", {"Simulate rolling of 2 dice"}},
    {46, "Ph&ysics", "Conservation of Momentum", "mnuPhysicsMoment", {"frmMoment"}, "Toolbar1", "momentum", "momentum", " Conservation of Momentum ", {"Conservation of Momentum"}},
    {47, "Ph&ysics", "Motion in Two Directions", "mnuPhysicsTrajectory", {"frmTrajectory"}, "Toolbar1", "trajectory", "trajectory", " Motion in Two Directions ", {"Motion in Two Dimension - Trajectory"}},
    {48, "Ph&ysics", "Circular Motion", "mnuPhysicsCircular", {"frmCircular"}, "Toolbar1", "circular", "circular", " Circular Motion ", {"Circular Motion"}},
    {49, "Ph&ysics", "Universal Gravitation/Electricity", "mnuPhysicsGravity", {"frmGravity"}, "Toolbar1", "gravity", "gravity", " Universal Gravitation/Electrical ", {"Universal Gravitation and Coulombs Law"}},
    {50, "Ph&ysics", "Conservation of Energy", "mnuPhysicsEnergy", {"frmEnergy"}, "Toolbar1", "energy", "energy", " Conservation of Energy ", {"Conservation of Energy "}},
    {51, "&Math", "Matrix Calculations", "mnuMathMatrix", {"frmMatrix"}, "Toolbar1", "matrixIcon", "matrixIcon", " Matrix Calculations ", {"Matrix Operations "}},
    {52, "Ph&ysics", "Light, Mirrors, Lenses", "mnuPhysicsLight", {"frmLight"}, "Toolbar1", "light", "light", " Light, Mirrors, Lenses ", {"Light, Mirrors, Lenses"}},
    {53, "Ph&ysics", "Ohm's Law", "mnuPhysicsOhms", {"frmOhms"}, "Toolbar1", "ohms", "ohms", " Ohm's Law ", {"Ohm's Law, Power"}},
    {54, "Chem&istry", "Gibbs Free Energy", "mnuPhysicsGibbs", {"frmGibbs"}, "Toolbar1", "gibbs", "gibbs", " Gibbs Free Energy ", {"Gibbs Free Energy, Nernst Equation"}},
    {55, "Chem&istry", "Molecular Weight", "mnuChemMW", {"frmMW"}, "Toolbar1", "MW", "chem1", " Molecuar Weights ", {"Calculate Molecuar Weights"}},
    {56, "Chem&istry", "Empirical Formula", "mnuChemEF", {"frmEF"}, "Toolbar1", "EF", "ef", " Empirical / Molecular Formula ", {"Empirical/Molecular Formula, Combustion Analysis"}},
    {57, "Chem&istry", "Half-Life /  Decay", "mnuChemNuclear", {"frmNuclear"}, "Toolbar1", "nuclear2", "nuclear2", " Half-Life / Decay ", {"Half-Life / Radioactive Decay"}},
    {58, "Chem&istry", "Periodic Table", "mnuChemPeriod", {"frmPeriod"}, "Toolbar1", "periodic3", "periodic3", " Periodic Table of the Elements ", {"Periodic Table of the Elements"}},
    {59, "Chem&istry", "Concentrations", "mnuChemConcentration", {"frmConcentration"}, "Toolbar1", "chemistry", "chemistry", " Concentrations ", {"Chemical Concentrations"}},
    {60, "Ph&ysics", "Pendulum / Springs", "mnuPhysicsSprings", {"frmSpring"}, "Toolbar1", "spring", "spring", " Pendulum / Springs ", {"Pendulum / Springs "}},
    {61, "Misc", "RGB Colors", "mnuMiscRGB", {"frmRGB"}, "Toolbar2", "RGB", "RGB", " RGB Color Values ", {"RGB Color Values"}},
    {62, "Chem&istry", "Colligative Properties", "mnuChemColl", {"frmColligative"}, "Toolbar1", "colligative", "solution2", " Colligative Properties of Solutions ", {"Colligative Properties of Solutions"}},
    {63, "&Equations", "Word Problems", "mnuEqnWord", {"frmWord"}, "Toolbar2", "iconWord-24", "iconWord-24", " Word Problems ", {"Word Problems"}},
    {64, "&Math", "Multiplication &Practice", "mnuMathMult", {"frmMult"}, "Toolbar2", "mult", "mult", " Multiplication / Division Practice ", {"Multiplication Table Practice"}},
    {65, "&Math", "Ratio and Proportion", "mnuMathRaP", {"frmRaP"}, "Toolbar2", "rap", "rap", " Ratio and Proportion ", {"Ratio and Proportion"}},
    {66, "&Graphing", "Polar Eqns", "mnuGraphPolar", {"frmPolar"}, "Toolbar1", "polar", "polar", " Graph Polar Equation ", {"Graphing Polar Functions"}},
    {67, "&Equations", "Complete the Square", "mnuEqnCTS", {"frmCTSq"}, "Toolbar2", "cts", "cts", " Complete the Square ", {"Solving Quadratic Equations by Completing the Square"}},
};

// Module numbers of each tool menu, top to bottom; the captions come from the catalogue.
const std::vector<ToolMenu> kToolMenus = {
    {"mnuMath", "&Math", {22, 64, 23, 10, 12, 11, 13, 14, 15, 6, 43, 51, 65}},
    {"mnuTriangles", "&Triangles", {1, 2, 5, 0, 3, 4}},
    {"mnuEqns", "&Equations", {7, 8, 9, 67, 63}},
    {"mnuFract", "&Fractions", {19, 20, 0, 21, 0, 24}},
    {"mnuStat", "&Statistics", {25, 26, 27, 28}},
    {"mnuGraphing", "&Graphing", {29, 30, 31, 32, 66}},
    {"mnuFin", "Finan&ce", {33}},
    {"mnuGeo", "Geometr&y", {34, 35}},
    {"mnuProb", "&Probability", {40, 39, 45, 38}},
    {"mnuDateS", "&Dates", {17, 18, 16}},
    {"mnuChem", "Chem&istry", {58, 55, 56, 59, 62, 42, 44, 54, 57}},
    {"mnuPhysics", "Ph&ysics", {36, 37, 41, 46, 60, 47, 48, 49, 53, 50, 52}},
    {"mnuMisc", "Misc", {61}},
};

// The modules that have two windows, with the setting that picks between them. Their numbers are
// those of the rows above with two classes, and both classes here must be spelt as there, or the
// tag lookups find nothing. In the row for 6 the two letters are equal, so the default itself
// picks the matching window; in the rows for 8 and 9 they differ, so the default picks the other
// one. A new two-window module needs a row here, or windowClassToOpen gives only its first window.
const std::vector<VariantChoice> kVariants = {
    {6, "MultDiv", "D", "D", "frmSynDiv", "frmPMult"},
    {8, "Cubic", "Q", "C", "frmCubicEqn", "frmRoots"},
    {9, "TriNom", "T", "C", "frmCubic", "frmTriNom"},
};

// The map is made on the first call, so registerWindow also works from the initialisers of static
// objects in other source files, whose order against this one is not fixed. The tables above are
// ordinary static objects without that guarantee, so look modules up only once main has started.
std::map<QString, WindowFactory>& factories()
{
    static std::map<QString, WindowFactory> map;
    return map;
}

// Kept apart from the registered factories, so that clearing the overrides brings those back
// without registering them again.
std::map<QString, WindowFactory>& overrides()
{
    static std::map<QString, WindowFactory> map;
    return map;
}

// The factory in force for a class: a test's stand-in first, then the registered one.
const WindowFactory* factoryOf(const QString& windowClass)
{
    auto over = overrides().find(windowClass);
    // An override counts even when it is empty: it hides the registered factory and makes the
    // class look unbuilt, which is how a missing window can be imitated. Falling through to the
    // registered factory here would undo that.
    if (over != overrides().end()) return over->second ? &over->second : nullptr;
    auto it = factories().find(windowClass);
    // The pointer leads into the map entry. Adding other classes leaves it valid, but clearing the
    // overrides ends one that came from there, so callers use it at once and do not keep it.
    return it == factories().end() ? nullptr : &it->second;
}

} // namespace

// A doubled ampersand is how a menu or label text spells a plain one, and a tooltip shows both. "
// Heat && Calorimetry " becomes " Heat & Calorimetry ", while the single one in " Prime Factors &
// Factor Pairs " stays. The copy is needed because replace changes the string it is called on.
QString shownTooltip(const QString& tooltip) { return QString(tooltip).replace(QLatin1String("&&"), QLatin1String("&")); }

// The table is constant, so references to it and the row pointers given out by the find functions
// stay valid while the program runs.
const std::vector<ModuleRow>& ModuleTable() { return kRows; }

// Menus keep an order of their own, not that of the numbers. A 0 among the numbers names no
// module, and findModule gives null for it, so a caller walking a menu has to deal with 0 before
// it uses a row.
const std::vector<ToolMenu>& ToolMenus() { return kToolMenus; }

const ModuleRow* findModule(int number)
{
    // Numbers start at 1, so 0, negative numbers and those past the last row give null; 67 is the
    // last and reads index 66.
    if (number < 1 || number > int(kRows.size())) return nullptr;
    return &kRows[size_t(number - 1)];
}

const ModuleRow* findModuleByKey(const QString& key)
{
    // The comparison is exact, upper and lower case included; an unknown key gives null.
    for (const ModuleRow& row : kRows)
        if (row.key == key) return &row;
    return nullptr;
}

const ModuleRow* findModuleByWindow(const QString& windowClass)
{
    // Any class of a row finds it, not just the first: both frmSynDiv and frmPMult lead to module
    // 6.
    for (const ModuleRow& row : kRows)
        if (row.windows.contains(windowClass)) return &row;
    return nullptr;
}

void registerWindow(const QString& windowClass, WindowFactory factory)
{
    // Registering a class again replaces its earlier factory. The name is not checked against the
    // table, so a misspelt one is stored but leaves its module unbuilt.
    factories()[windowClass] = std::move(factory);
}

bool isWindowBuilt(const QString& windowClass) { return factoryOf(windowClass) != nullptr; }

bool isModuleBuilt(int number)
{
    const ModuleRow* row = findModule(number);
    if (!row) return false;
    // A module counts as built only when each of its windows can be made, since a saved setting
    // may open either one: with frmRoots registered but not frmCubicEqn, module 8 is not built.
    // Overrides count here too, through factoryOf.
    for (const QString& window : row->windows)
        if (!isWindowBuilt(window)) return false;
    return true;
}

ModuleWindow* createWindow(const QString& windowClass)
{
    const WindowFactory* factory = factoryOf(windowClass);
    // Each call runs the factory again and passes on what it returns. Null here means that the
    // class has no factory in force, so callers check the result or ask isWindowBuilt first.
    return factory ? (*factory)() : nullptr;
}

void setWindowOverride(const QString& windowClass, WindowFactory factory)
{
    // Takes effect from the next lookup and lasts until clearWindowOverrides; windows already made
    // are not touched. An empty factory is stored as well and marks the class as unbuilt.
    overrides()[windowClass] = std::move(factory);
}

// Drops every override at once, the empty ones included, so the registered factories are in force
// again.
void clearWindowOverrides() { overrides().clear(); }

QString tagTitleOf(const QString& windowClass)
{
    const ModuleRow* row = findModuleByWindow(windowClass);
    if (!row) return {};
    const qsizetype index = row->windows.indexOf(windowClass);
    // The class's place among the row's windows picks the title: frmPMult is at index 1 and gets
    // "Multiplication of Polynomials". value() gives an empty string instead of reading past the
    // end if a row has fewer titles than windows. Blanks at the end of a title are kept.
    return row->tagTitles.value(index);
}

QString tagOf(const QString& windowClass)
{
    const ModuleRow* row = findModuleByWindow(windowClass);
    // A class that is in no row has no number to build a tag from, so the result is empty.
    if (!row) return {};
    // The polynomial-multiplication window carries a single blank after its number.
    const int blanks = windowClass == QLatin1String("frmPMult") ? 1 : 3;
    // The number is shared by both windows of a module, while title and blanks go by the class:
    // frmSynDiv passes 6 with 3 blanks, frmPMult 6 with 1.
    return ModuleWindow::makeTag(row->number, tagTitleOf(windowClass), blanks);
}

const VariantChoice* findVariant(int number)
{
    // Null is the usual answer and means that the module has a single window, or that there is no
    // such module.
    for (const VariantChoice& variant : kVariants)
        if (variant.number == number) return &variant;
    return nullptr;
}

QString windowClassToOpen(int number)
{
    // Modules with a choice are settled here and do not reach the table lookup below, which knows
    // nothing of settings.
    if (const VariantChoice* variant = findVariant(number)) {
        const QString saved = rt::GetSetting(variant->section, QStringLiteral("Type"), variant->defaultValue);
        // Only the exact match text picks the matching window; any other saved text, even the same
        // letter in the other case, opens the other one, so a damaged setting still gives a
        // window.
        return saved == variant->match ? variant->matchWindow : variant->otherWindow;
    }
    const ModuleRow* row = findModule(number);
    // Each row names at least one window, which first() relies on. An unknown number gives an
    // empty name, for which createWindow finds no factory unless one was registered under it.
    return row ? row->windows.first() : QString();
}
