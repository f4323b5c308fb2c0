/*
 * Draws toolbar pictures in code, so that an icon needs no image file and is painted afresh for
 * the size asked. A key is looked up in one constant table, whose row gives a colour family, a
 * shape and a short text. toolbarIcon wraps that row in an icon engine, and nothing is drawn until
 * the icon is shown. Painting lays a shaded tile, then the shape, then the text, in a 24 x 24 grid
 * scaled to the target. Finished pixmaps go into Qt's application-wide cache, where engines of the
 * same picture share them.
 */
#include "shell/ToolbarIcons.h"

#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

enum class Family { Command, Triangles, Geometry, Math, Equations, Fractions, Statistics, Graphing,
                    Finance, Probability, Dates, Physics, Chemistry, Misc };

// Shapes drawn on the tile, in a 24 x 24 grid; None leaves the tile to the glyph.
enum class Shape { None, Exit, Help, CloseAll, Close, Centre, Cascade, SideBySide, Stacked, Cut, Copy,
                   Paste, RightTriangle, RightAngleMark, Triangle, Similar, Clock, Calendar, Pie, Scatter,
                   Growth, Bell, Line, TwoLines, Parabola, Shapes, Parallel, Vectors, Wave, Lock, Die,
                   Trajectory, Circular, Lens, Table, Spring, Rgb, Polar };

// One row of the table below. Engines keep a pointer to their row, so rows must live as long as
// the icons do; the key is read as Latin-1, the glyph as UTF-8.
struct Picture {
    const char* key;
    Family family;
    Shape shape;
    const char* glyph; // UTF-8; drawn over the shape (small, lower right) or alone (centred)
};

// The order here is the order toolbarPictureKeys gives. Keys are matched exactly, capitals
// included, and must be unique: of two equal ones the lookup would find only the later, while the
// key list would show both.
const Picture kPictures[] = {
    {"exit", Family::Command, Shape::Exit, ""},
    {"MSGBOX02", Family::Command, Shape::Help, "?"},
    {"closeall", Family::Command, Shape::CloseAll, ""},
    {"close", Family::Command, Shape::Close, ""},
    {"centg", Family::Command, Shape::Centre, ""},
    {"cascg", Family::Command, Shape::Cascade, ""},
    {"horizg", Family::Command, Shape::SideBySide, ""},
    {"vertg", Family::Command, Shape::Stacked, ""},
    {"Cut", Family::Command, Shape::Cut, ""},
    {"Copy", Family::Command, Shape::Copy, ""},
    {"Paste", Family::Command, Shape::Paste, ""},

    {"pyt", Family::Triangles, Shape::RightTriangle, "c²"},
    {"trg", Family::Triangles, Shape::RightAngleMark, "θ"},
    {"any", Family::Triangles, Shape::Triangle, ""},
    {"sim", Family::Triangles, Shape::Similar, ""},
    {"sct", Family::Triangles, Shape::None, "sin"},
    {"quad", Family::Geometry, Shape::Shapes, ""},
    {"PLANE", Family::Geometry, Shape::Parallel, ""},

    {"div", Family::Math, Shape::None, "x÷"},
    {"prime", Family::Math, Shape::None, "2·3"},
    {"conv", Family::Math, Shape::None, "01"},
    {"units", Family::Math, Shape::None, "cm"},
    {"roman", Family::Math, Shape::None, "XIV"},
    {"BICYCLE", Family::Math, Shape::None, "log"},
    {"IMG50", Family::Math, Shape::None, "√"},
    {"fctmth", Family::Math, Shape::None, "+÷"},
    {"complex31", Family::Math, Shape::None, "i"},
    {"Logic", Family::Math, Shape::None, "&|"},
    {"matrixIcon", Family::Math, Shape::None, "[ ]"},
    {"mult", Family::Math, Shape::None, "×"},
    {"rap", Family::Math, Shape::None, "a:b"},

    {"eqns", Family::Equations, Shape::None, "x,y"},
    {"IMG47", Family::Equations, Shape::None, "x²"},
    {"trinom", Family::Equations, Shape::None, "()()"},
    {"cts", Family::Equations, Shape::None, "(+)²"},
    {"iconWord-24", Family::Equations, Shape::None, "Abc"},

    {"fract", Family::Fractions, Shape::None, "½"},
    {"dec", Family::Fractions, Shape::None, ".5"},
    {"pie", Family::Fractions, Shape::Pie, ""},
    {"percent", Family::Fractions, Shape::None, "%"},

    {"stats", Family::Statistics, Shape::None, "σ"},
    {"lr", Family::Statistics, Shape::Scatter, ""},
    {"stat3", Family::Statistics, Shape::Growth, ""},
    {"norm", Family::Statistics, Shape::Bell, ""},

    {"esl", Family::Graphing, Shape::None, "m,b"},
    {"IMG55", Family::Graphing, Shape::Line, ""},
    {"graph2", Family::Graphing, Shape::TwoLines, ""},
    {"IMG56", Family::Graphing, Shape::Parabola, ""},
    {"polar", Family::Graphing, Shape::Polar, ""},

    {"Finance", Family::Finance, Shape::None, "$"},

    {"QUESTION", Family::Probability, Shape::None, "#?"},
    {"SECUR08", Family::Probability, Shape::Lock, ""},
    {"IMG54", Family::Probability, Shape::None, "n!"},
    {"dice4", Family::Probability, Shape::Die, ""},

    {"TIMER01", Family::Dates, Shape::Clock, ""},
    {"cal2", Family::Dates, Shape::Calendar, "28"},
    {"IMG49", Family::Dates, Shape::Calendar, "Δ"},

    {"rays1", Family::Physics, Shape::Vectors, ""},
    {"SUN", Family::Physics, Shape::Wave, ""},
    {"motion", Family::Physics, Shape::None, "v·t"},
    {"momentum", Family::Physics, Shape::None, "mv"},
    {"trajectory", Family::Physics, Shape::Trajectory, ""},
    {"circular", Family::Physics, Shape::Circular, ""},
    {"gravity", Family::Physics, Shape::None, "Gm"},
    {"energy", Family::Physics, Shape::None, "KE"},
    {"light", Family::Physics, Shape::Lens, ""},
    {"ohms", Family::Physics, Shape::None, "Ω"},
    {"spring", Family::Physics, Shape::Spring, ""},

    {"gases", Family::Chemistry, Shape::None, "PV"},
    {"Heat", Family::Chemistry, Shape::None, "Q"},
    {"gibbs", Family::Chemistry, Shape::None, "ΔG"},
    {"chem1", Family::Chemistry, Shape::None, "MW"},
    {"ef", Family::Chemistry, Shape::None, "EF"},
    {"nuclear2", Family::Chemistry, Shape::None, "t½"},
    {"periodic3", Family::Chemistry, Shape::Table, ""},
    {"chemistry", Family::Chemistry, Shape::None, "M"},
    {"solution2", Family::Chemistry, Shape::None, "ΔT"},

    {"RGB", Family::Misc, Shape::Rgb, ""},
};

QColor familyColour(Family family)
{
    // There is no default case, so a compiler that warns of unhandled enum values points at a
    // family added without a colour. The grey after the switch is what such a family would get.
    switch (family) {
    case Family::Command: return QColor(0x4a, 0x60, 0x78);
    case Family::Triangles: return QColor(0xd0, 0x74, 0x1c);
    case Family::Geometry: return QColor(0xb4, 0x55, 0x22);
    case Family::Math: return QColor(0x2a, 0x64, 0xb4);
    case Family::Equations: return QColor(0x74, 0x48, 0xac);
    case Family::Fractions: return QColor(0x17, 0x8c, 0x7e);
    case Family::Statistics: return QColor(0x38, 0x8c, 0x38);
    case Family::Graphing: return QColor(0x1f, 0x7a, 0x55);
    case Family::Finance: return QColor(0xa8, 0x82, 0x10);
    case Family::Probability: return QColor(0xb4, 0x36, 0x6e);
    case Family::Dates: return QColor(0x80, 0x52, 0x30);
    case Family::Physics: return QColor(0xb8, 0x30, 0x30);
    case Family::Chemistry: return QColor(0x1f, 0x7c, 0xaa);
    case Family::Misc: return QColor(0x5a, 0x5a, 0x5a);
    }
    return Qt::gray;
}

const Picture* findPicture(const QString& key)
{
    // Built once, on the first call, and then only read. The map holds pointers into kPictures
    // rather than copies, which is what lets an engine keep the result.
    static const std::map<QString, const Picture*> byKey = [] {
        std::map<QString, const Picture*> map;
        for (const Picture& picture : kPictures) map[QString::fromLatin1(picture.key)] = &picture;
        return map;
    }();
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

// Text fitted into a box, as large as it fits.
void drawGlyph(QPainter& p, const QRectF& box, const QString& text)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    // Measured once at the box's height, then scaled down to fit.
    font.setPixelSize(std::max(1, int(box.height())));
    const QFontMetricsF metrics(font);
    // The tightest of three limits; 1.0 keeps the font from growing past the box's height. For a
    // box of 20 x 18 the trial size is 18, and a text measured 40 wide gives 20 / 40 = 0.5, so the
    // final size is 9. The lower bounds of 1 prevent a division by zero.
    const qreal fit = std::min({1.0, box.width() / std::max<qreal>(1, metrics.horizontalAdvance(text)),
                                box.height() / std::max<qreal>(1, metrics.height() * 0.8)});
    // Sizes are in grid units, since the painter is already scaled. The size never goes below 4,
    // even if a long text then runs over the box.
    font.setPixelSize(std::max(4, int(box.height() * fit)));
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

// A small window with a title strip 2.5 units high. The frame takes the pen the caller set, and
// the brush is left empty, so a caller that wants a filled shape next must set its own.
void window(QPainter& p, const QRectF& r, const QColor& tile)
{
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setBrush(tile.lighter(150));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 2.5));
    p.setBrush(Qt::NoBrush);
}

void cross(QPainter& p, QPointF c, qreal half)
{
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

void axes(QPainter& p)
{
    // The save and restore give the caller its white pen back, so a curve drawn next does not get
    // the thin, see-through pen of the axes.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawLine(QPointF(4, 12), QPointF(20, 12));
    p.drawLine(QPointF(12, 4), QPointF(12, 20));
    p.restore();
}

// Works in grid units on a painter that paintPicture has scaled. It starts from a white pen and no
// brush, but the cases change both and do not put them back, so the caller sets its own pen before
// drawing text. Order within a case matters: later parts cover earlier ones, as in the cascade.
void drawShape(QPainter& p, Shape shape, const QColor& tile)
{
    const QPen white(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen dark(tile.darker(160), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(white);
    p.setBrush(Qt::NoBrush);
    switch (shape) {
    case Shape::None: break;
    case Shape::Exit:
        p.drawRect(QRectF(5, 4, 9, 16));
        p.drawLine(QPointF(10, 12), QPointF(20, 12));
        p.drawLine(QPointF(17, 9), QPointF(20, 12));
        p.drawLine(QPointF(17, 15), QPointF(20, 12));
        break;
    case Shape::Help: p.drawEllipse(QRectF(4, 4, 16, 16)); break;
    case Shape::CloseAll:
        p.setPen(dark);
        window(p, QRectF(3, 3, 12, 10), tile);
        window(p, QRectF(8, 9, 13, 11), tile);
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
        cross(p, QPointF(14.5, 15.5), 3);
        break;
    case Shape::Close:
        p.setPen(dark);
        window(p, QRectF(4, 5, 16, 14), tile);
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
        cross(p, QPointF(12, 13), 3.5);
        break;
    case Shape::Centre:
        p.drawRect(QRectF(3, 3, 18, 18));
        p.setPen(dark);
        window(p, QRectF(8, 8, 8, 8), tile);
        break;
    case Shape::Cascade:
        p.setPen(dark);
        window(p, QRectF(3, 3, 11, 9), tile);
        window(p, QRectF(6.5, 7, 11, 9), tile);
        window(p, QRectF(10, 11, 11, 9), tile);
        break;
    case Shape::SideBySide:
        p.setPen(dark);
        window(p, QRectF(3, 4, 8.5, 16), tile);
        window(p, QRectF(12.5, 4, 8.5, 16), tile);
        break;
    case Shape::Stacked:
        p.setPen(dark);
        window(p, QRectF(3, 3, 18, 8.5), tile);
        window(p, QRectF(3, 12.5, 18, 8.5), tile);
        break;
    case Shape::Cut:
        p.drawLine(QPointF(8, 4), QPointF(15, 15));
        p.drawLine(QPointF(16, 4), QPointF(9, 15));
        p.drawEllipse(QRectF(4.5, 14.5, 5.5, 5.5));
        p.drawEllipse(QRectF(14, 14.5, 5.5, 5.5));
        break;
    case Shape::Copy:
        p.setPen(dark);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 3, 10, 13));
        p.drawRect(QRectF(10, 8, 10, 13));
        p.drawLine(QPointF(12, 12), QPointF(18, 12));
        p.drawLine(QPointF(12, 15), QPointF(18, 15));
        break;
    case Shape::Paste:
        p.setPen(dark);
        p.setBrush(QColor(0xe8, 0xd0, 0x98));
        p.drawRoundedRect(QRectF(4, 5, 13, 16), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 3, 5, 3.5));
        p.drawRect(QRectF(10, 10, 10, 11));
        break;
    case Shape::RightTriangle:
    case Shape::RightAngleMark:
        p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(20, 20), QPointF(4, 5)}));
        p.drawPolyline(QPolygonF({QPointF(4, 16.5), QPointF(7.5, 16.5), QPointF(7.5, 20)}));
        break;
    case Shape::Triangle: p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(21, 19), QPointF(8, 5)})); break;
    case Shape::Similar:
        p.drawPolygon(QPolygonF({QPointF(2, 20), QPointF(13, 20), QPointF(5, 8)}));
        p.drawPolygon(QPolygonF({QPointF(14, 20), QPointF(22, 20), QPointF(16, 11)}));
        break;
    case Shape::Clock:
        p.drawEllipse(QRectF(4, 5, 16, 16));
        p.drawLine(QPointF(12, 13), QPointF(12, 8));
        p.drawLine(QPointF(12, 13), QPointF(15.5, 15));
        p.drawLine(QPointF(10, 3), QPointF(14, 3));
        break;
    case Shape::Calendar:
        p.setPen(dark);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 4.5, 17, 16));
        p.setBrush(QColor(0xc0, 0x20, 0x20));
        p.drawRect(QRectF(3.5, 4.5, 17, 4));
        break;
    case Shape::Pie:
        p.setBrush(Qt::white);
        // Qt counts pie angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // pie starts at twelve and sweeps 270 degrees, leaving the upper right quarter open; the
        // next one fills it, moved one unit right and one up so that the slice looks pulled out.
        p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, 270 * 16);
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        p.drawPie(QRectF(4, 2, 18, 18), 0, 90 * 16);
        break;
    case Shape::Scatter:
        p.setBrush(Qt::white);
        for (QPointF dot : {QPointF(6, 17), QPointF(9, 13), QPointF(12, 14), QPointF(15, 9), QPointF(18, 7)})
            p.drawEllipse(dot, 1.2, 1.2);
        p.drawLine(QPointF(4, 19), QPointF(20, 5));
        break;
    case Shape::Growth: {
        axes(p);
        QPainterPath path(QPointF(4, 19));
        path.cubicTo(QPointF(12, 19), QPointF(17, 14), QPointF(20, 4));
        p.drawPath(path);
        break;
    }
    case Shape::Bell: {
        QPainterPath path(QPointF(3, 19));
        // The two halves mirror each other about x = 12. They join smoothly because the control
        // points on both sides of (12, 5) are level with it; changing the height of one alone
        // would put a kink at the top.
        path.cubicTo(QPointF(9, 19), QPointF(9, 5), QPointF(12, 5));
        path.cubicTo(QPointF(15, 5), QPointF(15, 19), QPointF(21, 19));
        p.drawPath(path);
        p.drawLine(QPointF(3, 20), QPointF(21, 20));
        break;
    }
    case Shape::Line:
        axes(p);
        p.drawLine(QPointF(4, 19), QPointF(20, 6));
        break;
    case Shape::TwoLines:
        axes(p);
        p.drawLine(QPointF(4, 19), QPointF(20, 6));
        p.setPen(QPen(QColor(0xff, 0xe0, 0x60), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 7), QPointF(20, 17));
        break;
    case Shape::Parabola: {
        axes(p);
        QPainterPath path(QPointF(5, 4));
        // The curve does not reach its control point: halfway along, y is 4 / 4 + 30 / 2 + 4 / 4 =
        // 17, so the lowest point is (12, 17), inside the tile, though the control point lies
        // outside it.
        path.quadTo(QPointF(12, 30), QPointF(19, 4));
        p.drawPath(path);
        break;
    }
    case Shape::Shapes:
        p.drawEllipse(QRectF(3, 3, 11, 11));
        p.setBrush(tile);
        p.drawRect(QRectF(10, 10, 10, 10));
        break;
    case Shape::Parallel:
        p.drawLine(QPointF(3, 8), QPointF(21, 8));
        p.drawLine(QPointF(3, 16), QPointF(21, 16));
        p.drawLine(QPointF(8, 21), QPointF(16, 3));
        break;
    case Shape::Vectors:
        for (QLineF arrow : {QLineF(5, 19, 19, 14), QLineF(5, 19, 10, 5)}) {
            p.drawLine(arrow);
            // Each head stroke runs 4.5 units from the tip, turned 150 degrees from the shaft's
            // direction, which is 30 degrees off straight back. fromPolar builds it at the origin,
            // so it has to be moved to the tip.
            for (qreal turn : {150.0, -150.0})
                p.drawLine(QLineF::fromPolar(4.5, arrow.angle() + turn).translated(arrow.p2()));
        }
        break;
    case Shape::Wave: {
        QPainterPath path(QPointF(2, 12));
        // Four arches of 5 units each, from x = 2 to x = 22, up for even i and down for odd. For i
        // = 1 the arch runs from (7, 12) to (12, 12) with its control point at (9.5, 20), so it
        // dips to y = 16.
        for (int i = 0; i < 4; ++i) path.quadTo(QPointF(4.5 + 5 * i, i % 2 ? 20 : 4), QPointF(7 + 5 * i, 12));
        p.drawPath(path);
        break;
    }
    case Shape::Lock:
        // The arc is the upper half of its box, so it ends at y = 3 + 11 / 2 = 8.5, where the two
        // lines take over down to the body.
        p.drawArc(QRectF(7, 3, 10, 11), 0, 180 * 16);
        p.drawLine(QPointF(7, 8.5), QPointF(7, 11));
        p.drawLine(QPointF(17, 8.5), QPointF(17, 11));
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        p.drawRoundedRect(QRectF(5, 11, 14, 10), 1.5, 1.5);
        break;
    case Shape::Die:
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(4, 4, 16, 16), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(tile.darker(130));
        for (QPointF pip : {QPointF(8, 8), QPointF(16, 8), QPointF(12, 12), QPointF(8, 16), QPointF(16, 16)})
            p.drawEllipse(pip, 1.6, 1.6);
        break;
    case Shape::Trajectory: {
        p.drawLine(QPointF(3, 20), QPointF(21, 20));
        QPainterPath path(QPointF(4, 20));
        path.quadTo(QPointF(11, 0), QPointF(18, 17));
        p.drawPath(path);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(18.5, 17.5), 2, 2);
        break;
    }
    case Shape::Circular:
        p.drawEllipse(QRectF(4, 4, 16, 16));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(20, 12), 2.2, 2.2);
        p.drawLine(QPointF(12, 12), QPointF(20, 12));
        break;
    case Shape::Lens:
        p.drawEllipse(QRectF(9.5, 3, 5, 18));
        p.drawLine(QPointF(2, 8), QPointF(10, 8));
        p.drawLine(QPointF(14, 8), QPointF(22, 17));
        p.drawLine(QPointF(2, 16), QPointF(10, 16));
        p.drawLine(QPointF(14, 16), QPointF(22, 7));
        break;
    case Shape::Table:
        p.setPen(dark);
        p.setBrush(Qt::white);
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 4; ++row) {
                // Columns 1 to 3 of the top row are left out, so 17 of the 20 cells are drawn.
                const bool gap = row == 0 && col > 0 && col < 4;
                if (!gap) p.drawRect(QRectF(2.5 + col * 3.8, 4.5 + row * 3.8, 3.8, 3.8));
            }
        break;
    case Shape::Spring: {
        p.drawLine(QPointF(6, 3), QPointF(18, 3));
        QPolygonF coil;
        coil << QPointF(12, 3) << QPointF(12, 5);
        // The coil swings between x = 8 for even i and x = 16 for odd, from y = 6.5 down to y =
        // 15.3. The point added after the loop, (12, 17), is the middle of the weight's top edge.
        for (int i = 0; i < 5; ++i) coil << QPointF(i % 2 ? 16 : 8, 6.5 + i * 2.2);
        coil << QPointF(12, 17);
        p.drawPolyline(coil);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 17, 6, 4));
        break;
    }
    case Shape::Rgb:
        p.setPen(Qt::NoPen);
        // Plus adds colour channels up to their limit, so overlapping discs mix like light: red
        // and green give a yellow. The tile underneath is added in as well.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.setBrush(QColor(220, 0, 0));
        p.drawEllipse(QRectF(3, 3, 11, 11));
        p.setBrush(QColor(0, 200, 0));
        p.drawEllipse(QRectF(10, 3, 11, 11));
        p.setBrush(QColor(0, 0, 230));
        p.drawEllipse(QRectF(6.5, 10, 11, 11));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    case Shape::Polar: {
        axes(p);
        QPainterPath rose;
        // t makes one full turn in 96 steps, and the radius 8 * cos(2t) traces four petals. A
        // negative radius puts the point on the opposite side: at i = 24, a quarter turn, r is -8
        // and the point is (12, 20). Subtracting the y part allows for y growing downwards, and
        // the last step returns to the first point.
        for (int i = 0; i <= 96; ++i) {
            const double t = i * 3.14159265358979 / 48;
            const double r = 8 * std::cos(2 * t);
            const QPointF point(12 + r * std::cos(t), 12 - r * std::sin(t));
            if (i == 0) rose.moveTo(point); else rose.lineTo(point);
        }
        p.drawPath(rose);
        break;
    }
    }
}

// The caller's painter comes back as it was, because the save and restore enclose the scaling and
// every pen, brush and hint set here or in drawShape. A rect that is not square stretches the
// picture, since width and height are scaled separately.
void paintPicture(QPainter& p, const QRect& rect, const Picture& picture)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(rect.topLeft());
    p.scale(rect.width() / 24.0, rect.height() / 24.0);
    const QColor tile = familyColour(picture.family);
    QLinearGradient shade(0, 0, 0, 24);
    shade.setColorAt(0, tile.lighter(125));
    shade.setColorAt(1, tile.darker(115));
    p.setPen(QPen(tile.darker(150), 1));
    p.setBrush(shade);
    // The half-unit inset leaves room for the border: a pen 1 wide centred on 0.5 and 23.5 covers
    // 0 to 1 and 23 to 24, so the straight edges are not cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);

    drawShape(p, picture.shape, tile);
    const QString glyph = QString::fromUtf8(picture.glyph);
    if (!glyph.isEmpty()) {
        p.setPen(Qt::white);
        const bool alone = picture.shape == Shape::None || picture.shape == Shape::Help;
        QRectF box = alone ? QRectF(2, 3, 20, 18) : QRectF(11, 11, 12, 11);
        if (picture.shape == Shape::Calendar) {
            // The calendar's page is white, so its text must be dark, and the box starts at 9,
            // just below the red band that ends at 8.5.
            box = QRectF(4.5, 9, 15, 11);
            p.setPen(tile.darker(140));
        } else if (picture.shape == Shape::Help) {
            box = QRectF(6, 6, 12, 12);
        } else if (picture.shape == Shape::RightTriangle || picture.shape == Shape::RightAngleMark) {
            // The triangle fills the lower right corner, so its text goes to the free corner above
            // the slanted side.
            box = QRectF(12, 3, 11, 10);
        }
        drawGlyph(p, box, glyph);
    }
    p.restore();
}

// Lets a QIcon draw a table row on demand. Requests for a pixmap try the cache before calling
// paint; direct painting skips it. The engine does not own its row, so clones share the pointer
// and there is nothing to delete.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(const Picture* picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        if (mode != QIcon::Disabled) {
            paintPicture(*painter, rect, *m_picture);
            return;
        }
        // Disabled: the same picture in faded grey, whatever colours it has.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // The image holds rect times ratio real pixels, and setting the ratio on it lets the
        // picture be drawn in rect's own units: at ratio 2, a rect of 24 x 24 gives 48 x 48
        // pixels.
        QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter inner(&image);
        paintPicture(inner, QRect(QPoint(0, 0), rect.size()), *m_picture);
        inner.end();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(line[x]) / 2;
                // Stored colours are premultiplied by alpha; without undoing that first, soft
                // edges would count as darker than they are. Halving and adding 96 squeezes the
                // grey into 96 to 223: black becomes 96, white 255 / 2 + 96 = 223. With alpha
                // halved too, a fully transparent pixel stays transparent.
                const int grey = qGray(qUnpremultiply(line[x])) / 2 + 96;
                line[x] = qPremultiply(qRgba(grey, grey, grey, alpha));
            }
        }
        painter->drawImage(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // The icon state is left out of the key because paint ignores it. The mode must be in it,
        // or a disabled button could get the coloured picture.
        const QString cacheKey = QStringLiteral("tq-picture-%1-%2x%3-%4")
                                     .arg(QLatin1String(m_picture->key))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(cacheKey, &pixmap)) return pixmap;
        pixmap = QPixmap(size);
        // A new pixmap's content is undefined, and the tile's rounded corners leave pixels
        // unpainted, so it is cleared first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        QPixmapCache::insert(cacheKey, pixmap);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PictureEngine(m_picture); }
    QString key() const override { return QStringLiteral("tq-picture"); }

private:
    const Picture* m_picture;
};

} // namespace

QIcon toolbarIcon(const QString& pictureKey)
{
    const Picture* picture = findPicture(pictureKey);
    // QIcon takes over the engine and deletes it. An unknown key gives a null icon, which callers
    // can test with isNull().
    return picture ? QIcon(new PictureEngine(picture)) : QIcon();
}

QStringList toolbarPictureKeys()
{
    QStringList keys;
    for (const Picture& picture : kPictures) keys << QString::fromLatin1(picture.key);
    return keys;
}
