/*
 * Solves refraction, the speed of light in a medium, the critical angle, and the mirror and
 * magnification equations, then words the kind of image. solveLight() picks the formula by
 * equation letter and unknown row. Equations A and C need sines, so they use checked doubles, and
 * the others stay in exact rationals. lightVerdict() takes its signs from the stored values, so
 * the solved value must be among them before it is called.
 */
#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/NumberRoutines.h"
#include "tools/solvers/Optics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"
#include "tools/solvers/SolverText.h"

#include <cmath>

using solver::degree;
using solver::padded;

namespace {

// Doubles as the index into t.rows and the solver values, so the order must match. do_ has its
// underscore because do is a keyword.
enum Row { ni, Ai, nr, Ar, Vs, f, di, do_, hi, ho, m };

// The speed of light in vacuum, m/s.
constexpr long kC = 299792458;

solver::Tool makeLight()
{
    solver::Tool t = solver::named(QStringLiteral("frmLight"), 52, QStringLiteral("Light, Mirrors, Lenses"),
                                   QStringLiteral("   Light/Mirrors/Lenses"), QStringLiteral("Light"));
    t.rows = {{"ni", "Index of Refraction Incidence,  ni"},
              {"Ai", "Angle of Incidence,  Ai"},
              {"nr", "Index of Refraction Refracted,  nr"},
              {"Ar", "Angle of Refraction,  Ar"},
              {"Vs", "Speed of Light in media,  Vs  (m/s)"},
              {"f", "Focal length,  f"},
              {"di", "Image Distance,  di"},
              {"do", "Object Distance,  do"},
              {"hi", "Image Height,  hi"},
              {"ho", "Object Height,  ho"},
              {"m", "Magnification, m"}};
    // An entry names its rows and, where the meaning shifts, the captions to show for them. The
    // row nr serves as the refracted index in Snell's law, as ns in the speed equation and as ni
    // for total internal reflection, so the formulas read v[nr] in all three.
    t.equations = {
        {padded("Snells Law", 9, "ni * sin(Ai) = nr * sin(Ar)", 3), " ", {ni, Ai, nr, Ar},
         {{Ai, "Angle of Incidence,  Ai  ( " + degree() + " )"},
          {nr, "Index of Refraction Refracted, nr"},
          {Ar, "Angle of Refraction,  Ar  ( " + degree() + " )"}}},
        {padded("Speed of light", 15, "ns = c / Vs", 9), {}, {nr, Vs}, {{nr, "Index of Refraction of Media,  ns"}}},
        {padded("Tot Int Reflection", 6, "sin(Ac) = 1 / ni", 9), {}, {nr, Ar},
         {{nr, "Index of Refraction of Media,  ni"}, {Ar, "Critical Angle,  Ac  ( " + degree() + " )"}}},
        {padded("Mirror Equation", 13, "1/f = 1/di + 1/do", 4), {}, {f, di, do_}},
        {padded("Magnification", 12, "-di/do = hi/ho", 10), {}, {di, do_, hi, ho}},
        {padded("Magnification", 17, "m = hi/ho", 10), {}, {hi, ho, m}},
        {padded("Magnification", 17, "m = -di/do", 9), {}, {di, do_, m}},
    };
    t.optionColour = 0x800000;
    t.solve = solveLight;
    t.layout = solver::elevenRowLook(0xC0C000, 0xFFFFC0, 0x800000);
    t.layout.buttonBack = 0xFFFF00;
    return t;
}

// std::sin expects radians, while the angle rows hold degrees.
double sine(double degrees) { return std::sin(solver::radians(degrees)); }

} // namespace

const solver::Tool& lightTool()
{
    static const solver::Tool tool = makeLight();
    return tool;
}

std::optional<solver::Answer> solveLight(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    using rt::exactQuotient;
    // The speed of light, mirrors and lenses on the values as typed: a rational answer is exact.
    const auto e = [&v](int row) { return v.exactOf(row); };
    // The inverse sine in degrees; at exactly 1 it gives 90 (the critical angle of equal indices).
    switch (letter.unicode()) {
    case 'A':
        // The four cases rearrange ni sin(Ai) = nr sin(Ar). An angle of 0 has a sine of 0, so the
        // index on that side can't be found from it.
        if (unknown == ni) return rt::div(mul(sine(v[Ar]), v[nr]), sine(v[Ai]));
        if (unknown == Ai) return ArcSinD(rt::div(mul(sine(v[Ar]), v[nr]), v[ni]));
        if (unknown == nr) return rt::div(mul(sine(v[Ai]), v[ni]), sine(v[Ar]));
        if (unknown == Ar) return ArcSinD(rt::div(mul(sine(v[Ai]), v[ni]), v[nr]));
        break;
    case 'B':
        // Exact division means an index of 2 gives Vs = 149896229 with no rounding.
        if (unknown == nr) return exactQuotient(mpq_class(kC), e(Vs));
        if (unknown == Vs) return exactQuotient(mpq_class(kC), e(nr));
        break;
    case 'C':
        if (unknown == nr) return rt::div(1, sine(v[Ar]));
        // For an index of 2 the sine is 0.5 and the critical angle 30 degrees. An index below 1
        // makes the ratio exceed 1, which is no sine of a real angle.
        if (unknown == Ar) return ArcSinD(rt::div(1, v[nr]));
        break;
    case 'D':
        if (unknown == f) return exactQuotient(e(do_) * e(di), e(do_) + e(di));
        // With f = 10 and do = 30, di is 300 / 20 = 15. With do = 5 it is 50 / -5 = -10, and the
        // minus sign is what lightVerdict() reports as VIRTUAL. An object at the focal length
        // makes the divisor 0, as its image lies at infinity.
        if (unknown == di) return exactQuotient(e(f) * e(do_), e(do_) - e(f));
        if (unknown == do_) return exactQuotient(e(f) * e(di), e(di) - e(f));
        break;
    case 'E':
        // The minus sign belongs to the di/do side, so it appears in all four rearrangements. di =
        // 15, do = 30 and ho = 4 give hi = -2.
        if (unknown == di) return exactQuotient(-e(hi) * e(do_), e(ho));
        if (unknown == do_) return exactQuotient(-e(di) * e(ho), e(hi));
        if (unknown == hi) return exactQuotient(-e(di) * e(ho), e(do_));
        if (unknown == ho) return exactQuotient(-e(hi) * e(do_), e(di));
        break;
    case 'F':
        if (unknown == hi) return e(ho) * e(m);
        if (unknown == ho) return exactQuotient(e(hi), e(m));
        if (unknown == m) return exactQuotient(e(hi), e(ho));
        break;
    case 'G':
        if (unknown == di) return -e(m) * e(do_);
        if (unknown == do_) return exactQuotient(-e(di), e(m));
        if (unknown == m) return exactQuotient(-e(di), e(do_));
        break;
    }
    return std::nullopt;
}

std::optional<QString> lightVerdict(QChar letter, const solver::Values& v)
{
    // Only the signs count, taken exactly, and a product of 0 is not negative.
    const bool virtualImage = sgn(v.exactOf(do_)) * sgn(v.exactOf(di)) < 0;
    // A height below 0 stands for an image upside down relative to the object. In the example with
    // hi = -2 the distances have the same sign and the heights don't, so equation E says REAL and
    // INVERTED.
    const bool inverted = sgn(v.exactOf(ho)) * sgn(v.exactOf(hi)) < 0;
    const QString realOrVirtual = virtualImage ? QStringLiteral("VIRTUAL") : QStringLiteral("REAL");
    const QString erectOrInverted = inverted ? QStringLiteral("INVERTED") : QStringLiteral("ERECT");
    switch (letter.unicode()) {
    case 'D':
    case 'G':
        return QStringLiteral("Image is ") + realOrVirtual;
    case 'F':
        return QStringLiteral("Image is ") + erectOrInverted;
    case 'E':
        return QStringLiteral("Image is ") + realOrVirtual + QStringLiteral(" and ") + erectOrInverted;
    }
    // Equations A to C form no image, and nullopt tells the caller there is no sentence to show.
    return std::nullopt;
}
