/*
 * Solves heat problems for one unknown, and supplies the captions, tooltips and unit notes that go
 * with them. solve() works on exact rationals and contains no constant with a unit, so it serves
 * joules and calories alike as long as the heats and heat capacities use the same one.
 * heatCaptions() changes wording only and converts no value. Row numbers tie the parts together:
 * solve() uses them as plain digits, the tool table and the captions through the Row names.
 * Equations are letters in solve() but indexes from 0 in heatCaptions(), A matching 0.
 */
#include "tools/solvers/HeatCalc.h"

#include "platform/ExactQuantities.h"
#include "tools/solvers/ChemLooks.h"
#include "tools/solvers/SolverMath.h"
#include "tools/solvers/SolverText.h"

namespace heat {

std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x)
{
    using rt::exactQuotient;
    // On the values as typed: Tf equal to Ti, or heats that cancel, give exactly 0.
    const mpq_class q = x.exactOf(0), m1 = x.exactOf(1), c1 = x.exactOf(2), t1 = x.exactOf(3), tf = x.exactOf(4),
                    m2 = x.exactOf(5), c2 = x.exactOf(6), t2 = x.exactOf(7);
    switch (equation.unicode()) {
    case 'A':
    case 'B': { // Q = M H, with H the heat of fusion or of vaporisation
        // Fusion and vaporisation differ only in the row that holds H. Asking equation A for row
        // 9, or B for row 8, matches none of the tests and ends in nullopt.
        const int hRow = equation == QLatin1Char('A') ? 8 : 9;
        const mpq_class h = x.exactOf(hRow);
        if (row == 0) return m1 * h;
        if (row == 1) return exactQuotient(q, h);
        if (row == hRow) return exactQuotient(q, m1);
        break;
    }
    case 'C': // Q = M C (Tf − Ti)
        switch (row) {
        case 0: return (tf - t1) * c1 * m1;
        case 1: return exactQuotient(q, (tf - t1) * c1);
        case 2: return exactQuotient(q, (tf - t1) * m1);
        // Both temperatures follow from the change Q / (M C). With Q = 8368, M = 100 and C = 4.184
        // the change is 20, so Ti = 25 gives Tf = 45. A negative Q lowers Tf in the same way.
        case 3: return tf - exactQuotient(q, c1 * m1);
        case 4: return t1 + exactQuotient(q, c1 * m1);
        }
        break;
    case 'D': // M1 C1 (Tf − T1i) + M2 C2 (Tf − T2i) = 0
        switch (row) {
        // What one body gains the other loses, hence the minus sign on the second body's heat. The
        // divisor is 0 when Tf equals T1i, since a body that doesn't change temperature says
        // nothing about its mass.
        case 1: return exactQuotient(-m2 * c2 * (tf - t2), (tf - t1) * c1);
        case 2: return exactQuotient(-m2 * c2 * (tf - t2), (tf - t1) * m1);
        case 3: return tf + exactQuotient((tf - t2) * m2 * c2, m1 * c1);
        // The final temperature is the mean of the two initial ones weighted by M C. For 100 g at
        // 20 and 50 g at 80 with equal heat capacities it is (4000 + 2000) / 150 = 40.
        case 4: return exactQuotient(t2 * m2 * c2 + t1 * m1 * c1, m2 * c2 + m1 * c1);
        case 5: return exactQuotient(-m1 * c1 * (tf - t1), c2 * (tf - t2));
        case 6: return exactQuotient(-m1 * c1 * (tf - t1), m2 * (tf - t2));
        case 7: return tf + exactQuotient((tf - t1) * m1 * c1, m2 * c2);
        }
        break;
    }
    return std::nullopt;
}

} // namespace heat

namespace heat {

namespace {

// Must keep the order of t.rows and of the row digits in solve(), where HFUS is 8 and HVAP is 9.
enum Row { Q, M1, C1, T1, TF, M2, C2, T2, HFUS, HVAP };

solver::Tool makeHeat()
{
    solver::Tool t = solver::named("frmHeat", 44, "Heat and Calorimetry", "   Heat and Calorimetry", "Heat");
    t.rows = {{"Q", "Heat, Q  (J)"},
              {"M1", "Mass 1, M1  (g)"},
              {"C1", "Heat Capacity 1, C1  (J/gC)"},
              {"T1i", "Initial Temperature 1, T1i  (C)"},
              {"Tf", "Final Temperature, Tf  (C)"},
              {"M2", "Mass 2,  M2  (g)"},
              {"C2", "Heat Capacity 2, C2  (J/gC)"},
              {"T2i", "Initial Temperature 2, T2i  (C)"},
              {"Hfus", "Heat of Fusion, H.fus  (J./g)"},
              {"Hvap", "Heat of Vaporization, H.vap  (J/g)"}};
    // Calorimetry leaves out Q because the two heats sum to 0, and solve() has no formula for row
    // 0 there.
    t.equations = {
        {"Fusion                    Q = M * H.fus", " Fusion ", {Q, M1, HFUS}},
        {"Vaporization              Q = M * H.vap", " Vaporization ", {Q, M1, HVAP}},
        {"Heat                  Q = M * C * (Tf - Ti)", " Heat ", {Q, M1, C1, T1, TF}},
        {"Calorimetry         M*C*(Tf-Ti) + M*C*(Tf-Ti) =0", " Calorimetry ", {M1, C1, T1, TF, M2, C2, T2}},
    };
    t.optionColour = 0xC00000;
    t.solve = solve;
    // The reference l names t.layout itself, so the font set through it below ends up in the tool.
    solver::Layout& l = t.layout =
        solver::chemLook({8505, 8505, 1680, 360, 2760, 480, 2700, 420, 7755}, {0x80FF, 0x80C0FF, 0x800000, 0x80C0FF});
    l.boxFont = {QStringLiteral("Arial"), 14.25, false};
    return t;
}

// Puts the text of solver::degree() between two Latin-1 pieces, so the degree sign needn't be
// typed in the literals.
QString deg(const char* before, const char* after)
{
    return QString::fromLatin1(before) + solver::degree() + QString::fromLatin1(after);
}

} // namespace

const solver::Tool& heatTool()
{
    static const solver::Tool tool = makeHeat();
    return tool;
}

std::vector<RowCaption> heatCaptions(int equation, bool joules)
{
    // Picks the joule or calorie wording. Both strings are built before the choice is made, which
    // is fine for texts but would matter for anything with a side effect.
    const auto unit = [joules](QString j, QString c) { return joules ? j : c; };
    // Shared by the first three equations. The fourth has no heat row and doesn't use it.
    const RowCaption heat{Q, unit(QStringLiteral("Heat, Q  (J)"), QStringLiteral("Heat, Q  (cal)")),
                          unit(QStringLiteral(" Must be Joules "), QStringLiteral(" Must be calories "))};
    const QString grams = QStringLiteral(" Must be grams ");
    const QString celsius = QStringLiteral(" Must be Celsius ");
    const QString perGram = unit(QStringLiteral(" Must be Joules/gram "), QStringLiteral(" Must be cal/gram "));
    const QString perDegree = unit(QStringLiteral(" Must be Joules/gram") + solver::degree() + QStringLiteral("C "),
                                   QStringLiteral(" Must be cal/gram") + solver::degree() + QStringLiteral("C "));
    const QString capacity = unit(deg("  (J/g", "C)"), deg("  (cal/g", "C)"));
    // Rows are reused under other names: M1 reads "Mass, M" for a single body and "Mass 1, M1"
    // when two are mixed. An index outside 0 to 3 yields an empty list, so no caption is given.
    switch (equation) {
    case 0:
        return {heat,
                {M1, QStringLiteral("Mass, M  (g)"), grams},
                {HFUS,
                 unit(QStringLiteral("Heat of Fusion, H.fus  (J/g)"), QStringLiteral("Heat of Fusion, H.fus  (cal/g)")),
                 perGram}};
    case 1:
        return {heat,
                {M1, QStringLiteral("Mass, M  (g)"), grams},
                {HVAP,
                 unit(QStringLiteral("Heat of Vaporization, H.vap  (J/g)"),
                      QStringLiteral("Heat of Vaporizaion, H.vap  (cal/g)")),
                 perGram}};
    case 2:
        return {heat,
                {M1, QStringLiteral("Mass, M (g)"), grams},
                {C1, QStringLiteral("Heat Capacity, C") + capacity, perDegree},
                {T1, deg("Initial Temperature, Ti  (", "C)"), celsius},
                {TF, deg("Final Temperature, Tf  (", "C)"), celsius}};
    case 3:
        return {{M1, QStringLiteral("Mass 1, M1 (g)"), grams},
                {C1, QStringLiteral("Heat Capacity 1, C1") + capacity, perDegree},
                {T1, deg("Initial Temperature 1, T1i  (", "C)"), celsius},
                {TF, deg("Final Temperature, Tf  (", "C)"), celsius},
                {M2, QStringLiteral("Mass 2, M2 (g)"), grams},
                {C2, unit(QStringLiteral("Heat  Capacity 2, C2"), QStringLiteral("Heat Capacity 2, C2")) + capacity,
                 perDegree},
                {T2, deg("Initial Temperature 2, T2i  (", "C)"), celsius}};
    }
    return {};
}

// Text for display, with empty strings as blank lines between the groups. The figures are not read
// by solve(), so editing them changes no result.
QStringList heatUnits()
{
    return {QStringLiteral("Some convenient unit conversions:"),
            QString(),
            QStringLiteral("Heat"),
            QStringLiteral("1 calorie = 4.184 Joule"),
            QString(),
            QStringLiteral("Mass"),
            QStringLiteral("1 gram = 0.001 kg = 1000 mg = 0.0352736 oz"),
            QString(),
            QStringLiteral("Constants for Water"),
            QStringLiteral("C = 1.89 J/gC (g), 4.184 J/gC (l), 2.09 J/gC (s)"),
            QStringLiteral("Hfus = 334 J/g, Hvap = 2260 J/g")};
}

} // namespace heat
