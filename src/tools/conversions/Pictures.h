#pragma once
// The pictures of the conversion tools, painted rather than shipped: the Roman scroll banner,
// the drill's two faces, the spectrum arch of the wave tool and the unit tool's button pictures.
#include <QPixmap>
#include <QSize>

namespace conversions {

// A parchment scroll with rolled ends across the given size.
QPixmap scrollBanner(QSize size);
// A yellow face, smiling or neutral, in a square of the given side.
QPixmap face(bool smiling, int side);
// The electromagnetic spectrum as an arch of bands over a wavelength scale in nanometres and an
// energy scale in electronvolts.
QPixmap spectrumPicture(QSize size);
// Button pictures: two opposed arrows, a printer, a pointing hand.
QPixmap swapPicture(int side);
QPixmap printerPicture(int side);
QPixmap pointingHandPicture(int side);

} // namespace conversions
