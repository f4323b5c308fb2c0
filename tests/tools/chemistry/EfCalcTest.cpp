// Empirical and molecular formulas: the whole-number test, percent composition, the four
// combustion analyses, their oxygen decisions and the checks that stop a run.
#include "tools/chemistry/EfCalc.h"

#include "kit/Checks.h"
#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace chem;

namespace {

struct Written {
    QString box, text;
};

EfResult run(const char* kind, std::vector<std::pair<const char*, const char*>> rows, const char* mw = "",
             std::vector<Written>* written = nullptr)
{
    static const MolarTable elements = formulaElementTable();
    EfInput in;
    in.type = QString::fromLatin1(kind);
    for (size_t i = 0; i < rows.size(); ++i) {
        in.symbols[i] = QString::fromLatin1(rows[i].first);
        in.values[i] = QString::fromLatin1(rows[i].second);
    }
    in.molecularMass = QString::fromLatin1(mw);
    return calculateEf(elements, in, [written](const QString& box, const QString& text) {
        if (written) written->push_back({box, text});
    });
}

// A combustion analysis: sample, carbon dioxide, water, then the nitrogen compound's mass.
EfResult burn(const char* kind, const char* sample, const char* co2, const char* h2o, const char* nMass = "",
              const char* compound = "", const char* mw = "", std::vector<Written>* written = nullptr)
{
    return run(kind, {{"Smpl", sample}, {"CO2", co2}, {"H2O", h2o}, {compound, nMass}}, mw, written);
}

} // namespace

TEST(EfCalc, IsInt)
{
    EXPECT_TRUE(isInt(QString(), 0.09));
    EXPECT_TRUE(isInt(2.95, 0.09));
    EXPECT_FALSE(isInt(2.5, 0.09));
    EXPECT_TRUE(isInt(3, 0));
    EXPECT_TRUE(isInt(-1.95, 0.09));
    EXPECT_FALSE(isInt(3.1, 0.09));
    EXPECT_TRUE(isInt(QStringLiteral("4.05"), 0.09));
    // A distance of exactly 0.09, as the decimals are, counts as whole.
    for (const char* whole : {"2.91", "1.09", "3.09", "4.91", "0.09"}) EXPECT_TRUE(isInt(QString::fromLatin1(whole), 0.09)) << whole;
    for (const char* off : {"2.9099", "1.0901", "0.5"}) EXPECT_FALSE(isInt(QString::fromLatin1(off), 0.09)) << off;
    EXPECT_TRUE(isInt(2.91, 0.09));
    EXPECT_EQ(kit::errorOf([] { isInt(QStringLiteral("abc"), 0.09); }), rt::ErrTypeMismatch);
}

TEST(EfCalc, PercentCompositionOfGlucose)
{
    const EfResult r = run("A", {{"C", "40"}, {"H", "6.71"}, {"O", "53.29"}}, "180");
    ASSERT_FALSE(r.stop);
    EXPECT_EQ(r.report, "\r\n Empirical and Molecular Formula\r\n\r\n"
                        " C @ 12.011, % = 40, Ratio = 1, Emp Ratio = 1\r\n"
                        " H @ 1.008, % = 6.71, Ratio = 1.999, Emp Ratio = 2\r\n"
                        " O @ 15.999, % = 53.29, Ratio = 1, Emp Ratio = 1\r\n"
                        "\r\nEmpirical Formula = CH2O, Empirical Weight = 30.026\r\n"
                        "Molecular/Empirical Ratio = 6, Molecular Formula = C6H12O6");
    EXPECT_EQ(r.label, "Emp =  CH2O , Mol = C6H12O6");
}

TEST(EfCalc, CombustionWithOxygenByDifference)
{
    std::vector<Written> written;
    const EfResult r = burn("C", "0.2", "0.2933", "0.12", "", "OXY", "", &written);
    ASSERT_FALSE(r.stop);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].box, "txtS_3");
    EXPECT_EQ(written[0].text, "(0.107)");
    EXPECT_EQ(r.report, "\r\n Empirical and Molecular Formula\r\n\r\n"
                        " C @ 12.011, g = 0.08005, Ratio = 1.001, Emp Ratio = 1\r\n"
                        " H @ 1.008, g = 0.01343, Ratio = 2.001, Emp Ratio = 2\r\n"
                        " O @ 15.999, g = 0.10652, Ratio = 1, Emp Ratio = 1\r\n"
                        "\r\nEmpirical Formula = CH2O, Empirical Weight = 30.026\r\n");
    EXPECT_EQ(r.label, "Empirical Formula  =  CH2O");
}

TEST(EfCalc, PercentTotalsAndMultipliers)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> rows;
        const char* label;  // or the text of the message that stops the run
    };
    const Case cases[] = {
        {{{"C", "60"}, {"O", "40.1"}}, "Empirical Formula  =  C2O"},
        {{{"He", "99.9"}}, "Empirical Formula  =  He"},
        // Totals of exactly 99.9 and 100.1, as typed, are accepted.
        {{{"C", "33.3"}, {"H", "33.3"}, {"O", "33.3"}}, "Empirical Formula  =  C20H238O15"},
        {{{"C", "52.2"}, {"H", "13.1"}, {"O", "34.8"}}, "Empirical Formula  =  C2H6O"},
        {{{"C", "33.3"}, {"H", "33.3"}, {"O", "33.2"}}, "Total Percentage = 99.8%. Please check values"},
        {{{"C", "50"}, {"H", "40"}}, "Total Percentage = 90%. Please check values"},
        {{}, "Total Percentage = 0%. Please check values"},
        // Kind A stops at the first empty symbol.
        {{{"He", "100"}, {"", "5"}, {"Ne", "7"}}, "Empirical Formula  =  He"},
    };
    for (const Case& c : cases) {
        const EfResult r = run("A", c.rows);
        EXPECT_EQ(r.stop ? r.stop->text : r.label, c.label);
    }
    const EfResult total = run("A", {{"C", "33.3"}, {"H", "33.3"}, {"O", "33.2"}});
    ASSERT_TRUE(total.stop);
    EXPECT_EQ(total.stop->title, "Percent");
    EXPECT_EQ(total.stop->kind, chem::EfStop::Kind::Warning);
    EXPECT_EQ(total.stop->focus, "txtS_0");

    // Moles of iron and oxygen 1 : 1.5 need the multiplier 2; 1 : 1.33 the multiplier 3.
    EXPECT_EQ(run("A", {{"Fe", "69.94"}, {"O", "30.06"}}).label, "Empirical Formula  =  Fe2O3");
    EXPECT_EQ(run("A", {{"Fe", "72.36"}, {"O", "27.64"}}).label, "Empirical Formula  =  Fe3O4");
    const EfResult notFound = run("A", {{"Na", "50"}, {"Pt", "50"}});
    ASSERT_TRUE(notFound.stop);
    EXPECT_EQ(notFound.stop->text, "Element not found. Check Capitalization.");
    EXPECT_EQ(notFound.stop->focus, "txtE_1");
}

TEST(EfCalc, MolecularRatio)
{
    // 30.026 x 2.95 passes with 3; x 3.33 does not match.
    EXPECT_EQ(run("A", {{"C", "40"}, {"H", "6.71"}, {"O", "53.29"}}, "88.5767").label, "Emp =  CH2O , Mol = C3H6O3");
    const EfResult off = run("A", {{"C", "40"}, {"H", "6.71"}, {"O", "53.29"}}, "99.98658");
    ASSERT_TRUE(off.stop);
    EXPECT_EQ(off.stop->text, "Molecuar/Empirical ratios do not match up to integral values");
    EXPECT_EQ(off.stop->title, "Ratio");
    EXPECT_EQ(off.stop->kind, chem::EfStop::Kind::Information);
    EXPECT_TRUE(off.report.isEmpty());
    // A molecular mass too small for one empirical formula is refused, not written with 0s.
    const EfResult tiny = run("A", {{"C", "40"}, {"H", "6.71"}, {"O", "53.29"}}, "1");
    ASSERT_TRUE(tiny.stop);
    EXPECT_EQ(tiny.stop->text, "Molecular mass is less than the empirical weight");
    EXPECT_EQ(tiny.stop->focus, "txtMW");
}

// Ties decided on the decimals typed and the table's masses: a molecular or mole ratio exactly
// 0.09 from a whole number is whole, and a value half-way between two roundings goes to the even
// one.
TEST(EfCalc, TiesAreDecidedOnTheDecimalsTyped)
{
    const std::vector<std::pair<const char*, const char*>> glucose{{"C", "40"}, {"H", "6.71"}, {"O", "53.29"}};
    struct Case {
        std::vector<std::pair<const char*, const char*>> rows;
        const char* mw;
        const char* label;  // or the text of the message that stops the run
    };
    const Case cases[] = {
        // Molecular masses of 1.09, 2.91, 3.09 and 4.91 times the weight 30.026.
        {glucose, "32.72834", "Emp =  CH2O , Mol = CH2O"},
        {glucose, "87.37566", "Emp =  CH2O , Mol = C3H6O3"},
        {glucose, "92.78034", "Emp =  CH2O , Mol = C3H6O3"},
        {glucose, "147.42766", "Emp =  CH2O , Mol = C5H10O5"},
        // A hair further off: 1.0901 and 2.9099 times.
        {glucose, "32.7313426", "Molecuar/Empirical ratios do not match up to integral values"},
        {glucose, "87.3726574", "Molecuar/Empirical ratios do not match up to integral values"},
        // Percentages in the ratio of the masses times 1 : 1.09, 1 : 1.91 and 1 : 1.545 (which makes
        // 2 : 3.09): whole at once, or with the multiplier 2.
        {{{"C", "40.777345"}, {"O", "59.20509945"}}, "", "Empirical Formula  =  CO"},
        {{{"C", "28.22585"}, {"O", "71.8115115"}}, "", "Empirical Formula  =  CO2"},
        {{{"C", "32.66992"}, {"O", "67.2341976"}}, "", "Empirical Formula  =  C2O3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mw);
        const EfResult r = run("A", c.rows, c.mw);
        EXPECT_EQ(r.stop ? r.stop->text : r.label, c.label);
    }

    // Carbon dioxide 1.100245 g holds 0.300275 g of carbon, water 0.90076 g 0.1008 g of hydrogen;
    // the oxygen of a 0.80105 g sample is 0.399975 g: halves at the fifth place.
    const EfResult methanol = burn("C", "0.80105", "1.100245", "0.90076", "", "OXY");
    EXPECT_EQ(methanol.label, "Empirical Formula  =  CH4O");
    EXPECT_TRUE(methanol.report.contains(" C @ 12.011, g = 0.30028, Ratio = 1, Emp Ratio = 1\r\n")) << methanol.report.toStdString();
    EXPECT_TRUE(methanol.report.contains(" O @ 15.999, g = 0.39998, Ratio = 1, Emp Ratio = 1\r\n")) << methanol.report.toStdString();
    // With 0.1 g of nitrogen in a 0.441085 g sample, 0.02065 g of oxygen are left: the box shows
    // it to 4 places.
    std::vector<Written> written;
    burn("E", "0.441085", "1.100245", "0.180152", "0.1", "N2", "", &written);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].text, "(0.0206)");
}

TEST(EfCalc, NoWholeRatioUpTo99)
{
    // Mole ratios of 1 : 1.357 : 3.207 : 1.167 come within 0.09 of whole numbers together only
    // past 99.
    const EfResult r = run("A", {{"N", "12"}, {"P", "36"}, {"C", "33"}, {"F", "19"}});
    ASSERT_TRUE(r.stop);
    EXPECT_EQ(r.stop->text, "No whole-number ratio with a multiplier up to 99 was found");
    EXPECT_EQ(r.stop->title, "Ratio");
    EXPECT_TRUE(r.label.isEmpty());
}

TEST(EfCalc, CombustionKindsAndTheirOxygenDecisions)
{
    // Methane burnt: 1 g gives 2.7436 g of carbon dioxide and 2.2459 g of water.
    EXPECT_EQ(burn("B", "1", "2.7436", "2.2459").label, "Empirical Formula  =  CH4");
    EXPECT_EQ(burn("B", "", "2.7436", "2.2459").label, "Empirical Formula  =  CH4");
    const EfResult oxygen = burn("B", "1.5", "2.7436", "2.2459");
    ASSERT_TRUE(oxygen.stop);
    EXPECT_EQ(oxygen.stop->text, "May contain Oxygen");
    EXPECT_EQ(oxygen.stop->kind, chem::EfStop::Kind::Information);

    // Methylamine CH5N: 1 g gives 1.4171 g CO2, 1.4505 g H2O and 0.4510 g N2.
    EXPECT_EQ(burn("D", "1", "1.4171", "1.4505", "0.451", "N2").label, "Empirical Formula  =  CH5N");
    EXPECT_EQ(burn("D", "1", "1.4171", "1.4505", "0.5484", "NH3").label, "Empirical Formula  =  CH5N");
    const EfResult most = burn("D", "2", "1.4171", "1.4505", "0.451", "N2");
    ASSERT_TRUE(most.stop);
    EXPECT_EQ(most.stop->text, "Compound most likely contains Oxygen.");
    const EfResult wrong = burn("D", "1", "1.4171", "1.4505", "0.451", "NH4");
    ASSERT_TRUE(wrong.stop);
    EXPECT_EQ(wrong.stop->text, "Not proper compound for Nitrogen analysis. N2, NH3, NO2 or N2O5");
    EXPECT_EQ(wrong.stop->title, "Wrong Nitrogen");
    EXPECT_EQ(wrong.stop->focus, "txtE_3");

    // Glycine C2H5NO2: 1 g gives 1.1725 g CO2, 0.6000 g H2O and 0.1866 g N2.
    std::vector<Written> written;
    const EfResult glycine = burn("E", "1", "1.1725", "0.6", "0.1866", "N2", "75.07", &written);
    EXPECT_EQ(glycine.label, "Emp =  C2H5NO2 , Mol = C2H5NO2");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].box, "txtS_4");
    EXPECT_EQ(written[0].text, "(0.4263)");
    const EfResult none = burn("E", "", "1.1725", "0.6", "0.1866", "N2");
    ASSERT_TRUE(none.stop);
    EXPECT_EQ(none.stop->text, "Compound probably does not contain Oxygen");
    EXPECT_EQ(none.stop->title, "No Oxygen");
}

TEST(EfCalc, CarbonAndHydrogenBeyondTheSampleAreRefused)
{
    std::vector<Written> written;
    for (const char* sample : {"", "0.05"}) {
        const EfResult r = burn("C", sample, "0.2933", "0.12", "", "OXY", "", &written);
        ASSERT_TRUE(r.stop) << sample;
        EXPECT_EQ(r.stop->text, "Carbon and hydrogen weigh more than the sample. Please check values");
        EXPECT_EQ(r.stop->focus, "txtS_0");
    }
    EXPECT_TRUE(written.empty());
}

TEST(EfCalc, RunTimeErrors)
{
    EXPECT_EQ(kit::errorOf([] { burn("B", "1", "", "0.5"); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { run("A", {{"C", ""}, {"H", "100"}}); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { run("A", {{"C", "100"}}, "abc"); }), rt::ErrTypeMismatch);
    // A zero mass gives a smallest mole amount of 0.
    EXPECT_EQ(kit::errorOf([] { burn("B", "", "0.5", "0"); }), rt::ErrDivisionByZero);
    EXPECT_EQ(kit::errorOf([] { burn("B", "", "0", "0.5"); }), rt::ErrOverflow);
}
