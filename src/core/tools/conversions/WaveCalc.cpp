#include "tools/conversions/WaveCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <gmpxx.h>

namespace conversions {
namespace {

double power10(int exponent) { return std::pow(10.0, exponent); }

// One rung: [10^low, 10^(low+3)), the value scaled so that the rung reads 1 to 999.
struct Rung {
    int low;
    const char* unit;
};

template <size_t N>
std::optional<QString> ladder(double value, const Rung (&rungs)[N])
{
    for (const Rung& r : rungs) {
        if (!(value >= power10(r.low) && value < power10(r.low + 3))) continue;
        // Scaled as the decimal the value reads as, so that a half is a half.
        const mpq_class scaled = rt::shortestDecimal(value) * rt::powerOfTen(-r.low);
        return rt::shownRoundedText(scaled, 3) + QLatin1String(r.unit);
    }
    return std::nullopt;
}

const Rung kLength[] = {{3, " km"}, {0, " m"}, {-3, " mm"}, {-6, " um"}, {-9, " nm"}, {-12, " pm"},
                        {-15, " fm"}, {-18, " am"}, {-21, " zm"}, {-24, " ym"}};
const Rung kFrequency[] = {{0, " Hz"}, {3, " kHz"}, {6, " MHz"}, {9, " GHz"}, {12, " THz"},
                           {15, " PHz"}, {18, " EHz"}, {21, " ZHz"}, {24, " YHz"}};
const Rung kPeriod[] = {{0, " s"}, {-3, " ms"}, {-6, " us"}, {-9, " ns"}, {-12, " ps"},
                        {-15, " fs"}, {-18, " as"}, {-21, " zs"}, {-24, " ys"}};
const Rung kJoules[] = {{6, " MJ"}, {3, " kJ"}, {0, " J"}, {-3, " mJ"}, {-6, " uJ"}, {-9, " nJ"},
                        {-12, " pJ"}, {-15, " fJ"}, {-18, " aJ"}, {-21, " zJ"}, {-24, " yJ"}};
const Rung kElectronVolts[] = {{9, " GeV"}, {6, " MeV"}, {3, " keV"}, {0, " eV"}, {-3, " meV"}, {-6, " ueV"},
                               {-9, " neV"}, {-12, " peV"}, {-15, " feV"}, {-18, " aeV"}, {-21, " zeV"}, {-24, " yeV"}};

} // namespace

WaveValues deriveWave(WaveQuantity given, double value)
{
    // No wave has a length, frequency, period or energy of zero or less.
    if (!(value > 0)) rt::raise(rt::ErrInvalidCall);
    // The frequency first, then each other quantity from it; the given one keeps its value. They
    // are worked out on the value typed and the constants as the decimals they are, and each is
    // the double nearest its exact value: a period of 1E-9 s is a frequency of exactly 1 GHz, and
    // an energy of h times a band's edge lies on that edge.
    const mpq_class typed = rt::shortestDecimal(value);
    const mpq_class c = rt::shortestDecimal(kLightSpeed), h = rt::shortestDecimal(kPlanck);
    const mpq_class perEv = rt::shortestDecimal(kJoulesPerEv);
    mpq_class f = typed;
    if (given == Wavelength) f = c / typed;
    if (given == Period) f = 1 / typed;
    const mpq_class e = given == EnergyJ ? typed : given == EnergyEv ? mpq_class(typed * perEv) : mpq_class(0);
    if (given == EnergyJ || given == EnergyEv) f = e / h;
    const mpq_class joules = given == EnergyJ || given == EnergyEv ? e : mpq_class(f * h);
    const std::array<mpq_class, 5> exact{c / f, f, 1 / f, joules, joules / perEv};  // WaveQuantity order
    WaveValues v{};
    for (size_t q = 0; q < v.size(); ++q) v[q] = int(q) == given ? value : rt::shownDouble(exact[q]);
    return v;
}

QString scientificText(double value) { return rt::format(value, QStringLiteral("0.0####E+0")); }

QString valueLabel(WaveQuantity quantity, double value)
{
    std::optional<QString> rung;
    QString fallback;
    switch (quantity) {
    case Wavelength:
        rung = ladder(value, kLength);
        fallback = scientificText(value) + QStringLiteral(" m");
        break;
    case Frequency:
        rung = ladder(value, kFrequency);
        fallback = QStringLiteral(" ") + scientificText(value) + QStringLiteral(" Hz");
        break;
    case Period:
        rung = ladder(value, kPeriod);
        fallback = QStringLiteral(" ") + scientificText(value) + QStringLiteral(" s");
        break;
    case EnergyJ:
        rung = ladder(value, kJoules);
        fallback = scientificText(value) + QStringLiteral(" J");
        break;
    case EnergyEv:
        rung = ladder(value, kElectronVolts);
        fallback = scientificText(value) + QStringLiteral(" eV");
        break;
    }
    return rung.value_or(fallback);
}

std::optional<WaveBand> bandOf(double l)
{
    const auto band = [](const QString& caption, std::optional<uint32_t> colour = std::nullopt) {
        return std::optional<WaveBand>(WaveBand{caption, colour});
    };
    const auto visible = [&](const char* colourName, uint32_t colour) {
        return band(QStringLiteral("\nVisible Light,\n(%1)").arg(QLatin1String(colourName)), colour);
    };
    if (l >= 1) return band(QStringLiteral("\nRadio,\nNon Specific"));
    if (l >= 0.001) return band(QStringLiteral("\nMicrowave"));
    if (l >= 7.8e-7 && l <= 3e-6) return band(QStringLiteral("\nNear Infra-Red"));
    if (l > 3e-6 && l <= 5e-5) return band(QStringLiteral("\nMid Infra-Red"));
    if (l > 5e-5 && l < 0.001) return band(QStringLiteral("\nFar Infra-Red"));
    if (l > 6.2e-7 && l <= 7.5e-7) return visible("Red", 255);
    if (l > 5.9e-7 && l <= 6.2e-7) return visible("Orange", 0x80FF);
    if (l > 5.7e-7 && l <= 5.9e-7) return visible("Yellow", 0xC0C0);
    if (l > 4.95e-7 && l <= 5.7e-7) return visible("Green", 0xC000);
    if (l > 4.5e-7 && l <= 4.95e-7) return visible("Blue", 0xFF0000);
    if (l > 3.8e-7 && l <= 4.5e-7) return visible("Violet", 0x800080);
    if (l > 3.2e-7 && l <= 3.8e-7) return band(QStringLiteral("\nUltra-Violet A\n(UVA)"));
    if (l > 2.9e-7 && l <= 3.2e-7) return band(QStringLiteral("\nUltra-Violet B\n(UVB)"));
    if (l > 2.2e-7 && l <= 2.9e-7) return band(QStringLiteral("\nUltra-Violet C\n(UVC)"));
    if (l > 1.9e-7 && l <= 2.2e-7) return band(QStringLiteral("\nFar Ultra-Violet"));
    if (l > 9e-8 && l <= 1.9e-7) return band(QStringLiteral("\nVac Ultra-Violet"));
    if (l > 1e-12 && l <= 9e-8) return band(QStringLiteral("\nX-Rays"));
    if (l > 3e-16 && l <= 1e-12) return band(QStringLiteral("\nGamma-Rays"));
    if (l <= 3e-16) return band(QStringLiteral("\nCosmic-Rays"));
    return std::nullopt;
}

std::optional<QString> serviceBandOf(double f)
{
    struct Row {
        double low, high;
        const char* caption;
    };
    static const Row rows[] = {
        {824000000, 849000000, "\nMicrowave,\nCellular Phones"},
        {1200000000, 1600000000, "Microwave,\nGlobal Positioning\nSystem (GPS)"},
        {2400000000, 2483500000, "Microwave,\nCordless Phones\n& Internet WiFi"},
        {5725000000, 5850000000, "Microwave,\nCordless Phones\n(6.0 GHz)"},
        {153000, 279000, "\nRadio,\nLong-Wave"},
        {535000, 1700000, "\nAM Radio,\nMedium-Wave"},
        {2310000, 26100000, "\nRadio,\nShort-Wave"},
        {26960000, 27410000, "Radio,\nCitizen's Band\n(CB Radio)"},
        {28000000, 30000000, "\nRadio,\nAmateur (Ham)"},
        {54000000, 88000000, "\nTelevision 'OTA'\n(Chan 2 - 6)"},
        {88000000, 108000000, "\nFM Radio"},
        {174000000, 220000000, "\nTelevision 'OTA'\n(Chan 7 - 13)"},
    };
    for (const Row& r : rows)
        if (f >= r.low && f <= r.high) return QString::fromLatin1(r.caption);
    return std::nullopt;
}

UnitTableText waveUnitTable(WaveQuantity quantity)
{
    switch (quantity) {
    case Wavelength:
        return {QStringLiteral("wavelength"),
                {"1 meter =", "", "10^ -3 km", "", "10^ 2 cm", "10^ 3 mm", "10^ 6 um", "10^ 9 nm", "10^ 12 pm",
                 "10^ 15 fm", "10^ 18 am", "10^ 21 zm", "10^ 24 ym"}};
    case Frequency:
        return {QStringLiteral("frequency"),
                {"1 Hertz =", "", "10^ -3 kHz", "10^ -6 MHz", "10^ -9 GHz", "10^ -12 THz", "10^ -15 PHz",
                 "10^ -18 EHz", "10^ -21 ZHz", "10^ -24 YHz"}};
    case Period:
        return {QStringLiteral("period"),
                {"1 sec =", "", "10^ 3 msec", "10^ 6 usec", "10^ 9 nsec", "10^ 12 psec", "10^ 15 fsec",
                 "10^ 18 asec", "10^ 21 zsec", "10^ 24 ysec"}};
    case EnergyJ:
        return {QStringLiteral("energy"),
                {"1 Joule =", "", "10^ -3 kJ", "10^ -6 MJ", "10^ -9 GJ", "", "10^ 3 mJ", "10^ 6 uJ", "10^ 9 nJ",
                 "10^ 12 pJ", "10^ 15 fJ", "10^ 18 aJ", "10^ 21 zJ", "10^ 24 yJ"}};
    case EnergyEv:
        return {QStringLiteral("energy"),
                {"1 Electron Volt =", "", "10^ -3 keV", "10^ -6 MeV", "10^ -9 GeV", "", "10^ 3 meV", "10^ 6 ueV",
                 "10^ 9 neV", "10^ 12 peV", "10^ 15 feV", "10^ 18 aeV", "10^ 21 zeV", "10^ 24 yeV"}};
    }
    return {};
}

QString prefixSuffix(int index)
{
    static const char* suffixes[] = {"E-15", "E-12", "E-9", "E-6", "E-3", "E+3", "E+6", "E+9", "E+12", "E+15", "E+18"};
    return index >= 0 && index <= 10 ? QString::fromLatin1(suffixes[index]) : QString();
}

} // namespace conversions
