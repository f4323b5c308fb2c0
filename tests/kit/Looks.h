#pragma once
// Looks by the pixels drawn: pictures of widgets, how far two pictures differ, the contrast of
// two colours, how text reads on what it is drawn on, and a dark desktop theme to draw them under.
//
//   const QImage usual = kit::drawn(w);
//   { kit::DarkDesktop dark; EXPECT_EQ(kit::changedPixels(kit::drawn(w), usual, 1), 0); }
//   EXPECT_GE(kit::strokesIn(usual, area).strongest.ratio(), kit::kGreyedLeast);
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>

class QWidget;

namespace kit {

// The widget as the screen shows it, 32-bit RGB.
QImage drawn(QWidget* widget);
// Contrast ratio of two colours (1 to 21).
double contrast(QRgb a, QRgb b);
// The pixels whose colour moved by at least `step` in some channel; every pixel when the sizes
// differ.
int changedPixels(const QImage& a, const QImage& b, int step);

// Greyed (disabled) text reads at about 3:1 on what is drawn under it, measured on its strongest
// pixel: fainter than enabled text, still legible.
constexpr double kGreyedLeast = 2.4;
constexpr double kGreyedMost = 3.8;

// A pixel of text and the colour around it.
struct Ink {
    QRgb back = 0;
    QRgb ink = 0;
    double ratio() const { return contrast(ink, back); }
};

// The commonest colour of a row of the area: what its text is drawn on (faces are shaded from
// top to bottom, never across).
QRgb rowBack(const QImage& image, const QRect& area, int y);

// The text drawn in an area: its strongest pixel against the back of its own row (where the
// text's strokes are drawn fully), and how many pixels stand out at all (1.5:1 or more).
struct Strokes {
    Ink strongest;
    int pixels = 0;
};
Strokes strokesIn(const QImage& image, const QRect& area);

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
