#pragma once
// The electromagnetic-wave calculation: from one of wavelength, frequency, period, photon energy
// in joules or in electronvolts, the other four; their texts with fitting SI prefixes; the band
// of the spectrum and the radio or microwave service band.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace conversions {

inline constexpr double kLightSpeed = 299792458;
inline constexpr double kPlanck = 6.626e-34;
inline constexpr double kJoulesPerEv = 1.60218e-19;

enum WaveQuantity { Wavelength = 0, Frequency = 1, Period = 2, EnergyJ = 3, EnergyEv = 4 };

// The five values in the order of WaveQuantity.
using WaveValues = std::array<double, 5>;

// Derives the other four from the given one, in the order the tool computes them. A value of 0
// or below raises Invalid procedure call; a division by zero or an overflow raises its error.
WaveValues deriveWave(WaveQuantity given, double value);

// A box's text: "0.0####E+0".
QString scientificText(double value);
// A value label: the value with the SI prefix that fits it (rounded to 3 places), or the
// scientific text with the base unit when none fits.
QString valueLabel(WaveQuantity quantity, double value);

struct WaveBand {
    QString caption;                 // lines joined by "\n"; one or two lines start with an empty one
    std::optional<uint32_t> colour;  // &HBBGGRR for the visible colours
};
// The band of a wavelength in metres; nothing for the gap 7.5e-7 < λ < 7.8e-7.
std::optional<WaveBand> bandOf(double wavelength);
// The service band of a frequency in hertz, when it lies in one.
std::optional<QString> serviceBandOf(double frequency);

// The unit table of a row: title and lines.
struct UnitTableText {
    QString title;
    QStringList lines;
};
UnitTableText waveUnitTable(WaveQuantity quantity);

// The text a prefix button appends: "E-15" (femto) to "E+18" (exa), by button index 0 to 10.
QString prefixSuffix(int index);

} // namespace conversions
