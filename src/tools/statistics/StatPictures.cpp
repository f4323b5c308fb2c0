#include "tools/statistics/StatPictures.h"

#include "platform/Colour.h"
#include "platform/SharedPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace stats {

namespace {

const QChar kMu(0x03BC);
const QChar kSigma(0x03C3);
const QChar kPi(0x03C0);

QPixmap drawDieFace(int face, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
    p.setPen(Qt::NoPen);
    p.setBrush(rt::fromBgr(0x800000));
    const double lo = side * 0.25, mid = side * 0.5, hi = side * 0.75, r = side * 0.09;
    auto pip = [&](double x, double y) { p.drawEllipse(QPointF(x, y), r, r); };
    if (face % 2 == 1) pip(mid, mid);
    if (face >= 2) {
        pip(lo, lo);
        pip(hi, hi);
    }
    if (face >= 4) {
        pip(hi, lo);
        pip(lo, hi);
    }
    if (face == 6) {
        pip(lo, mid);
        pip(hi, mid);
    }
    return pixmap;
}

QPixmap drawBlockArrow(bool up, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = side;
    QPolygonF arrow({QPointF(0.5 * s, 0.05 * s), QPointF(0.95 * s, 0.5 * s), QPointF(0.7 * s, 0.5 * s),
                     QPointF(0.7 * s, 0.95 * s), QPointF(0.3 * s, 0.95 * s), QPointF(0.3 * s, 0.5 * s),
                     QPointF(0.05 * s, 0.5 * s)});
    if (!up)
        for (QPointF& point : arrow) point.setY(s - point.y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    return pixmap;
}

QPixmap drawQuestionIcon(int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 0));
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(int(side * 0.7));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

QPixmap drawDensityFormula(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    const double w = size.width(), h = size.height();
    QFont serif(QStringLiteral("Times New Roman"));
    serif.setItalic(true);
    serif.setPixelSize(int(h * 0.3));
    QFont small = serif;
    small.setPixelSize(int(h * 0.2));
    const double mid = h * 0.5;
    p.setFont(serif);
    p.drawText(QRectF(0, 0, w * 0.22, h), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("f(x) ="));
    // 1 over the root of 2 pi sigma squared.
    const double fracLeft = w * 0.23, fracRight = w * 0.52;
    p.drawText(QRectF(fracLeft, 0, fracRight - fracLeft, mid - 2), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("1"));
    p.drawLine(QPointF(fracLeft, mid), QPointF(fracRight, mid));
    const double rootTop = mid + 4, rootLeft = fracLeft + 4;
    p.drawPolyline(QPolygonF({QPointF(rootLeft, mid + h * 0.25), QPointF(rootLeft + 4, mid + h * 0.38),
                              QPointF(rootLeft + 9, rootTop), QPointF(fracRight, rootTop)}));
    p.drawText(QRectF(rootLeft + 9, rootTop, fracRight - rootLeft - 9, h - rootTop), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("2") + kPi + kSigma + QChar(0x00B2));
    // e to the power -(x - mu)^2 / (2 sigma^2).
    const double eLeft = w * 0.55;
    p.drawText(QRectF(eLeft, mid - h * 0.1, w * 0.08, h * 0.4), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("e"));
    p.setFont(small);
    const double expLeft = eLeft + w * 0.07, expRight = w - 2, expMid = h * 0.3;
    p.drawText(QRectF(expLeft, 0, expRight - expLeft, expMid - 1), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("-(x - ") + kMu + QStringLiteral(")") + QChar(0x00B2));
    p.drawLine(QPointF(expLeft + 4, expMid), QPointF(expRight, expMid));
    p.drawText(QRectF(expLeft, expMid + 1, expRight - expLeft, h * 0.25), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("2") + kSigma + QChar(0x00B2));
    return pixmap;
}

} // namespace

// Each picture is drawn once per size and shared by every window that shows it.
QPixmap dieFace(int face, int side)
{
    return rt::sharedPicture(QStringLiteral("stats/die-%1/%2").arg(face).arg(side), [=] { return drawDieFace(face, side); });
}

QPixmap blockArrow(bool up, int side)
{
    return rt::sharedPicture(QStringLiteral("stats/arrow-%1/%2").arg(up ? "up" : "down").arg(side),
                             [=] { return drawBlockArrow(up, side); });
}

QPixmap questionIcon(int side)
{
    return rt::sharedPicture(QStringLiteral("stats/question/%1").arg(side), [=] { return drawQuestionIcon(side); });
}

QPixmap densityFormula(QSize size)
{
    return rt::sharedPicture(QStringLiteral("stats/density/%1x%2").arg(size.width()).arg(size.height()),
                             [=] { return drawDensityFormula(size); });
}

BellCurvePicture::BellCurvePicture(QWidget* parent) : QWidget(parent) {}

void BellCurvePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const double w = width(), h = height();
    const double left = w * 0.04, right = w * 0.96, axis = h * 0.56, top = h * 0.05;
    auto xOf = [&](double z) { return left + (z + 3.6) / 7.2 * (right - left); };
    auto yOf = [&](double z) { return axis - (axis - top) * std::exp(-z * z / 2); };

    // The bands, shaded from the middle outwards.
    const QColor shades[3] = {QColor(70, 110, 200), QColor(120, 160, 230), QColor(185, 210, 245)};
    for (int band = 0; band < 3; ++band) {
        for (int side : {-1, 1}) {
            QPainterPath path;
            const double z0 = side * band, z1 = side * (band + 1);
            path.moveTo(xOf(z0), axis);
            for (int i = 0; i <= 40; ++i) {
                const double z = z0 + (z1 - z0) * i / 40.0;
                path.lineTo(xOf(z), yOf(z));
            }
            path.lineTo(xOf(z1), axis);
            path.closeSubpath();
            p.fillPath(path, shades[band]);
        }
    }
    QPainterPath curve;
    for (int i = 0; i <= 200; ++i) {
        const double z = -3.6 + 7.2 * i / 200.0;
        if (i == 0)
            curve.moveTo(xOf(z), yOf(z));
        else
            curve.lineTo(xOf(z), yOf(z));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(curve);
    p.drawLine(QPointF(left, axis), QPointF(right, axis));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(7, int(h / 24)));
    p.setFont(font);
    const QString bands[6] = {QStringLiteral("2.15 %"), QStringLiteral("13.6 %"), QStringLiteral("34.1 %"),
                              QStringLiteral("34.1 %"), QStringLiteral("13.6 %"), QStringLiteral("2.15 %")};
    for (int i = 0; i < 6; ++i) {
        const double z = -3 + i + 0.5;
        const double y = i == 0 || i == 5 ? yOf(z) - h * 0.08 : (yOf(z) + axis) / 2 + (i == 2 || i == 3 ? 0 : h * 0.05);
        p.drawText(QRectF(xOf(z) - w * 0.07, y - h * 0.04, w * 0.14, h * 0.08), Qt::AlignCenter, bands[i]);
    }
    const QString marks[7] = {kMu + QStringLiteral("-3") + kSigma, kMu + QStringLiteral("-2") + kSigma,
                              kMu + QStringLiteral("-") + kSigma,  QString(kMu),
                              kMu + QStringLiteral("+") + kSigma, kMu + QStringLiteral("+2") + kSigma,
                              kMu + QStringLiteral("+3") + kSigma};
    for (int i = 0; i < 7; ++i) {
        const double x = xOf(i - 3);
        p.drawLine(QPointF(x, axis), QPointF(x, axis + h * 0.03));
        p.drawText(QRectF(x - w * 0.07, axis + h * 0.03, w * 0.14, h * 0.07), Qt::AlignCenter, marks[i]);
    }
    // Brackets under the axis for one, two and three standard deviations.
    const QString spans[3] = {QStringLiteral("68.2 %"), QStringLiteral("95.4 %"), QStringLiteral("99.7 %")};
    for (int k = 1; k <= 3; ++k) {
        const double y = axis + h * (0.07 + 0.11 * k);
        const double x0 = xOf(-k), x1 = xOf(k);
        p.drawLine(QPointF(x0, y - h * 0.03), QPointF(x0, y));
        p.drawLine(QPointF(x1, y - h * 0.03), QPointF(x1, y));
        const double textWidth = w * 0.13;
        const double cx = (x0 + x1) / 2;
        p.drawLine(QPointF(x0, y), QPointF(cx - textWidth / 2, y));
        p.drawLine(QPointF(cx + textWidth / 2, y), QPointF(x1, y));
        p.drawText(QRectF(cx - textWidth / 2, y - h * 0.04, textWidth, h * 0.08), Qt::AlignCenter, spans[k - 1]);
    }
}

} // namespace stats
