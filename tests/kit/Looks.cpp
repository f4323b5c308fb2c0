#include "kit/Looks.h"

#include "kit/Kit.h"
#include "platform/Colour.h"

#include <QApplication>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kit {
namespace {

// The kinds of control a theme gives palettes and fonts of their own.
constexpr const char* kThemed[] = {"QMenu", "QMenuBar", "QAbstractItemView", "QMessageBox", "QPushButton"};

} // namespace

QImage drawn(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

double contrast(QRgb a, QRgb b) { return rt::contrastRatio(QColor(a), QColor(b)); }

int changedPixels(const QImage& a, const QImage& b, int step)
{
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int moved = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                        std::abs(qBlue(p[x]) - qBlue(q[x]))});
            if (moved >= step) ++changed;
        }
    }
    return changed;
}

QRgb rowBack(const QImage& image, const QRect& area, int y)
{
    QHash<QRgb, int> counts;
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) ++counts[line[x] | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) best = it.key(), most = it.value();
    return best;
}

Strokes strokesIn(const QImage& image, const QRect& area)
{
    Strokes found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb back = rowBack(image, area, y);
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const Ink here{back, line[x] | 0xFF000000u};
            if (here.ratio() >= 1.5) ++found.pixels;
            if (here.ratio() > found.strongest.ratio() || found.strongest.back == 0) found.strongest = here;
        }
    }
    return found;
}

QPalette DarkDesktop::palette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return dark;
}

QFont DarkDesktop::font() { return QFont(QStringLiteral("DejaVu Serif"), 11); }

DarkDesktop::DarkDesktop() : m_palette(QApplication::palette()), m_font(QApplication::font())
{
    // As a theme does: palettes and fonts for single kinds of control, then the application's.
    for (const char* kind : kThemed) {
        QApplication::setPalette(palette(), kind);
        QApplication::setFont(font(), kind);
    }
    QApplication::setFont(font());
    QApplication::setPalette(palette());
    settle();
}

DarkDesktop::~DarkDesktop()
{
    QApplication::setPalette(m_palette);
    QApplication::setFont(m_font);
    settle();
}

} // namespace kit
