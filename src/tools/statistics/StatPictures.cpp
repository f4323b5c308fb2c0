#include "tools/statistics/StatPictures.h"

#include "platform/Colour.h"
#include "platform/NumberText.h"
#include "platform/SharedPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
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

namespace {

// The curve spans z from -3.2 to 3.2 across the picture, less a margin each side.
constexpr double kSpan = 3.2;
constexpr double kMargin = 0.01;
constexpr int kTickLength = 4;
constexpr int kRowGap = 3;

// Where things go at a given size and caption height.
struct BellLayout {
    double w, h, left, right, axis, top;
    double xOf(double z) const { return left + (z + kSpan) / (2 * kSpan) * (right - left); }
    double yOf(double z) const { return axis - (axis - top) * std::exp(-z * z / 2); }
    double sigmaWidth() const { return (right - left) / (2 * kSpan); }
};

// Under the axis: the ticks, the row of marks, and the three bracket rows.
BellLayout bellLayout(QSizeF size, double textHeight)
{
    BellLayout l;
    l.w = size.width();
    l.h = size.height();
    l.left = l.w * kMargin;
    l.right = l.w * (1 - kMargin);
    l.top = l.h * 0.04;
    l.axis = l.h - 2 - kTickLength - textHeight - 3 * (textHeight + kRowGap);
    return l;
}

// The share of each band between whole deviations, and of the spans of one, two and three
// deviations either side, in percent; written with the locale's decimal sign.
constexpr double kBandShares[6] = {2.15, 13.6, 34.1, 34.1, 13.6, 2.15};
constexpr double kSpanShares[3] = {68.2, 95.4, 99.7};
QString percent(double share) { return rt::str(share) + QStringLiteral(" %"); }

} // namespace

BellCurvePicture::BellCurvePicture(QWidget* parent) : QWidget(parent) {}

QFont BellCurvePicture::captionFont() const
{
    QFont font(QStringLiteral("Arial"));
    // A fourteenth of the height (12 pixels at the normal size) reads as ordinary text; the two
    // middle shares must still stand apart in their bands.
    int pixels = std::max(9, height() / 14);
    const double room = bellLayout(size(), 0).sigmaWidth() - 2;
    for (; pixels > 9; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(percent(kBandShares[2])) <= room) break;
    }
    font.setPixelSize(pixels);
    return font;
}

QVector<BellCurvePicture::Caption> BellCurvePicture::captions() const
{
    const QFontMetricsF metrics(captionFont());
    const double th = metrics.height();
    const BellLayout l = bellLayout(size(), th);
    // Centred on (cx, cy), but kept inside the picture.
    auto boxAt = [&](double cx, double cy, const QString& text) {
        const double tw = metrics.horizontalAdvance(text);
        return QRectF(std::clamp(cx - tw / 2, 0.0, std::max(0.0, l.w - tw)), cy - th / 2, tw, th);
    };
    QVector<Caption> out;
    // The shares: the middle bands half-way up, the next ones low in their bands, the tails
    // above the curve.
    for (int i = 0; i < 6; ++i) {
        const double z = -3 + i + 0.5;
        double cy = (l.yOf(z) + l.axis) / 2;
        if (i == 1 || i == 4) cy = l.axis - th * 0.9;
        if (i == 0 || i == 5) cy = l.yOf(z) - th * 1.9;
        const QString share = percent(kBandShares[i]);
        out.append({share, boxAt(l.xOf(z), cy, share)});
    }
    const QString marks[7] = {kMu + QStringLiteral("-3") + kSigma, kMu + QStringLiteral("-2") + kSigma,
                              kMu + QStringLiteral("-") + kSigma,  QString(kMu),
                              kMu + QStringLiteral("+") + kSigma, kMu + QStringLiteral("+2") + kSigma,
                              kMu + QStringLiteral("+3") + kSigma};
    for (int i = 0; i < 7; ++i) out.append({marks[i], boxAt(l.xOf(i - 3), l.axis + kTickLength + th / 2, marks[i])});
    for (int k = 1; k <= 3; ++k) {
        const double cy = l.axis + kTickLength + th + k * (th + kRowGap) - th / 2;
        const QString share = percent(kSpanShares[k - 1]);
        out.append({share, boxAt(l.xOf(0), cy, share)});
    }
    return out;
}

void BellCurvePicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QFont font = captionFont();
    const double th = QFontMetricsF(font).height();
    const BellLayout l = bellLayout(size(), th);

    // The bands, shaded from the middle outwards.
    const QColor shades[3] = {QColor(70, 110, 200), QColor(120, 160, 230), QColor(185, 210, 245)};
    for (int band = 0; band < 3; ++band) {
        for (int side : {-1, 1}) {
            QPainterPath path;
            const double z0 = side * band, z1 = side * (band + 1);
            path.moveTo(l.xOf(z0), l.axis);
            for (int i = 0; i <= 40; ++i) {
                const double z = z0 + (z1 - z0) * i / 40.0;
                path.lineTo(l.xOf(z), l.yOf(z));
            }
            path.lineTo(l.xOf(z1), l.axis);
            path.closeSubpath();
            p.fillPath(path, shades[band]);
        }
    }
    QPainterPath curve;
    for (int i = 0; i <= 200; ++i) {
        const double z = -kSpan + 2 * kSpan * i / 200.0;
        if (i == 0)
            curve.moveTo(l.xOf(z), l.yOf(z));
        else
            curve.lineTo(l.xOf(z), l.yOf(z));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(curve);
    p.drawLine(QPointF(l.left, l.axis), QPointF(l.right, l.axis));
    for (int i = -3; i <= 3; ++i) p.drawLine(QPointF(l.xOf(i), l.axis), QPointF(l.xOf(i), l.axis + kTickLength));

    const QVector<Caption> texts = captions();
    // Brackets under the axis for one, two and three standard deviations, broken for their
    // captions (the last three).
    p.setPen(QPen(Qt::black, 1));
    for (int k = 1; k <= 3; ++k) {
        const QRectF box = texts[texts.size() - 4 + k].box;
        const double y = box.center().y();
        const double x0 = l.xOf(-k), x1 = l.xOf(k);
        p.drawLine(QPointF(x0, y - th / 3), QPointF(x0, y));
        p.drawLine(QPointF(x1, y - th / 3), QPointF(x1, y));
        p.drawLine(QPointF(x0, y), QPointF(box.left() - 2, y));
        p.drawLine(QPointF(box.right() + 2, y), QPointF(x1, y));
    }
    p.setFont(font);
    for (const Caption& c : texts) p.drawText(c.box, Qt::AlignCenter, c.text);
}

} // namespace stats
