/*
 * Paints the conversion tools' pictures with QPainter at the pixel size asked for and hands them
 * out through a shared cache. A public function passes a name, a size and a closure to cached,
 * which builds the key; the closure calls the matching paint function. Those paint functions are
 * declared in the first unnamed namespace and defined in the second, so the public functions can
 * stand between them. Shapes are placed as fractions of the width, height or side and so scale
 * with the picture, while the spectrum's label boxes and tick marks have fixed pixel sizes.
 */
#include "tools/conversions/Pictures.h"

#include "platform/SharedPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace conversions {
namespace {

// A new QPixmap has undefined contents, so it is filled with transparency first; what a painter
// leaves untouched then lets the window show through.
QPixmap blank(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Each picture is painted once per size and then shared by every window that shows it.
template <class Paint>
QPixmap cached(const QString& name, QSize size, Paint paint)
{
    // The key has to hold whatever changes the drawing, or two different pictures would share one
    // entry. A smiling face of side 32 gets the key conversions/smile/32x32.
    return rt::sharedPicture(QStringLiteral("conversions/%1/%2x%3").arg(name).arg(size.width()).arg(size.height()), paint);
}

QPixmap paintBanner(QSize size);
QPixmap paintFace(bool smiling, int side);
QPixmap paintSpectrum(QSize size);
QPixmap paintSwap(int side);
QPixmap paintPrinter(int side);
QPixmap paintPointingHand(int side);

} // namespace

QPixmap scrollBanner(QSize size)
{
    return cached(QStringLiteral("banner"), size, [&] { return paintBanner(size); });
}

QPixmap face(bool smiling, int side)
{
    // The key knows nothing of the smiling flag, so each mood needs a name of its own.
    return cached(smiling ? QStringLiteral("smile") : QStringLiteral("neutral"), QSize(side, side),
                  [&] { return paintFace(smiling, side); });
}

QPixmap spectrumPicture(QSize size)
{
    return cached(QStringLiteral("spectrum"), size, [&] { return paintSpectrum(size); });
}

QPixmap swapPicture(int side)
{
    return cached(QStringLiteral("swap"), QSize(side, side), [&] { return paintSwap(side); });
}

QPixmap printerPicture(int side)
{
    return cached(QStringLiteral("printer"), QSize(side, side), [&] { return paintPrinter(side); });
}

QPixmap pointingHandPicture(int side)
{
    return cached(QStringLiteral("pointing-hand"), QSize(side, side), [&] { return paintPointingHand(side); });
}

namespace {

QPixmap paintBanner(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    // Horizontal positions hang on this one measure, taken from the height. For a banner of 600 by
    // 100 it is 45: the sheet runs from 45 to 555 and the rolled ends cover 9 to 81 and 519 to
    // 591, hiding the sheet's short edges because they are painted after it.
    const qreal roll = h * 0.45;
    const QColor parchment(0xF3, 0xE2, 0xB0);
    const QColor edge(0x8B, 0x5A, 0x2B);
    QLinearGradient sheet(0, 0, 0, h);
    sheet.setColorAt(0, parchment.lighter(108));
    sheet.setColorAt(0.5, parchment);
    sheet.setColorAt(1, parchment.darker(112));
    p.setPen(QPen(edge, 1.5));
    p.setBrush(sheet);
    p.drawRect(QRectF(roll, h * 0.12, w - 2 * roll, h * 0.76));
    // The rolled ends.
    for (qreal x : {roll * 0.2, w - roll * 1.8}) {
        QLinearGradient rolled(x, 0, x + roll * 1.6, 0);
        rolled.setColorAt(0, parchment.darker(135));
        rolled.setColorAt(0.5, parchment.lighter(110));
        rolled.setColorAt(1, parchment.darker(135));
        p.setBrush(rolled);
        p.drawRoundedRect(QRectF(x, h * 0.04, roll * 1.6, h * 0.92), roll * 0.6, roll * 0.6);
        p.drawEllipse(QRectF(x + roll * 0.5, h * 0.38, roll * 0.6, h * 0.24));
    }
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(int(h * 0.38));
    font.setBold(true);
    p.setFont(font);
    p.setPen(edge.lighter(130));
    // The text area starts and ends just inside the rolls, from 90 to 510 in a 600 by 100 banner.
    // It has a positive width only while the banner is wider than 1.8 times its height.
    const QRectF text(roll * 2, 0, w - 4 * roll, h);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("I  V  X  L"));
    p.drawText(text, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("C  D  M"));
    return pixmap;
}

QPixmap paintFace(bool smiling, int side)
{
    QPixmap pixmap = blank(QSize(side, side));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    // The light centre lies up and to the left of the middle of the face, which makes the disc
    // look like a ball lit from that side.
    QRadialGradient skin(QPointF(s * 0.4, s * 0.35), s * 0.6);
    skin.setColorAt(0, QColor(0xFF, 0xF5, 0x80));
    skin.setColorAt(1, QColor(0xF5, 0xC8, 0x00));
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), s * 0.025));
    p.setBrush(skin);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setBrush(QColor(0x30, 0x20, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s * 0.32, s * 0.3, s * 0.1, s * 0.16));
    p.drawEllipse(QRectF(s * 0.58, s * 0.3, s * 0.1, s * 0.16));
    p.setPen(QPen(QColor(0x30, 0x20, 0x00), s * 0.045, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // starts at 200 degrees and sweeps 140 to 340, passing 270 at the bottom, which gives the
    // upturned mouth.
    if (smiling) p.drawArc(QRectF(s * 0.27, s * 0.38, s * 0.46, s * 0.36), 200 * 16, 140 * 16);
    else p.drawLine(QPointF(s * 0.33, s * 0.68), QPointF(s * 0.67, s * 0.68));
    return pixmap;
}

QPixmap paintSpectrum(QSize size)
{
    QPixmap pixmap(size);
    // This picture has an opaque background, so it does not start from blank.
    pixmap.fill(QColor(0xFF, 0xE0, 0xC0).lighter(105));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    struct Band {
        const char* name;
        QColor colour;
        qreal share;
    };
    // The shares are relative widths, not degrees: they add up to 9.7, so Radio with 2.2 gets 180
    // * 2.2 / 9.7, about 41 degrees. The transparent colour is a marker that makes the loop below
    // paint a rainbow for that band.
    const Band bands[] = {
        {"Radio", QColor(0xB0, 0x80, 0x40), 2.2}, {"Microwave", QColor(0xC0, 0x60, 0x60), 1.4},
        {"Infrared", QColor(0x90, 0x10, 0x10), 1.3}, {"Visible", Qt::transparent, 0.9},
        {"Ultraviolet", QColor(0x80, 0x40, 0xC0), 1.3}, {"X-ray", QColor(0x50, 0x60, 0xB0), 1.3},
        {"Gamma", QColor(0x30, 0x40, 0x80), 1.3},
    };
    qreal total = 0;
    for (const Band& b : bands) total += b.share;
    // An arch of bands over the scales, longest waves on the left.
    const QPointF centre(w / 2, h * 0.66);
    // Taking the smaller limit keeps the arch inside both width and height. At 400 by 300 the
    // limits are 184 and 180, so the outer radius is 180 and the inner one 111.6.
    const qreal outer = std::min(w * 0.46, h * 0.6);
    const qreal inner = outer * 0.62;
    // Angles run counterclockwise from three o'clock, so 180 is the left foot of the arch; each
    // band subtracts its span and the last one ends at 0, the right foot.
    qreal angle = 180;
    QFont font(QStringLiteral("Arial"));
    // Small pictures keep a label height of at least 8 pixels.
    font.setPixelSize(std::max(8, int(h * 0.055)));
    p.setFont(font);
    for (const Band& b : bands) {
        const qreal span = 180 * b.share / total;
        QPainterPath path;
        const QRectF o(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
        const QRectF in(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        path.arcMoveTo(o, angle);
        // The outline goes clockwise along the outer edge and back along the inner one. The second
        // arcTo adds the straight side that joins them, and closing the path adds the other.
        path.arcTo(o, angle, -span);
        path.arcTo(in, angle - span, span);
        path.closeSubpath();
        if (b.colour == Qt::transparent) {
            QConicalGradient rainbow(centre, 0);
            // A conical gradient takes its stops as fractions of a full turn, counterclockwise
            // like the arc angles. The visible band lies between about 72 and 89 degrees, so its
            // stops run from 0.20 to 0.25, with purple at the lower end beside Ultraviolet and red
            // at the upper end beside Infrared.
            const qreal a0 = (angle - span) / 360, a1 = angle / 360;
            const QColor colours[] = {QColor(0x80, 0, 0x80), Qt::blue, Qt::green, Qt::yellow, QColor(0xFF, 0x80, 0), Qt::red};
            for (int i = 0; i < 6; ++i) rainbow.setColorAt(a0 + (a1 - a0) * i / 5.0, colours[i]);
            p.setBrush(rainbow);
        } else {
            p.setBrush(b.colour);
        }
        p.setPen(QPen(Qt::white, 1));
        p.drawPath(path);
        // The label sits outside the arch on the line through the middle of its band. The sine is
        // subtracted below because y grows downwards on the pixmap.
        const qreal mid = (angle - span / 2) * M_PI / 180;
        const qreal r = outer + font.pixelSize() * 0.9;
        const QPointF at(centre.x() + r * std::cos(mid), centre.y() - r * std::sin(mid));
        p.setPen(QColor(0x40, 0x20, 0x00));
        p.drawText(QRectF(at.x() - 40, at.y() - 8, 80, 16), Qt::AlignCenter, QString::fromLatin1(b.name));
        angle -= span;
    }
    // Two scales under the arch: wavelength in nm and photon energy in eV.
    const qreal y1 = h * 0.74;
    const qreal y2 = h * 0.88;
    p.setPen(QPen(QColor(0x40, 0x20, 0x00), 1));
    p.drawLine(QPointF(w * 0.23, y1), QPointF(w * 0.97, y1));
    p.drawLine(QPointF(w * 0.23, y2), QPointF(w * 0.97, y2));
    // The two lists are paired by index: photon energy in eV is about 1240 divided by the
    // wavelength in nm, so to the order of magnitude 10^3 nm stands above 1 eV and 1 nm above 10^3
    // eV. Changing one list means changing the other.
    const char* nm[] = {"10^12", "10^9", "10^6", "10^3", "1", "10^-3"};
    const char* ev[] = {"10^-9", "10^-6", "10^-3", "1", "10^3", "10^6"};
    for (int i = 0; i < 6; ++i) {
        // Six ticks make five steps, from 0.27 to 0.95 of the width, which leaves a margin at both
        // ends of lines that run from 0.23 to 0.97.
        const qreal x = w * 0.27 + i * w * 0.68 / 5;
        p.drawLine(QPointF(x, y1 - 3), QPointF(x, y1 + 3));
        p.drawLine(QPointF(x, y2 - 3), QPointF(x, y2 + 3));
        p.drawText(QRectF(x - 30, y1 + 2, 60, 14), Qt::AlignCenter, QString::fromLatin1(nm[i]));
        p.drawText(QRectF(x - 30, y2 + 2, 60, 14), Qt::AlignCenter, QString::fromLatin1(ev[i]));
    }
    p.drawText(QRectF(w * 0.01, y1 - 7, w * 0.21, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("wavelength (nm)"));
    p.drawText(QRectF(w * 0.01, y2 - 7, w * 0.21, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("energy (eV)"));
    return pixmap;
}

QPixmap paintSwap(int side)
{
    QPixmap pixmap = blank(QSize(side, side));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    // Each arrow is three strokes that meet at the tip; the round caps close the joint. The blue
    // one points right above the red one pointing left.
    p.setPen(QPen(QColor(0x00, 0x00, 0xA0), s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(s * 0.15, s * 0.33), QPointF(s * 0.85, s * 0.33));
    p.drawLine(QPointF(s * 0.85, s * 0.33), QPointF(s * 0.68, s * 0.18));
    p.drawLine(QPointF(s * 0.85, s * 0.33), QPointF(s * 0.68, s * 0.48));
    p.setPen(QPen(QColor(0xA0, 0x00, 0x00), s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(s * 0.85, s * 0.67), QPointF(s * 0.15, s * 0.67));
    p.drawLine(QPointF(s * 0.15, s * 0.67), QPointF(s * 0.32, s * 0.52));
    p.drawLine(QPointF(s * 0.15, s * 0.67), QPointF(s * 0.32, s * 0.82));
    return pixmap;
}

QPixmap paintPrinter(int side)
{
    QPixmap pixmap = blank(QSize(side, side));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    p.setPen(QPen(Qt::black, s * 0.04));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.28, s * 0.1, s * 0.44, s * 0.3));
    p.setBrush(QColor(0x90, 0x90, 0x90));
    // Painting order gives the depth: the body covers the lower edge of the upper sheet, and the
    // lower sheet is then drawn over the body as if coming out of it.
    p.drawRoundedRect(QRectF(s * 0.1, s * 0.38, s * 0.8, s * 0.34), s * 0.05, s * 0.05);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(s * 0.28, s * 0.6, s * 0.44, s * 0.3));
    p.setBrush(QColor(0x00, 0xC0, 0x00));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s * 0.74, s * 0.46, s * 0.08, s * 0.08));
    return pixmap;
}

QPixmap paintPointingHand(int side)
{
    QPixmap pixmap = blank(QSize(side, side));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;
    p.setPen(QPen(QColor(0x60, 0x40, 0x20), s * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xDC, 0xB0));
    // A fist pointing to the right: palm, index finger, folded fingers, cuff.
    p.drawRoundedRect(QRectF(s * 0.22, s * 0.35, s * 0.36, s * 0.4), s * 0.08, s * 0.08);
    p.drawRoundedRect(QRectF(s * 0.5, s * 0.35, s * 0.42, s * 0.12), s * 0.06, s * 0.06);
    // The folded fingers start at 0.47, 0.56 and 0.65 of the side, directly under the index
    // finger, and end at 0.74, just within the palm's lower edge at 0.75.
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(s * 0.5, s * (0.47 + i * 0.09), s * 0.14, s * 0.09), s * 0.04, s * 0.04);
    p.setBrush(QColor(0x30, 0x50, 0xA0));
    p.drawRect(QRectF(s * 0.08, s * 0.36, s * 0.14, s * 0.38));
    return pixmap;
}

} // namespace
} // namespace conversions
