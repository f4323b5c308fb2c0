#pragma once
// Reads back what a printed PDF shows, to check a page's layout: each page's size and runs of
// text, the images and the embedded fonts. Places are in points from the page's lower left
// corner. It understands the operators Qt's PDF writer uses, nothing more.
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

namespace pdftest {

struct TextRun {
    QPointF first;  // origin of the first glyph
    QPointF last;   // origin of the last glyph
    qreal size = 0; // font size in points
    // Where the run's glyphs can reach: from the first origin to one em past the last, from 0.3 em
    // below the baseline to 0.9 em above it (the ascent of the fonts the program prints in).
    QRectF reach() const { return QRectF(first.x(), first.y() - 0.3 * size, last.x() - first.x() + size, 1.2 * size); }
};

struct Page {
    QSizeF size;
    std::vector<TextRun> text;
};

struct Document {
    std::vector<Page> pages;
    std::vector<QSize> images;  // width and height of each image in pixels
    int fonts = 0;              // embedded font programs
};

// An empty document when the file cannot be read.
Document read(const QString& file);

} // namespace pdftest
