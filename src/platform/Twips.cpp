/*
 * Converts between twips and pixels by the primary screen's logical resolution, asked for afresh
 * at each call.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace rt {

double twipsPerPixel()
{
    // 96 dpi holds when there is no GUI application, no screen or no positive resolution; at 120
    // dpi a pixel is 12 twips.
    double dpi = 96.0;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (QScreen* screen = app->primaryScreen()) {
            const double logical = screen->logicalDotsPerInch();
            if (logical > 0) dpi = logical;
        }
    }
    return 1440.0 / dpi;
}

int twipsToPixels(double twips) { return int(std::lround(twips / twipsPerPixel())); }

double pixelsToTwips(int pixels) { return pixels * twipsPerPixel(); }

} // namespace rt
