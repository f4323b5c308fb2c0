/*
 * Paints a table of formulas into an image and shows it in a modal window. Each row holds a name
 * and two formulas in a small markup, which FormulaPainter turns into text runs, raised or lowered
 * characters and stacked fractions. The same code only measures when it gets no painter, and
 * picture() uses that to find the type size before it draws. The table also yields the plain text
 * that describes the image to screen readers.
 */
#include "tools/triangles_geometry/frmGeoForms.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr int kWidth = 612;
constexpr int kHeight = 375;

// A formula in a small markup: "^2" raises, "_2" lowers, "{1/3}" stacks a fraction; Latin
// letters are variables (italic) except in the result's name before " = ".
struct FormulaRow {
    const char* label;
    const char* first;
    const char* second;
};

// Each formula needs a " = ", since formula() splits there. It must not end in "^" or "_", and
// each "{" needs its "}", because the loop in formula() moves on past them. The picture's height
// is shared out evenly: 15 rows in 375 pixels give 25 each, so a further row makes all of them
// lower.
const FormulaRow kRows[] = {
    {"Circle", "Circumference = 2\u03C0r", "Area = \u03C0r^2"},
    {"Square", "Perimeter = 4s", "Area = s^2"},
    {"Rectangle", "Perimeter = 2L + 2W", "Area = L\u00B7W"},
    {"Triangle", "Perimeter = B + s_2 + s_3", "Area = {1/2}B\u00B7h"},
    {"Trapazoid", "Perimeter = B + b + s_1 + s_2", "Area = {1/2}(B + b)\u00B7h"},
    {"Rhombus", "Perimeter = 4s", "Area = s\u00B7h"},
    {"Parallelogram", "Perimeter = 2s + 2a", "Area = s\u00B7h"},
    {"Polygon", "Perimeter = n\u00B7s", "Area = {1/2}\u00B7n\u00B7s\u00B7a"},
    {"Cylinder", "Surface Area = 2\u03C0r(r + h)", "Volume = \u03C0r^2\u00B7h"},
    {"Cube", "Surface Area = 6s^2", "Volume = s^3"},
    {"Rect. Solid", "Surface Area = 2L\u00B7W + 2L\u00B7H + 2W\u00B7H", "Volume = L\u00B7W\u00B7H"},
    {"Sphere", "Surface Area = 4\u03C0r^2", "Volume = {4/3}\u03C0r^3"},
    {"Cone", "Surface Area = \u03C0\u00B7r(r + s)", "Volume = {1/3}\u03C0r^2\u00B7h"},
    {"Truncated Cone", "Surface Area = \u03C0(r(r + s) + R(R + s))", "Volume = {1/3}\u03C0\u00B7h(R^2 + Rr + r^2)"},
    {"Square Pyramid", "Surface Area = 2\u00B7b\u00B7s + b^2", "Volume = {1/3}\u00B7b^2\u00B7h"},
};

class FormulaPainter {
public:
    explicit FormulaPainter(int pixelSize)
    {
        m_text = QFont(QStringLiteral("Times New Roman"));
        m_text.setPixelSize(pixelSize);
        m_variable = m_text;
        m_variable.setItalic(true);
        m_small = m_text;
        // Seven tenths of the main size, but at least 8 pixels: 17 gives 11, while 9 would give 6
        // and is raised to 8.
        m_small.setPixelSize(std::max(8, pixelSize * 7 / 10));
        m_label = m_text;
        m_label.setBold(true);
    }

    const QFont& labelFont() const { return m_label; }

    // Width of the formula; drawn with its baseline at y when a painter is given.
    qreal formula(const QString& text, QPainter* p = nullptr, qreal x = 0, qreal y = 0) const
    {
        // The name and the " = " are drawn upright as one run; the + 3 steps over the three
        // characters of " = ".
        const qsizetype equals = text.indexOf(QLatin1String(" = "));
        const QString name = text.left(equals + 3);
        qreal width = run(name, m_text, p, x, y);
        const QString expr = text.mid(equals + 3);
        for (qsizetype i = 0; i < expr.size();) {
            const QChar c = expr[i];
            if ((c == u'^' || c == u'_') && i + 1 < expr.size()) {
                // y grows downwards, so the negative factor raises the character and the positive
                // one lowers it.
                const qreal shift = QFontMetricsF(m_text).ascent() * (c == u'^' ? -0.42 : 0.25);
                // Clear of the slant of an italic letter before it.
                const qreal kern = i > 0 && expr[i - 1].isLetter() ? 1.5 : 0.5;
                // Exactly one character is raised or lowered, so an exponent of two digits would
                // need a mark before each digit.
                width += kern + run(expr.mid(i + 1, 1), m_small, p, x + width + kern, y + shift);
                i += 2;
            } else if (c == u'{') {
                const qsizetype close = expr.indexOf(u'}', i);
                width += fraction(expr.mid(i + 1, close - i - 1), p, x + width, y);
                i = close + 1;
            } else {
                qsizetype j = i;
                const bool letter = c.isLetter() && c.unicode() < 0x80;
                while (j < expr.size() && !QStringLiteral("^_{").contains(expr[j])
                       && (expr[j].isLetter() && expr[j].unicode() < 0x80) == letter)
                    ++j;
                width += run(expr.mid(i, j - i), letter ? m_variable : m_text, p, x + width, y);
                i = j;
            }
        }
        return width;
    }

private:
    static qreal run(const QString& text, const QFont& font, QPainter* p, qreal x, qreal y)
    {
        // Without a painter only the width is returned. Measuring and drawing share this path, so
        // the columns fit what is drawn later.
        if (p) {
            p->setFont(font);
            p->drawText(QPointF(x, y), text);
        }
        return QFontMetricsF(font).horizontalAdvance(text);
    }

    // "1/3" as a stacked fraction centred on the text's middle.
    qreal fraction(const QString& text, QPainter* p, qreal x, qreal y) const
    {
        const QString top = text.section(u'/', 0, 0);
        const QString bottom = text.section(u'/', 1, 1);
        const QFontMetricsF small(m_small);
        // The wider of the two numbers sets the width; the 4 extra pixels let the bar reach past
        // it on both sides.
        const qreal width = std::max(small.horizontalAdvance(top), small.horizontalAdvance(bottom)) + 4;
        if (p) {
            const qreal bar = y - QFontMetricsF(m_text).xHeight() * 0.55;
            p->save();
            p->setPen(QPen(p->pen().color(), 1));
            p->drawLine(QPointF(x + 1, bar), QPointF(x + width - 1, bar));
            p->restore();
            run(top, m_small, p, x + (width - small.horizontalAdvance(top)) / 2, bar - 1.5);
            // Text is placed by its baseline, so the lower number goes down by its own capital
            // height to clear the bar, while the upper one simply stands on it.
            run(bottom, m_small, p, x + (width - small.horizontalAdvance(bottom)) / 2, bar + 1.5 + small.capHeight());
        }
        return width + 1;
    }

    QFont m_text, m_variable, m_small, m_label;
};

// The plain text of a formula, for screen readers.
QString plain(const char* formula)
{
    QString text = QString::fromUtf8(formula);
    // Only the powers and fractions listed here are translated, so a new one in the table needs
    // its own replacement. The "_" is dropped, which makes "s_2" read "s2", and the space after
    // "4/3" keeps it apart from the pi that follows.
    text.replace(QLatin1String("^2"), QStringLiteral("\u00B2")).replace(QLatin1String("^3"), QStringLiteral("\u00B3"));
    text.replace(QLatin1String("{1/2}"), QStringLiteral("\u00BD")).replace(QLatin1String("{1/3}"), QStringLiteral("\u2153"));
    text.replace(QLatin1String("{4/3}"), QStringLiteral("4/3 ")).remove(u'_');
    return text;
}

} // namespace

QStringList frmGeoForms::formulaLines()
{
    QStringList lines;
    for (const FormulaRow& row : kRows)
        lines << QString::fromUtf8(row.label) + QStringLiteral(": ") + plain(row.first) + QStringLiteral(", ") + plain(row.second);
    return lines;
}

QImage frmGeoForms::picture()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled first; being transparent, it lets the
    // window's background show through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The largest type at which the three columns fit the picture's width.
    const qreal gap = 16;
    int pixelSize = 17;
    qreal labelWidth = 0, firstWidth = 0, secondWidth = 0;
    // Measures all rows anew at each size from 17 downwards. The gaps and margins take 3 * 16 + 8
    // = 56 pixels, which leaves 556 of the 612 for the three columns. The loop ends at size 9 at
    // the latest, whether the columns fit or not.
    for (;; --pixelSize) {
        const FormulaPainter f(pixelSize);
        labelWidth = firstWidth = secondWidth = 0;
        for (const FormulaRow& row : kRows) {
            labelWidth = std::max(labelWidth, QFontMetricsF(f.labelFont()).horizontalAdvance(QString::fromUtf8(row.label)));
            firstWidth = std::max(firstWidth, f.formula(QString::fromUtf8(row.first)));
            secondWidth = std::max(secondWidth, f.formula(QString::fromUtf8(row.second)));
        }
        if (labelWidth + firstWidth + secondWidth + 3 * gap + 8 <= kWidth || pixelSize <= 9) break;
    }
    const FormulaPainter f(pixelSize);
    // The first formula column starts 30 pixels beyond the widest name, which leaves room for the
    // leader dots even there.
    const qreal firstX = 4 + labelWidth + gap + 10;
    const qreal secondX = firstX + firstWidth + gap;
    const qreal rowHeight = qreal(kHeight) / std::size(kRows);
    const QColor ink(0, 0, 96);
    p.setPen(ink);
    p.setBrush(ink);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const FormulaRow& row = kRows[i];
        // With rows 25 pixels high the baseline lies 17 below the top of the row: 17 for the
        // first, 42 for the second.
        const qreal baseline = rowHeight * i + rowHeight * 0.68;
        const QString label = QString::fromUtf8(row.label);
        p.setFont(f.labelFont());
        p.drawText(QPointF(4, baseline), label);
        // The leader dots from the name to the formulas.
        const qreal dotsFrom = 4 + QFontMetricsF(f.labelFont()).horizontalAdvance(label) + 5;
        // The dots are filled by the brush alone. The pen has to come back before the formulas,
        // because text is drawn with it.
        p.setPen(Qt::NoPen);
        for (qreal x = dotsFrom; x < firstX - 6; x += 4) p.drawEllipse(QPointF(x, baseline - 1), 0.8, 0.8);
        p.setPen(ink);
        f.formula(QString::fromUtf8(row.first), &p, firstX, baseline);
        f.formula(QString::fromUtf8(row.second), &p, secondX, baseline);
    }
    return image;
}

frmGeoForms::frmGeoForms(QWidget* parent) : InfoWindow(QStringLiteral("frmGeoForms"), QStringLiteral("   Formulas"), parent)
{

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(picture()));
    Image1->setAccessibleName(QStringLiteral("Formulas"));
    Image1->setAccessibleDescription(formulaLines().join(QLatin1Char('\n')));
    const int margin = 12;
    Image1->setGeometry(margin, margin, kWidth, kHeight);
    // The fixed size is the picture plus a margin of 12 on each side: 636 by 399.
    setFixedSize(kWidth + 2 * margin, kHeight + 2 * margin);

    centreOverArea();
}

void frmGeoForms::showFormulas()
{
    // The window lives on the stack, so it is destroyed when this function returns after
    // showModal().
    frmGeoForms window(QApplication::activeWindow());
    rt::dialogs().showModal(&window);
}
