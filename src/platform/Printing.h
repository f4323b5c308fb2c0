#pragma once
// Lays windows and text reports out on a printer the user has already chosen. A window is drawn
// again onto the page, so its text and lines stay sharp at the printer's resolution; a report's
// lines keep clear of the page's edges.
#include "platform/Dialogs.h"

class QPrinter;

namespace rt {

// The least margin on every side of a printed page, in millimetres; a printer that needs more
// keeps its own.
inline constexpr double kPrintMarginMm = 15;

// Widens the printer's margins to at least kPrintMarginMm on every side.
void keepPrintMargins(QPrinter& printer);

// The widget's client area with its controls as they stand, scaled to fit the page inside the
// margins on one page. False when the printer could not be written.
bool printWindowOn(QPrinter& printer, QWidget* widget);

// The report's lines, page after page inside the margins. A line wider than the page goes on in
// the next lines, indented as far as it is. False when the printer could not be written.
bool printReportOn(QPrinter& printer, const Report& report);

} // namespace rt
