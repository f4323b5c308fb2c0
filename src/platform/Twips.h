#pragma once
// Twips (1440 per inch) and pixels at the screen's logical resolution.

namespace rt {

// Twips per pixel: 15 at 96 dpi.
double twipsPerPixel();
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);

} // namespace rt
