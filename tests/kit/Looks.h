#pragma once
// Looks by the pixels drawn: pictures of widgets, how far two pictures differ, the contrast of
// two colours, and a dark desktop theme to draw them under.
//
//   const QImage usual = kit::drawn(w);
//   { kit::DarkDesktop dark; EXPECT_EQ(kit::changedPixels(kit::drawn(w), usual, 1), 0); }
#include <QFont>
#include <QImage>
#include <QPalette>

class QWidget;

namespace kit {

// The widget as the screen shows it, 32-bit RGB.
QImage drawn(QWidget* widget);
// Contrast ratio of two colours (1 to 21).
double contrast(QRgb a, QRgb b);
// The pixels whose colour moved by at least `step` in some channel; every pixel when the sizes
// differ.
int changedPixels(const QImage& a, const QImage& b, int step);

// While this lives the application has what a dark desktop theme gives it: a dark palette (light
// text on dark faces and boxes, for menus, lists and message boxes too) and a larger serif
// default font.
class DarkDesktop {
public:
    DarkDesktop();
    ~DarkDesktop();
    DarkDesktop(const DarkDesktop&) = delete;
    DarkDesktop& operator=(const DarkDesktop&) = delete;

    static QPalette palette();
    static QFont font();

private:
    QPalette m_palette;
    QFont m_font;
};

} // namespace kit
