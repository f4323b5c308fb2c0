// Measures of the fifteen shapes, the refused dimensions and the steps that have no answer.
#include "kit/Checks.h"
#include "kit/TextSigns.h"
#include "platform/RuntimeError.h"
#include "tools/triangles_geometry/Dms.h"
#include "tools/triangles_geometry/Shapes.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace geo;

namespace {

// "@" stands for the degree sign, "|" separates the More Info items.
QString shapeText(const char* text)
{
    QString s = QString::fromUtf8(text);
    return s.replace(u'@', sct::kDegreeSign);
}

// One shape with its dimensions in the order of its input boxes, its two main result lines and its
// further values joined into one text.
struct ShapeCase {
    Shape shape;
    std::vector<double> dims;
    const char* first;
    const char* second;
    const char* more;
};

} // namespace

TEST(GeoShapes, EveryShapeGivesItsResultsAndFurtherValues)
{
    // The trapezoid 10, 4, 4, 5, 5 has bases 10 and 4, height 4 and two sides of 5. Its area is
    // (10 + 4) / 2 * 4 = 28; each side reaches 3 inwards, so a diagonal is the root of 7 * 7 + 4 *
    // 4, 8.062. The truncated cone 2, 1, 1 has the side 1.414 and the lateral area pi * (2 + 1) *
    // 1.414 = 13.329; the two circles add 5 * pi for 29.037. Polygon angles are rounded to two
    // places, those of the other shapes to one.
    const ShapeCase cases[] = {
        {Shape::Circle, {1}, "Circumference = 6.283 units", "Area = 3.142 sq units", "Diameter = 2 units"},
        {Shape::Square, {1}, "Perimeter = 4 units", "Area = 1 sq units", "2 Diagonals = 1.414 units each|Diagonal Angle = 45@"},
        {Shape::Rectangle, {4, 3}, "Perimeter = 14 units", "Area = 12 sq units",
         "2 Diagonals = 5 units each|Diagonal Angles = 36.9@ and 53.1@"},
        {Shape::Triangle, {6, 4, 5, 5}, "Perimeter = 16 units", "Area = 12 sq units",
         "Angle A = 53.1@|Angle B = 53.1@|Angle C = 73.7@"},
        {Shape::Trapezoid, {10, 4, 4, 5, 5}, "Perimeter = 24 units", "Area = 28 sq units",
         "Diagonal 1 = 8.062 units|Diagonal 2 = 8.062 units|Base angles = 53.1@ and 53.1@|Top angles = 126.9@ and 126.9@"},
        {Shape::Rhombus, {5, 4}, "Perimeter = 20 units", "Area = 20 sq units",
         "Diagonal 1 = 4.472 units|Diagonal 2 = 8.944 units|Angles = 53.1@ and 126.9@"},
        {Shape::Parallelogram, {6, 4, 5}, "Perimeter = 22 units", "Area = 24 sq units",
         "Diagonal 1 = 5 units|Diagonal 2 = 9.849 units|Angles = 53.1@ and 126.9@"},
        {Shape::RegularPolygon, {6, 1}, "Perimeter = 6 units", "Area = 2.598 sq units",
         "Interior angle = 120@|Central angle = 60@|Apothem = 0.866 units|Radius = 1 units|Number of diagonals = 9"},
        {Shape::RegularPolygon, {7, 2}, "Perimeter = 14 units", "Area = 14.536 sq units",
         "Interior angle = 128.57@|Central angle = 51.43@|Apothem = 2.077 units|Radius = 2.305 units|Number of diagonals = 14"},
        {Shape::Cylinder, {1, 1}, "Surface Area = 12.566 sq units", "Volume = 3.142 cubic units",
         "Lateral Surface Area = 6.283 sq units"},
        {Shape::Cube, {1}, "Surface Area = 6 sq units", "Volume = 1 cubic units",
         "4 Diagonals = 1.732 units each|Diagonal Angles = 35.3@ and 54.7@"},
        {Shape::RectangularSolid, {3, 4, 12}, "Surface Area = 192 sq units", "Volume = 144 cubic units",
         "4 Diagonals = 13 units each|Diagonal Angles = 67.4@ and 22.6@"},
        {Shape::Sphere, {1}, "Surface Area = 12.566 sq units", "Volume = 4.189 cubic units", "Diameter = 2 units"},
        {Shape::Cone, {3, 4}, "Total Surface Area = 75.398 sq units", "Volume = 37.699 cubic units",
         "Side = 5 units|Lateral Surface Area = 47.124 sq units|Apex angle = 73.7@|Base angle = 53.1@"},
        {Shape::TruncatedCone, {2, 1, 1}, "Surface Area = 29.037 sq units", "Volume = 7.33 cubic units",
         "Side = 1.414 units|Lateral Surface Area = 13.329 sq units"},
        {Shape::SquarePyramid, {6, 4}, "Surface Area = 96 sq units", "Volume = 48 cubic units",
         "Side = 5 units|Lateral Surface Area = 60 sq units"},
        // Right-angled cases: a ratio of exactly 1 gives 90 degrees.
        {Shape::Triangle, {3, 4, 4, 5}, "Perimeter = 12 units", "Area = 6 sq units",
         "Angle A = 90@|Angle B = 53.1@|Angle C = 36.9@"},
        {Shape::Trapezoid, {7, 4, 4, 4, 5}, "Perimeter = 20 units", "Area = 22 sq units",
         "Diagonal 1 = 8.062 units|Diagonal 2 = 5.657 units|Base angles = 90@ and 53.1@|Top angles = 90@ and 126.9@"},
        {Shape::Rhombus, {2, 2}, "Perimeter = 8 units", "Area = 4 sq units",
         "Diagonal 1 = 2.828 units|Diagonal 2 = 2.828 units|Angles = 90@ and 90@"},
    };
    for (const auto& c : cases) {
        const ShapeResult r = computeShape(c.shape, c.dims);
        // The expected first line is printed with each failure, since the loop has no other name
        // for its case.
        EXPECT_EQ(r.firstLine, c.first) << c.first;
        EXPECT_EQ(r.secondLine, c.second) << c.first;
        // Joining the items compares their number and order along with their texts.
        EXPECT_EQ(r.moreInfo.join(u'|'), shapeText(c.more)) << c.first;
    }
}

// Products, sums and roots of the typed dimensions are rounded as the exact values they are: a half
// at the fourth place goes to the even neighbour.
TEST(GeoShapes, HalvesOfTypedDimensions)
{
    // Only the line with the half is given, because the other lines of these shapes are not what
    // is being tested.
    struct Case {
        Shape shape;
        std::vector<double> dims;
        const char* line;  // the line that holds a half
    };
    // 51.21 * 91.45 is 4683.1545, whose half goes down to the even 4683.154, while 16.77 * 59.75
    // is 1002.0075 and goes up to 1002.008. The binary product of the doubles can fall just beside
    // such a half, so plain rounding of it could go the wrong way. Roots follow the same rule:
    // 0.0012 and 0.0009 give a diagonal of exactly 0.0015, shown as 0.002, and a diameter of
    // 0.0005 shows as 0.
    const Case cases[] = {
        {Shape::Rectangle, {51.21, 91.45}, "Area = 4683.154 sq units"},
        {Shape::Rectangle, {16.77, 59.75}, "Area = 1002.008 sq units"},
        {Shape::Rectangle, {0.0012, 0.0009}, "2 Diagonals = 0.002 units each"},
        {Shape::Triangle, {17.42, 90.75, 100, 100}, "Area = 790.432 sq units"},
        {Shape::Trapezoid, {14.91, 69.44, 9.7, 10, 10}, "Area = 409.098 sq units"},
        {Shape::RectangularSolid, {91.25, 56.94, 3.78}, "Volume = 19640.03 cubic units"},
        {Shape::RectangularSolid, {0.0005, 0.001, 0.001}, "4 Diagonals = 0.002 units each"},
        {Shape::SquarePyramid, {38.5, 54.93}, "Volume = 27139.998 cubic units"},
        {Shape::Cone, {0.0009, 0.0012}, "Side = 0.002 units"},
        {Shape::Circle, {0.00025}, "Diameter = 0 units"},
        // 360 / 24000 is 0.015 and 360 / 14400 is 0.025: halves read 0.02.
        {Shape::RegularPolygon, {24000, 1}, "Central angle = 0.02\u00B0"},
        {Shape::RegularPolygon, {14400, 1}, "Central angle = 0.02\u00B0"},
    };
    for (const Case& c : cases) {
        const ShapeResult r = computeShape(c.shape, c.dims);
        // The half may sit in a main line or in a further value, so all of them are searched;
        // contains needs a whole line to match, not a part of one.
        const QStringList lines = QStringList{r.firstLine, r.secondLine} + r.moreInfo;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line))) << c.line << "\n" << lines.join(u'|').toStdString();
    }
}

TEST(GeoShapes, TableHasFifteenShapesWithTheirBoxes)
{
    const auto& table = shapeTable();
    // The size is asserted before front() and back(), which must not be called on an empty table.
    ASSERT_EQ(table.size(), 15u);
    EXPECT_EQ(table.front().listText, "2D - Circle");
    EXPECT_EQ(table.back().listText, "3D - Square Pyramid");
    // Shapes are looked up by their full list text, prefix included. The result is a pointer that
    // is null for an unknown text, as the last check shows, so it is asserted before use.
    const ShapeRow* trapezoid = findShape(QStringLiteral("2D - Trapezoid"));
    ASSERT_TRUE(trapezoid);
    // The assertion stops the test before a box is read by index.
    ASSERT_EQ(trapezoid->boxes.size(), 5u);
    EXPECT_EQ(trapezoid->boxes[1].tooltip, " Lenght of Top base ");
    EXPECT_EQ(findShape(QStringLiteral("3D - Rectangular Solid"))->boxes[2].caption, "Height (H)");
    EXPECT_EQ(findShape(QStringLiteral("Hexagon")), nullptr);
}

TEST(GeoShapes, DimensionsThatDescribeNoShapeAreRefused)
{
    const QString sides = QStringLiteral("Number of sides must be a whole number, 3 or more");
    const QString positive = QStringLiteral("Every value must be greater than 0");
    // The box is the index of the offending dimension: in the trapezoid the -5 is the fifth value,
    // so box 4 is reported.
    const struct {
        Shape shape;
        std::vector<double> dims;
        QString message;
        int box;
    } cases[] = {
        {Shape::RegularPolygon, {2.9, 1}, sides, 0},
        {Shape::RegularPolygon, {4.5, 1}, sides, 0},
        {Shape::RegularPolygon, {-6, 1}, sides, 0},
        {Shape::RegularPolygon, {6, 0}, positive, 1},
        {Shape::Circle, {-1}, positive, 0},
        {Shape::Circle, {0}, positive, 0},
        {Shape::Trapezoid, {10, 4, 4, 5, -5}, positive, 4},
        {Shape::Cone, {3, 0}, positive, 1},
    };
    for (const auto& c : cases) {
        const auto refusal = checkDimensions(c.shape, c.dims);
        // The refusal is optional, so its presence is asserted before its message and box are
        // read.
        ASSERT_TRUE(refusal.has_value()) << c.dims[0];
        EXPECT_EQ(refusal->message, c.message) << c.dims[0];
        EXPECT_EQ(refusal->box, c.box) << c.dims[0];
    }
    // The accepted limits: three sides are just enough, and a length has no minimum beyond being
    // above 0, so 1e-9 passes.
    EXPECT_FALSE(checkDimensions(Shape::RegularPolygon, {3, 1}).has_value());
    EXPECT_FALSE(checkDimensions(Shape::Cube, {1e-9}).has_value());
}

// These dimensions are all above 0, so the rule for positive values does not stop them; the
// calculation itself has to raise the error. In the triangle the height 6 over the side 5 gives a
// ratio of 1.2, and no sine exceeds 1.
TEST(GeoShapes, StepsWithoutAnAnswerRaiseTheirErrors)
{
    // A height longer than its side: the arcsine or square root has no value.
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::Triangle, {6, 6, 5, 5}); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::Trapezoid, {10, 4, 6, 5, 5}); }), rt::ErrInvalidCall);
    // Here the side comes first and the height second, so 4, 5 is the impossible order of the
    // valid 5, 4 used above.
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::Rhombus, {4, 5}); }), rt::ErrInvalidCall);
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::Parallelogram, {6, 5, 4}); }), rt::ErrInvalidCall);
    // Too large for double precision.
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::Circle, {1e200}); }), rt::ErrOverflow);
    // The square, 1e206, still fits a double but the cube, 1e309, does not, so it is the volume
    // that overflows and not the surface.
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::Sphere, {1e103}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::RectangularSolid, {1e300, 1e300, 1}); }), rt::ErrOverflow);
    // Both dimensions are valid doubles and 1e308 counts as a whole number; it is their product,
    // the perimeter, that is too large.
    EXPECT_EQ(kit::errorOf([] { computeShape(Shape::RegularPolygon, {1e308, 1e308}); }), rt::ErrOverflow);
}
