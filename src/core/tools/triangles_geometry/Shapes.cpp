/*
 * Turns the typed dimensions of a plane or solid shape into finished result lines. The table gives
 * each shape its list text and input boxes, and the order of those boxes is the order of the
 * dimensions everywhere else. A caller finds the row, has checkDimensions() look at the values,
 * then calls computeShape(), which works in checked doubles and, where it can, also in exact
 * fractions. Both travel together in a Shown until the text is written, where the exact one
 * decides the rounding.
 */
#include "tools/triangles_geometry/Shapes.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"
#include "tools/triangles_geometry/Dms.h"

#include <cmath>
#include <gmpxx.h>
#include <optional>

namespace geo {

namespace {

// The literals for 2 pi (cylinder) and 4 pi (sphere) further down are multiples of exactly these
// digits, so a change here has to be made there too.
constexpr double kShapePi = 3.14159265358979;

// A length, area or volume as a line writes it, rounded to 3 places. Where the dimensions' own
// arithmetic makes it (a product, a sum, the root of such), it is rounded as the exact value it is,
// so that 0.05 x 0.03 = 0.0015 is a half; the double is computed all the same, for its errors.
struct Shown {
    // Left implicit so that a plain double can be passed wherever a Shown is expected; results
    // with pi or a tangent in them come this way and are rounded from the double.
    Shown(double v) : value(v) {}
    Shown(double v, const mpq_class& q) : value(v), exact(q) {}
    double value;
    std::optional<mpq_class> exact;
    // Set through rootOf(). Without it the text would show the square instead of the length.
    bool root = false;  // exact is the square of the value
};
// The root of an exact square: the double for its errors, the square to round on.
Shown rootOf(double value, const mpq_class& square)
{
    Shown shown(value, square);
    shown.root = true;
    return shown;
}

QString r(double x, int places) { return rt::str(rt::round(x, places)); }
QString r(const Shown& x)
{
    // No exact value was given, so the double itself is rounded to the same 3 places.
    if (!x.exact) return r(x.value, 3);
    // A root is rounded from its square, without a double root in between: sides of 0.0009 and
    // 0.0012 give 0.00000225, whose root is exactly 0.0015, a half.
    return rt::str(x.root ? rt::shownRoundedSqrt(*x.exact, 3) : rt::shownRounded(*x.exact, 3));
}
QString units(const QString& label, const Shown& x) { return label + r(x) + QStringLiteral(" units"); }
QString area(const QString& label, const Shown& x) { return label + r(x) + QStringLiteral(" sq units"); }
QString volume(const QString& label, const Shown& x) { return label + r(x) + QStringLiteral(" cubic units"); }
// The dimensions as the decimals typed.
std::vector<mpq_class> exactDims(const std::vector<double>& d)
{
    // Keeps the order of d, so e[i] is always the exact form of d[i]; the formulas below rely on
    // that pairing.
    std::vector<mpq_class> e;
    for (double x : d) e.push_back(rt::shortestDecimal(x));
    return e;
}
QString degrees(double x, int places = 1) { return r(x, places) + sct::kDegreeSign; }
QString angle(const QString& label, double x, int places = 1) { return label + degrees(x, places); }
QString anglePair(const QString& label, double a, double b)
{
    return label + degrees(a) + QStringLiteral(" and ") + degrees(b);
}

// Every step is checked, so an overflow or a root of a negative number raises its error.
double add(double a, double b) { return rt::add(a, b); }
double sub(double a, double b) { return rt::sub(a, b); }
double mul(double a, double b) { return rt::mul(a, b); }
double div(double a, double b) { return rt::div(a, b); }
double sq(double x) { return rt::pow(x, 2); }
double root(double x) { return rt::sqrt(x); }

// The common frame of the plane shapes: the perimeter, the area, then the shape's own lines in the
// order given.
ShapeResult plane(const Shown& perimeter, const Shown& surface, QStringList more)
{
    return {units(QStringLiteral("Perimeter = "), perimeter), area(QStringLiteral("Area = "), surface),
            std::move(more)};
}

// The same frame for solids. The surface label can be replaced because the cone calls its surface
// the total one, next to a lateral line.
ShapeResult solid(const Shown& surface, const Shown& space, QStringList more,
                  const QString& surfaceLabel = QStringLiteral("Surface Area = "))
{
    return {area(surfaceLabel, surface), volume(QStringLiteral("Volume = "), space), std::move(more)};
}

// The rhombus and the parallelogram: base s, height h, slanted side a.
ShapeResult slanted(double s, double h, double a, const Shown& perimeter)
{
    // The perimeter comes from the caller, since the rhombus has 4s and the parallelogram 2(a +
    // s); the area is h * s for both.
    const Shown surface(mul(h, s), rt::shortestDecimal(h) * rt::shortestDecimal(s));
    // How far the slanted side leans along the base. The height may not exceed side a, or this is
    // the root of a negative number and raises its error. For s = 10, h = 4, a = 5 it is 3, so the
    // diagonals are the roots of 7² + 4² and 13² + 4²: 8.062 and 13.601.
    const double x = root(sub(sq(a), sq(h)));
    const double diagonal1 = root(add(sq(sub(s, x)), sq(h)));
    const double alpha = ArcSinD(div(h, a));
    // The four angles add up to 360 and come in equal pairs, so this is 180 - alpha: 53.1 goes
    // with 126.9.
    const double beta = (360 - (alpha + alpha)) / 2;
    const double diagonal2 = root(add(sq(add(x, s)), sq(h)));
    return plane(perimeter, surface,
                 {units(QStringLiteral("Diagonal 1 = "), diagonal1), units(QStringLiteral("Diagonal 2 = "), diagonal2),
                  anglePair(QStringLiteral("Angles = "), alpha, beta)});
}

// A box whose face diagonal is f and whose height is h.
QStringList spaceDiagonal(const Shown& diagonal, double f, double h)
{
    // The angle between the space diagonal and the face whose diagonal is f; its complement is the
    // angle to the upright edge. A cube gives 35.3 and 54.7 whatever its side.
    const double alpha = ArcTanD(div(h, f));
    return {units(QStringLiteral("4 Diagonals = "), diagonal) + QStringLiteral(" each"),
            anglePair(QStringLiteral("Diagonal Angles = "), alpha, 90 - alpha)};
}

// Splits the polygon into n triangles with base s and the apothem as height. For n = 6 and s = 2
// the apothem is 1.732, the radius 2, the area 10.392 and the number of diagonals 3 * 6 / 2 = 9. n
// must already be a whole number of 3 or more, which checkDimensions() sees to.
ShapeResult polygon(double n, double s)
{
    const double t = std::tan(div(kShapePi, n));
    const double apothem = div(s, add(t, t));
    const Shown perimeter(mul(s, n), rt::shortestDecimal(s) * rt::shortestDecimal(n));
    const double radius = div(apothem, std::cos(div(kShapePi, n)));
    const double surface = mul(mul(mul(n, 0.5), apothem), s);
    // The angles are fractions of the sides typed, rounded from their exact values: 24000 sides
    // have a central angle of 0.015 and 4800 an interior one of 179.925, halves that read 0.02 and
    // 179.92.
    const mpq_class sides = rt::shortestDecimal(n);
    // Bypasses degrees(), which takes a double and would round that instead of the fraction.
    const auto exactAngle = [](const QString& label, const mpq_class& x) {
        return label + rt::shownRoundedText(x, 2) + sct::kDegreeSign;
    };
    return plane(perimeter, surface,
                 {exactAngle(QStringLiteral("Interior angle = "), rt::exactQuotient((sides - 2) * 180, sides)),
                  exactAngle(QStringLiteral("Central angle = "), rt::exactQuotient(360, sides)),
                  units(QStringLiteral("Apothem = "), apothem), units(QStringLiteral("Radius = "), radius),
                  QStringLiteral("Number of diagonals = ") + rt::str(div(mul(n - 3, n), 2))});
}

ShapeResult trapezoid(double B, double b, double h, double s1, double s2)
{
    const std::vector<mpq_class> e = exactDims({B, b, h, s1, s2});
    // The indexes follow exactDims() above: e[0] is B, e[1] is b, e[2] the height, e[3] and e[4]
    // the sides.
    const Shown perimeter(add(add(add(b, B), s1), s2), e[1] + e[0] + e[3] + e[4]);
    // The inner root is the part of the bottom base lying under side 1; the rest of the base and
    // the height span the diagonal. With B = 10, h = 4 and s1 = 5 that is 10 - 3 = 7, and the
    // diagonal is 8.062. Neither side may be shorter than the height, or the inner root raises its
    // error.
    const double diagonal1 = root(add(sq(sub(B, root(sub(sq(s1), sq(h))))), sq(h)));
    const double alpha1 = ArcSinD(div(h, s1));
    const double alpha2 = ArcSinD(div(h, s2));
    const double diagonal2 = root(add(sq(sub(B, root(sub(sq(s2), sq(h))))), sq(h)));
    const Shown surface(mul(mul(add(b, B), 0.5), h), (e[1] + e[0]) / 2 * e[2]);
    // Along each slanted side the base angle and the top angle add up to 180, as the bases are
    // parallel.
    return plane(perimeter, surface,
                 {units(QStringLiteral("Diagonal 1 = "), diagonal1), units(QStringLiteral("Diagonal 2 = "), diagonal2),
                  anglePair(QStringLiteral("Base angles = "), alpha1, alpha2),
                  anglePair(QStringLiteral("Top angles = "), 180 - alpha1, 180 - alpha2)});
}

// Parameter r hides the rounding helper r() in this function, so numbers become text through
// units(), area() and angle(). For r = 3 and h = 4 the side is 5, the total surface 24 pi =
// 75.398, the lateral one 15 pi = 47.124 and the volume 12 pi = 37.699.
ShapeResult cone(double r, double h)
{
    const double side = root(add(sq(r), sq(h)));
    const std::vector<mpq_class> e = exactDims({r, h});
    const double surface = mul(add(side, r), mul(r, kShapePi));
    const double lateral = mul(mul(r, kShapePi), side);
    const double space = div(mul(mul(sq(r), kShapePi), h), 3);
    // The axis halves the apex angle, so the half angle is taken twice: 36.87 + 36.87 reads 73.7
    // for r = 3 and h = 4.
    const double apex = ArcTanD(div(r, h)) + ArcTanD(div(r, h));
    const double base = ArcTanD(div(h, r));
    return solid(surface, space,
                 {units(QStringLiteral("Side = "), rootOf(side, e[0] * e[0] + e[1] * e[1])),
                  area(QStringLiteral("Lateral Surface Area = "), lateral),
                  angle(QStringLiteral("Apex angle = "), apex), angle(QStringLiteral("Base angle = "), base)},
                 QStringLiteral("Total Surface Area = "));
}

ShapeResult truncatedCone(double R, double r, double h)
{
    // The slant length, from the height and the difference of the radii. Only the square of that
    // difference counts, so either radius may be the larger. R = 5, r = 2, h = 4 gives 5, and with
    // it a surface of 64 pi, a lateral surface of 35 pi and a volume of 52 pi.
    const double side = root(add(sq(h), sq(sub(R, r))));
    const std::vector<mpq_class> e = exactDims({R, r, h});
    const mpq_class drop = e[0] - e[1];
    const double surface = mul(add(mul(add(r, side), r), mul(add(side, R), R)), kShapePi);
    const double space = div(mul(add(sq(r), add(sq(R), mul(r, R))), mul(h, kShapePi)), 3);
    const double lateral = mul(mul(add(r, R), kShapePi), side);
    return solid(surface, space,
                 {units(QStringLiteral("Side = "), rootOf(side, e[2] * e[2] + drop * drop)),
                  area(QStringLiteral("Lateral Surface Area = "), lateral)});
}

ShapeResult pyramid(double B, double h)
{
    // The slant height of a face, measured to the middle of a base edge and not along a corner
    // edge. For B = 6 and h = 4 it is 5, so the lateral surface is 12 * 5 = 60, the whole surface
    // 96 and the volume 48.
    const double side = root(add(sq(h), sq(div(B, 2))));
    const double surface = add(sq(B), mul(add(B, B), side));
    const std::vector<mpq_class> e = exactDims({B, h});
    const Shown space(div(mul(sq(B), h), 3), e[0] * e[0] * e[1] / 3);
    const double lateral = mul(add(B, B), side);
    return solid(surface, space,
                 {units(QStringLiteral("Side = "), rootOf(side, e[1] * e[1] + e[0] * e[0] / 4)),
                  area(QStringLiteral("Lateral Surface Area = "), lateral)});
}

} // namespace

const std::vector<ShapeRow>& shapeTable()
{
    // Shared by the circle, cylinder, sphere and cone rows, and so declared ahead of the table
    // that copies it.
    static const ShapeBox radius{QStringLiteral("Radius (r)"), QStringLiteral(" Radius = 1/2 Diameter ")};
    // Built on the first call and kept until the program ends, so references and pointers to its
    // rows stay valid. Moving a box within a row shifts the indexes that computeShape() and
    // checkDimensions() use.
    static const std::vector<ShapeRow> table = {
        {Shape::Circle, QStringLiteral("2D - Circle"), {radius}},
        {Shape::Square, QStringLiteral("2D - Square"), {{QStringLiteral("Side (s)"), QStringLiteral(" Length of one side ")}}},
        {Shape::Rectangle, QStringLiteral("2D - Rectangle"),
         {{QStringLiteral("Length (L)"), {}}, {QStringLiteral("Width (W)"), {}}}},
        {Shape::Triangle, QStringLiteral("2D - Triangle"),
         {{QStringLiteral("Base (B)"), QStringLiteral(" Length of given side ")},
          {QStringLiteral("Height (h)"), QStringLiteral(" Length of line perpendicular to base")},
          {QStringLiteral("Side (s2)"), QStringLiteral(" Length of other side ")},
          {QStringLiteral("Side (s3)"), QStringLiteral(" Length of other side ")}}},
        {Shape::Trapezoid, QStringLiteral("2D - Trapezoid"),
         {{QStringLiteral("Base 1 (B)"), QStringLiteral(" Length of Bottom base ")},
          {QStringLiteral("Base 2 (b)"), QStringLiteral(" Lenght of Top base ")},
          {QStringLiteral("Height (h)"), QStringLiteral(" Length of Line perpendicular to bottom base ")},
          {QStringLiteral("Side 1 (s1)"), QStringLiteral(" Lenght of one side ")},
          {QStringLiteral("Side 2 (s2)"), QStringLiteral(" Length of other side ")}}},
        {Shape::Rhombus, QStringLiteral("2D - Rhombus"),
         {{QStringLiteral("Side (s)"), QStringLiteral(" Length of any side ")},
          {QStringLiteral("Height (h)"), QStringLiteral(" Length of line perpendicular to any side ")}}},
        {Shape::Parallelogram, QStringLiteral("2D - Parallelogram"),
         {{QStringLiteral("Base Side (s)"), QStringLiteral(" Length of given side ")},
          {QStringLiteral("Height (h)"), QStringLiteral(" Length of line perpendicular to given side ")},
          {QStringLiteral("Other side (a)"), QStringLiteral(" Length of other side ")}}},
        {Shape::RegularPolygon, QStringLiteral("2D - Regular Polygon"),
         {{QStringLiteral("Num. of sides (n)"), QStringLiteral(" Number of sides of the polyhedron ")},
          {QStringLiteral("Side (s)"), QStringLiteral(" Length of each side ")}}},
        {Shape::Cylinder, QStringLiteral("3D - Cylinder"),
         {radius, {QStringLiteral("Height (h)"), QStringLiteral(" Height of cylinder")}}},
        {Shape::Cube, QStringLiteral("3D - Cube"), {{QStringLiteral("Side (s)"), QStringLiteral(" Length of each side ")}}},
        {Shape::RectangularSolid, QStringLiteral("3D - Rectangular Solid"),
         {{QStringLiteral("Length (L)"), {}}, {QStringLiteral("Width (W)"), {}}, {QStringLiteral("Height (H)"), {}}}},
        {Shape::Sphere, QStringLiteral("3D - Sphere"), {radius}},
        {Shape::Cone, QStringLiteral("3D - Cone"),
         {radius, {QStringLiteral("Height (h)"), QStringLiteral(" Height of cone from base ")}}},
        {Shape::TruncatedCone, QStringLiteral("3D - Truncated Cone"),
         {{QStringLiteral("Base radius (R)"), QStringLiteral(" Radius = 1/2 diameter ")},
          {QStringLiteral("Top radius (r)"), QStringLiteral(" Radius = 1/2 diameter ")},
          {QStringLiteral("Height (h)"), QStringLiteral(" Height from base to top")}}},
        {Shape::SquarePyramid, QStringLiteral("3D - Square Pyramid"),
         {{QStringLiteral("Base (B)"), QStringLiteral(" Length of Base ")},
          {QStringLiteral("Height (h)"), QStringLiteral(" Height base to tip ")}}},
    };
    return table;
}

// Compares the whole text, case included. The result points into the static table and is not to be
// deleted; nullptr means that no row has this text.
const ShapeRow* findShape(const QString& listText)
{
    for (const ShapeRow& row : shapeTable()) {
        if (row.listText == listText) return &row;
    }
    return nullptr;
}

// Returns the first refusal with the index of the box at fault, or nothing when the values pass.
// Only single values are judged: dimensions that do not fit together, such as a rhombus higher
// than its side, raise an error later in the arithmetic.
std::optional<ShapeRefusal> checkDimensions(Shape shape, const std::vector<double>& dims)
{
    // Tested before the general rule, so 0 or -2 sides also get this sentence. 2.5 fails the first
    // half, 4.5 the second.
    if (shape == Shape::RegularPolygon && (dims.at(0) < 3 || dims.at(0) != std::floor(dims.at(0))))
        return ShapeRefusal{QStringLiteral("Number of sides must be a whole number, 3 or more"), 0};
    for (std::size_t i = 0; i < dims.size(); ++i) {
        // Written as a negation so that a NaN, for which every comparison is false, is refused
        // too.
        if (!(dims[i] > 0)) return ShapeRefusal{QStringLiteral("Every value must be greater than 0"), int(i)};
    }
    return std::nullopt;
}

// Expects dimensions in the box order of the shape's row and already passed by checkDimensions().
// at() throws when the list is too short for the shape. Errors of the checked arithmetic go up to
// the caller.
ShapeResult computeShape(Shape shape, const std::vector<double>& d)
{
    const std::vector<mpq_class> e = exactDims(d);
    switch (shape) {
    case Shape::Circle: {
        const double r = d.at(0);
        // Built directly and not through plane(), whose first label is "Perimeter = ".
        return {units(QStringLiteral("Circumference = "), mul(add(r, r), kShapePi)),
                area(QStringLiteral("Area = "), mul(sq(r), kShapePi)),
                {units(QStringLiteral("Diameter = "), Shown(add(r, r), 2 * e[0]))}};
    }
    case Shape::Square: {
        const double s = d.at(0);
        // No exact square is needed here: s times the root of 2 is irrational for any typed side,
        // so it can't be exactly a half.
        const double diagonal = root(add(sq(s), sq(s)));
        return plane(Shown(mul(s, 4), 4 * e[0]), Shown(sq(s), e[0] * e[0]),
                     {units(QStringLiteral("2 Diagonals = "), diagonal) + QStringLiteral(" each"),
                      QStringLiteral("Diagonal Angle = 45") + sct::kDegreeSign});
    }
    case Shape::Rectangle: {
        const double L = d.at(0), W = d.at(1);
        // This diagonal can come out as a plain decimal, as 5 does for 3 by 4, so it goes through
        // rootOf().
        const double diagonal = root(add(sq(W), sq(L)));
        const double alpha = ArcTanD(div(W, L));
        return plane(Shown(add(add(L, W), add(L, W)), 2 * (e[0] + e[1])), Shown(mul(L, W), e[0] * e[1]),
                     {units(QStringLiteral("2 Diagonals = "), rootOf(diagonal, e[0] * e[0] + e[1] * e[1]))
                          + QStringLiteral(" each"),
                      anglePair(QStringLiteral("Diagonal Angles = "), alpha, 90 - alpha)});
    }
    case Shape::Triangle: {
        const double B = d.at(0), h = d.at(1), s2 = d.at(2), s3 = d.at(3);
        const Shown perimeter(add(add(s2, B), s3), e[2] + e[0] + e[3]);
        const Shown surface(mul(mul(B, 0.5), h), e[0] / 2 * e[1]);
        // The height stands opposite this angle in the right triangle whose hypotenuse is s2. B =
        // 14, h = 12, s2 = 13 and s3 = 15 give A = 67.4, B = 53.1 and C = 59.5.
        const double a = ArcSinD(div(h, s2));
        const double b = ArcSinD(div(h, s3));
        return plane(perimeter, surface,
                     {angle(QStringLiteral("Angle A = "), a), angle(QStringLiteral("Angle B = "), b),
                      angle(QStringLiteral("Angle C = "), 180 - a - b)});
    }
    case Shape::Trapezoid: return trapezoid(d.at(0), d.at(1), d.at(2), d.at(3), d.at(4));
    // All sides are equal, so the side serves both as the base and as the slanted side.
    case Shape::Rhombus: return slanted(d.at(0), d.at(1), d.at(0), Shown(mul(d.at(0), 4), 4 * e[0]));
    case Shape::Parallelogram: {
        // The boxes are base, height, other side, so a is d[2] and its exact form e[2].
        const double s = d.at(0), a = d.at(2);
        return slanted(s, d.at(1), a, Shown(add(add(a, s), add(a, s)), 2 * (e[2] + e[0])));
    }
    case Shape::RegularPolygon: return polygon(d.at(0), d.at(1));
    case Shape::Cylinder: {
        const double r = d.at(0), h = d.at(1);
        constexpr double twoPi = 6.28318530717958;
        // For r = 2 and h = 5 the total surface is 7 * 4 pi = 87.965, and the volume and the
        // lateral surface are both 20 pi = 62.832.
        return solid(mul(add(h, r), mul(r, twoPi)), mul(mul(sq(r), kShapePi), h),
                     {area(QStringLiteral("Lateral Surface Area = "), mul(mul(r, twoPi), h))});
    }
    case Shape::Cube: {
        const double s = d.at(0);
        const Shown surface(mul(sq(s), 6), 6 * e[0] * e[0]);
        const Shown space(rt::pow(s, 3), e[0] * e[0] * e[0]);
        // As with the square, the root of 3 keeps this from being exactly a half, so the double
        // alone is passed on.
        const double diagonal = mul(rt::pow(3, 0.5), s);
        const double face = root(add(sq(s), sq(s)));
        return solid(surface, space, spaceDiagonal(diagonal, face, s));
    }
    case Shape::RectangularSolid: {
        const double L = d.at(0), W = d.at(1), H = d.at(2);
        // Twice the sum of the three different faces: 2, 3 and 6 give 2 * (12 + 6 + 18) = 72, with
        // a space diagonal of exactly 7.
        const Shown surface(add(add(mul(add(L, L), H), mul(add(L, L), W)), mul(add(W, W), H)),
                            2 * (e[0] * e[2] + e[0] * e[1] + e[1] * e[2]));
        const Shown space(mul(mul(L, W), H), e[0] * e[1] * e[2]);
        const double diagonal = root(add(sq(H), add(sq(W), sq(L))));
        const double face = root(add(sq(W), sq(L)));
        return solid(surface, space, spaceDiagonal(rootOf(diagonal, e[2] * e[2] + e[1] * e[1] + e[0] * e[0]), face, H));
    }
    case Shape::Sphere: {
        const double r = d.at(0);
        // For r = 3 both the surface and the volume come to 36 pi = 113.097.
        return solid(mul(sq(r), 12.56637061435916), mul(rt::pow(r, 3), mul(div(4.0, 3.0), kShapePi)),
                     {units(QStringLiteral("Diameter = "), Shown(add(r, r), 2 * e[0]))});
    }
    case Shape::Cone: return cone(d.at(0), d.at(1));
    case Shape::TruncatedCone: return truncatedCone(d.at(0), d.at(1), d.at(2));
    case Shape::SquarePyramid: return pyramid(d.at(0), d.at(1));
    }
    // Reached only by a value that none of the cases names; every case returns on its own.
    return {};
}

} // namespace geo
