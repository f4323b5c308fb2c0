#pragma once
// Perimeter, area, surface and volume of fifteen plane and solid shapes, with their further
// values (diagonals, angles, apothem, slant side, lateral area).
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace geo {

enum class Shape {
    Circle, Square, Rectangle, Triangle, Trapezoid, Rhombus, Parallelogram, RegularPolygon,
    Cylinder, Cube, RectangularSolid, Sphere, Cone, TruncatedCone, SquarePyramid,
};

// The caption and tooltip of one input box.
struct ShapeBox {
    QString caption;
    QString tooltip;
};

struct ShapeRow {
    Shape shape;
    QString listText;
    std::vector<ShapeBox> boxes;  // in box order; one to five
};

// The fifteen shapes in list order.
const std::vector<ShapeRow>& shapeTable();
// The row whose list text this is, or null.
const ShapeRow* findShape(const QString& listText);

struct ShapeResult {
    QString firstLine;
    QString secondLine;
    QStringList moreInfo;  // one item per value, shown with an empty line between them
};

// Dimensions that cannot describe the shape: every dimension must be above 0 and the polygon's
// number of sides a whole number of at least 3.
struct ShapeRefusal {
    QString message;
    int box;  // the box to put the focus in
};
std::optional<ShapeRefusal> checkDimensions(Shape shape, const std::vector<double>& dims);

// The results for the dimensions in box order. Raises the run-time error of a step that has no
// answer (a height longer than its side, an overflow).
ShapeResult computeShape(Shape shape, const std::vector<double>& dims);

} // namespace geo
