#include "platform/Printing.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace rt {

namespace {

// Draws the widget, then its children in their stacking order, each recorded on its own as
// drawing commands and replayed at its place in the window, inside what its parents show (where
// its own painting sets no clip of its own). Recorded as one tree, a child that saves and restores
// its clipping (a chart's legend does) would come back with its clip moved by its offset in the
// window, hiding what it clips.
void drawWidgetTree(QPainter& painter, QWidget* widget, const QPoint& at, const QRect& shown, bool window)
{
    QPicture picture;
    widget->render(&picture, QPoint(), QRegion(), window ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    painter.save();
    painter.setClipRect(shown, Qt::IntersectClip);
    painter.drawPicture(at, picture);
    painter.restore();
    for (QObject* object : widget->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisibleTo(widget)) continue;
        const QRect area = shown & child->geometry().translated(at);
        if (!area.isEmpty()) drawWidgetTree(painter, child, at + child->pos(), area, false);
    }
}

// The text of one report line as the page shows it: pieces that fit the width, the first at the
// left edge, the others indented by the line's own leading white space. Words stay whole where
// they fit a line; a longer word is broken where the width ends.
struct PrintedPiece {
    qreal x = 0;
    QString text;
};

std::vector<PrintedPiece> wrapLine(const QString& line, const QFont& font, QPaintDevice* device, qreal width)
{
    const qsizetype lead = std::find_if(line.begin(), line.end(), [](QChar c) { return !c.isSpace(); }) - line.begin();
    QTextLayout layout(line, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal indent = std::min(QFontMetricsF(font, device).horizontalAdvance(line.left(lead)), width / 2);
    std::vector<PrintedPiece> pieces;
    layout.beginLayout();
    for (QTextLine piece = layout.createLine(); piece.isValid(); piece = layout.createLine()) {
        const qreal x = pieces.empty() ? 0 : indent;
        piece.setLineWidth(width - x);
        QString text = line.mid(piece.textStart(), piece.textLength());
        if (!pieces.empty()) text = text.trimmed();
        pieces.push_back({x, text});
    }
    layout.endLayout();
    if (pieces.empty()) pieces.push_back({0, QString()});
    return pieces;
}

} // namespace

void keepPrintMargins(QPrinter& printer)
{
    const QMarginsF own = printer.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF margins(std::max(own.left(), kPrintMarginMm), std::max(own.top(), kPrintMarginMm),
                            std::max(own.right(), kPrintMarginMm), std::max(own.bottom(), kPrintMarginMm));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

bool printWindowOn(QPrinter& printer, QWidget* widget)
{
    if (!widget || widget->width() <= 0 || widget->height() <= 0) return false;
    keepPrintMargins(printer);
    // Page units in the window's own pixels, so its fonts keep their size against its layout;
    // the drawing itself stays vector at any scale (rendered straight onto a printer, Qt would
    // send one bitmap instead).
    printer.setResolution(widget->logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    const qreal scale = std::min(qreal(page.width()) / widget->width(), qreal(page.height()) / widget->height());
    painter.scale(scale, scale);
    drawWidgetTree(painter, widget, QPoint(), widget->rect(), true);
    return painter.end();
}

bool printReportOn(QPrinter& printer, const Report& report)
{
    keepPrintMargins(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(QFont(report.font, &printer));
    const QFontMetrics metrics(painter.font(), &printer);
    // The device's origin is the top left corner inside the margins.
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    for (const QString& line : report.lines) {
        for (const PrintedPiece& piece : wrapLine(line, painter.font(), &printer, page.width())) {
            if (y > metrics.ascent() && y + metrics.descent() > page.height()) {
                printer.newPage();
                y = metrics.ascent();
            }
            painter.drawText(QPointF(piece.x, y), piece.text);
            y += metrics.lineSpacing();
        }
    }
    return painter.end();
}

} // namespace rt
