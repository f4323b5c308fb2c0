#include "platform/Printing.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace rt {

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
    // Recorded as drawing commands, the window replays on the page as text, lines and shapes;
    // rendered straight onto a printer, Qt would send one bitmap instead.
    QPicture picture;
    widget->render(&picture);
    keepPrintMargins(printer);
    // Page units in the window's own pixels, so its fonts keep their size against its layout;
    // the drawing itself stays vector at any scale.
    printer.setResolution(widget->logicalDpiY());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    const qreal scale = std::min(qreal(page.width()) / widget->width(), qreal(page.height()) / widget->height());
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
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
        if (y > metrics.ascent() && y + metrics.descent() > page.height()) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

} // namespace rt
