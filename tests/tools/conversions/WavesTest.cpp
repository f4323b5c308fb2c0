// The wave converter (module 37): derivations, prefix ladders, bands and service bands, the
// prefix buttons, the unit tables, the key behaviour and the refused values.
#include "kit/Checks.h"
#include "kit/Keyboard.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"
#include "platform/RuntimeError.h"
#include "tools/conversions/WaveCalc.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace conversions;

// Checks the wave calculation first by direct calls, then through the window of module 37. Given
// one of five quantities, deriveWave yields all five, which scientificText formats for the boxes
// and valueLabel for the labels; bandOf names the wavelength's band and serviceBandOf a narrower
// use of the frequency. One order, wavelength, frequency, period, joules, electronvolts, indexes
// the values, the expected arrays and the txtIn_ boxes, so a change to it touches nearly all the
// tests. The 5E-7 m example appears in both halves, which ties the window's output to the
// functions.
TEST(WaveCalc, WorkedExample)
{
    // 299792458 / 5E-7 gives 5.99585E+14 Hz, its reciprocal the period, and the frequency times
    // 6.626E-34 the 3.97285E-19 J.
    const WaveValues v = deriveWave(Wavelength, 5e-7);
    const char* boxes[] = {"5.0E-7", "5.99585E+14", "1.66782E-15", "3.97285E-19", "2.47965E+0"};
    // Labels keep up to three decimals and drop trailing zeros: 2.47965 becomes 2.480, shown as
    // 2.48.
    const char* labels[] = {"500 nm", "599.585 THz", "1.668 fs", "397.285 zJ", "2.48 eV"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(scientificText(v[size_t(i)]), boxes[i]);
        EXPECT_EQ(valueLabel(WaveQuantity(i), v[size_t(i)]), labels[i]);
    }
    EXPECT_EQ(scientificText(299792458), "2.99792E+8");
}

// Feeds each of the five results of 1 GHz back in as the given quantity and expects the same set.
// The comparison is by ratio because the values run from about 0.3 m down to some 1E-25 J, where
// one absolute tolerance could not serve.
TEST(WaveCalc, EachGivenQuantityLeadsBack)
{
    const WaveValues from = deriveWave(Frequency, 1e9);
    for (int g = 0; g < 5; ++g) {
        const WaveValues v = deriveWave(WaveQuantity(g), from[size_t(g)]);
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(v[size_t(i)] / from[size_t(i)], 1.0, 1e-12) << g << " " << i;
    }
}

TEST(WaveCalc, RefusedValues)
{
    for (double bad : {0.0, -5e-7, -1.0}) EXPECT_EQ(kit::errorOf([&] { deriveWave(Wavelength, bad); }), rt::ErrInvalidCall);
    // 299792458 / 1E-301 is about 3E+309, past the largest double of about 1.8E+308. In the next
    // line the period, 1 / 1E-310, is too large in the same way.
    EXPECT_EQ(kit::errorOf([] { deriveWave(Wavelength, 1e-301); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { deriveWave(Frequency, 1e-310); }), rt::ErrOverflow);
}

// Each quantity has its own span of prefixes, and a value outside it falls back to scientific
// notation in the plain unit. Wavelength stops below 1E+6 m, so 999999 is 999.999 km but 1E+6 is
// not 1000 km. In that fallback, frequency and period have a leading space and wavelength and
// joules have none. The last case fixes a halfway value: 1.2345 comes out as 1.234.
TEST(WaveCalc, LaddersAndTheirEnds)
{
    struct Case {
        WaveQuantity q;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {Wavelength, 1, "1 m"}, {Wavelength, 0.001, "1 mm"}, {Wavelength, 999999, "999.999 km"},
        {Wavelength, 1e6, "1.0E+6 m"}, {Wavelength, 1e-24, "1 ym"}, {Wavelength, 1e-25, "1.0E-25 m"},
        {Frequency, 0.5, " 5.0E-1 Hz"}, {Frequency, 1, "1 Hz"}, {Frequency, 88e6, "88 MHz"}, {Frequency, 1e26, "100 YHz"},
        {Frequency, 1e27, " 1.0E+27 Hz"}, {Period, 1e3, " 1.0E+3 s"}, {Period, 0.005, "5 ms"},
        {EnergyJ, 5e8, "500 MJ"}, {EnergyJ, 1e9, "1.0E+9 J"}, {EnergyEv, 1e11, "100 GeV"}, {EnergyEv, 2e-4, "200 ueV"},
        {EnergyEv, 1.2345e-3, "1.234 meV"},
    };
    for (const Case& c : cases) EXPECT_EQ(valueLabel(c.q, c.value), c.text) << c.value;
}

TEST(WaveCalc, BandsByWavelength)
{
    struct Case {
        double l;
        const char* caption;
        // Red is the low byte, so 255 is red and 0xFF0000 blue.
        uint32_t colour;  // 0: none
    };
    const Case cases[] = {
        {1, "\nRadio,\nNon Specific", 0}, {0.001, "\nMicrowave", 0}, {7.8e-7, "\nNear Infra-Red", 0},
        {3e-6, "\nNear Infra-Red", 0}, {1e-5, "\nMid Infra-Red", 0}, {1e-4, "\nFar Infra-Red", 0},
        {7.5e-7, "\nVisible Light,\n(Red)", 255}, {6e-7, "\nVisible Light,\n(Orange)", 0x80FF},
        {5.8e-7, "\nVisible Light,\n(Yellow)", 0xC0C0}, {5e-7, "\nVisible Light,\n(Green)", 0xC000},
        {4.7e-7, "\nVisible Light,\n(Blue)", 0xFF0000}, {4e-7, "\nVisible Light,\n(Violet)", 0x800080},
        {3.8e-7, "\nUltra-Violet A\n(UVA)", 0}, {3e-7, "\nUltra-Violet B\n(UVB)", 0}, {2.5e-7, "\nUltra-Violet C\n(UVC)", 0},
        {2e-7, "\nFar Ultra-Violet", 0}, {1e-7, "\nVac Ultra-Violet", 0}, {1e-9, "\nX-Rays", 0},
        {1e-12, "\nGamma-Rays", 0}, {3e-16, "\nCosmic-Rays", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.l);
        const auto band = bandOf(c.l);
        // Stops here when there is no band, since the lines below dereference it.
        ASSERT_TRUE(band.has_value());
        EXPECT_EQ(band->caption, c.caption);
        EXPECT_EQ(band->colour.value_or(0), c.colour);
    }
    // Falls in the gap between red, which still holds 7.5E-7, and near infra-red, which holds
    // 7.8E-7.
    EXPECT_FALSE(bandOf(7.6e-7).has_value());
}

TEST(WaveCalc, ServiceBandsByFrequency)
{
    // 88 MHz itself still counts as television; FM lies above it.
    EXPECT_EQ(serviceBandOf(88000000), "\nTelevision 'OTA'\n(Chan 2 - 6)");
    EXPECT_EQ(serviceBandOf(100000000), "\nFM Radio");
    EXPECT_EQ(serviceBandOf(2400000000), "Microwave,\nCordless Phones\n& Internet WiFi");
    EXPECT_EQ(serviceBandOf(27000000), "Radio,\nCitizen's Band\n(CB Radio)");
    EXPECT_EQ(serviceBandOf(1000000), "\nAM Radio,\nMedium-Wave");
    // A frequency without a service band gives no value rather than an empty caption.
    EXPECT_FALSE(serviceBandOf(300000).has_value());
}

namespace {

class WavesWindow : public kit::ToolTest {
protected:
    WavesWindow() : ToolTest(37) {}
    QStringList boxes()
    {
        QStringList out;
        for (int i = 0; i < 5; ++i) out << kit::text(w, QString("txtIn_%1").arg(i));
        return out;
    }
    // Same order as boxes(), so both lists can be compared with the worked example.
    QStringList labels()
    {
        QStringList out;
        for (const char* name : {"lblWL", "lblFQ", "lblPD", "lblEG", "lblEV"}) out << kit::text(w, name);
        return out;
    }
};

TEST_F(WavesWindow, CalculatesFromTheGivenBox)
{
    EXPECT_EQ(w->windowTitle(), "   Waves");
    EXPECT_EQ(w->tag(), "Mod 37   (0010 0101)   Electromagnetic Wave Calculations");
    EXPECT_TRUE(kit::visible(w, "Image1"));
    EXPECT_FALSE(kit::visible(w, "lblOut"));
    kit::type(w, "txtIn_0", "5e-7");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(boxes(), QStringList({"5.0E-7", "5.99585E+14", "1.66782E-15", "3.97285E-19", "2.47965E+0"}));
    EXPECT_EQ(labels(), QStringList({"500 nm", "599.585 THz", "1.668 fs", "397.285 zJ", "2.48 eV"}));
    // The given box turns red and a derived one is blue, which shows the user where the
    // calculation started.
    EXPECT_EQ(kit::foreground(w, "txtIn_0"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "txtIn_3"), kit::bgr(0xFF0000));
    EXPECT_EQ(kit::text(w, "lblOut"), "\nVisible Light,\n(Green)");
    EXPECT_EQ(kit::foreground(w, "lblOut"), kit::bgr(0xC000));
    EXPECT_TRUE(kit::visible(w, "lblOut1"));
    EXPECT_FALSE(kit::visible(w, "Image1"));
    // A key in a box empties the others and the results.
    kit::type(w, "txtIn_1", "{END}");
    EXPECT_EQ(boxes(), QStringList({"", "5.99585E+14", "", "", ""}));
    EXPECT_EQ(labels(), QStringList({"", "", "", "", ""}));
    EXPECT_FALSE(kit::visible(w, "lblOut"));
    EXPECT_TRUE(kit::visible(w, "Image1"));
    // Back to the resting dark red, so the green of the last band does not linger.
    EXPECT_EQ(kit::foreground(w, "lblOut"), kit::bgr(128));
    // The wavelength is about 12.5 cm, but the service band found by frequency is what the label
    // shows.
    kit::retype(w, "txtIn_1", "2.4e9");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "Microwave,\nCordless Phones\n& Internet WiFi");
    kit::expectNothingBroken(w, "after a calculation");
}

// A period or an energy that is exactly a band's edge or a power of ten gives that frequency
// itself, not a hair off it.
TEST_F(WavesWindow, ValuesOnTheEdgesAreOnThem)
{
    struct Case {
        int box;
        // An empty band means that the band is not checked for that row.
        const char *typed, *frequency, *band;
    };
    // A frequency a hair under 1E+9 would drop to the MHz rung and read 1000 MHz. The energies are
    // exact products with 6.626E-34: 5.85E+9 times it is 3.87621E-24. A slip at such an edge could
    // pick the neighbouring band.
    const Case cases[] = {
        {2, "1e-9", "1 GHz", ""},
        {2, "1e-15", "1 PHz", ""},
        {3, "3.87621e-24", "5.85 GHz", "Microwave,\nCordless Phones\n(6.0 GHz)"},
        {3, "1.9878e-26", "30 MHz", "\nRadio,\nAmateur (Ham)"},
        {3, "7.15608e-26", "108 MHz", "\nFM Radio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Leaves the typed box as the single one with a value, so it is the one calculated from.
        kit::click(w, "cmdClear");
        kit::type(w, QStringLiteral("txtIn_%1").arg(c.box), c.typed);
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblFQ"), c.frequency);
        if (*c.band) {
            EXPECT_EQ(kit::text(w, "lblOut"), c.band);
        }
    }
}

TEST_F(WavesWindow, AWavelengthBetweenBandsShowsNoBand)
{
    kit::type(w, "txtIn_0", "5e-7");
    kit::click(w, "cmdCalc");
    // A new value put in by code (as a paste does) with no key press in between.
    kit::find<QLineEdit>(w, "txtIn_4")->clear();
    kit::find<QLineEdit>(w, "txtIn_3")->clear();
    kit::find<QLineEdit>(w, "txtIn_2")->clear();
    kit::find<QLineEdit>(w, "txtIn_1")->clear();
    kit::find<QLineEdit>(w, "txtIn_0")->setText("7.6e-7");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    // Calculate itself has to reset the colour when no band is found; 0xC000 here would be the old
    // green.
    EXPECT_EQ(kit::foreground(w, "lblOut"), kit::bgr(128));
}

TEST_F(WavesWindow, RefusedValuesAndMessages)
{
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), "No Data Entered", "Error");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn_0"));
    // Both are valid numbers, so they pass the conversion and are refused for their range. The
    // lone "-" further down fails earlier, as no number at all.
    for (const char* bad : {"0", "-5E-7"}) {
        // Without this, the second round could pass on the first round's message.
        app->dialogs().clear();
        kit::retype(w, "txtIn_2", bad);
        kit::click(w, "cmdCalc");
        kit::expectMessage(app->dialogs(), "The value must be greater than 0");
        EXPECT_EQ(kit::foreground(w, "txtIn_2"), kit::bgr(0xFF));
        EXPECT_EQ(labels(), QStringList({"", "", "", "", ""}));
        EXPECT_FALSE(kit::visible(w, "lblOut"));
    }
    kit::retype(w, "txtIn_2", "-");
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), "Type mismatch");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn_2"));
    // The filter: e to E, "*" types E, one point, nothing else.
    kit::retype(w, "txtIn_2", "1.2.3x*5");
    EXPECT_EQ(kit::text(w, "txtIn_2"), "1.23E5");
}

TEST_F(WavesWindow, PrefixButtonsAndClear)
{
    kit::click(w, "lblSI_0");
    kit::expectMessage(app->dialogs(), "No Data Entered");
    kit::type(w, "txtIn_2", "5");
    // The prefix is appended as an exponent, not multiplied in: 5 with milli becomes 5E-3.
    kit::click(w, "lblSI_4");
    EXPECT_EQ(kit::text(w, "txtIn_2"), "5E-3");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdCalc"));
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblPD"), "5 ms");
    // After a calculation the prefix goes to the electronvolt box, which cannot take two exponents.
    kit::click(w, "lblSI_5");
    EXPECT_TRUE(kit::text(w, "txtIn_4").endsWith("E+3"));
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), "Type mismatch");
    kit::click(w, "cmdClear");
    EXPECT_EQ(boxes(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(kit::foreground(w, "txtIn_0"), kit::bgr(0xFF0000));
    EXPECT_TRUE(kit::visible(w, "Image1"));
    EXPECT_EQ(kit::tooltip(w, "lblSI_3"), " micro 10^-6");
}

TEST_F(WavesWindow, RowCaptionsShowUnitTables)
{
    kit::click(w, "lblIn_1");
    const kit::Message m = app->dialogs().lastMessage();
    EXPECT_EQ(m.title, "frequency");
    EXPECT_EQ(m.icon(), rt::vbInformation);
    // The exponents are negative because the table says how much of each larger unit one hertz is.
    EXPECT_EQ(m.text, "1 Hertz =\r\n\r\n10^ -3 kHz\r\n10^ -6 MHz\r\n10^ -9 GHz\r\n10^ -12 THz\r\n10^ -15 PHz\r\n"
                      "10^ -18 EHz\r\n10^ -21 ZHz\r\n10^ -24 YHz");
    kit::click(w, "lblIn_3");
    EXPECT_TRUE(app->dialogs().lastMessage().text.startsWith("1 Joule =\r\n\r\n10^ -3 kJ"));
}

// Moving through the window from the keyboard keeps the answer: Tab and Shift+Tab pass through the
// boxes, a modifier alone and Alt with a button's letter type nothing, so the results stay to be
// read and printed. A key that types in a box still starts a new entry.
TEST_F(WavesWindow, KeysThatTypeNothingKeepTheAnswer)
{
    const QStringList answer = {"5.0E-7", "5.99585E+14", "1.66782E-15", "3.97285E-19", "2.47965E+0"};
    kit::type(w, "txtIn_0", "5e-7");
    kit::click(w, "cmdCalc");
    ASSERT_EQ(boxes(), answer);
    // From box 2, three Tabs pass box 3 and end on the caption of row 4; two Shift+Tabs pass the
    // caption of row 2 and end in box 1. Both runs therefore enter another box, which must not
    // count as typing there.
    for (const char* keys : {"{TAB}{TAB}{TAB}", "{SHIFT+TAB}{SHIFT+TAB}", "{SHIFT}{CTRL}{ALT}{ALTGR}"}) {
        kit::type(w, "txtIn_2", keys);
        EXPECT_EQ(boxes(), answer) << keys;
        EXPECT_EQ(labels(), QStringList({"500 nm", "599.585 THz", "1.668 fs", "397.285 zJ", "2.48 eV"})) << keys;
    }
    // Alt+P reaches the print button from inside a box; the one image shows that the button was
    // pressed.
    kit::type(w, "txtIn_3", "{ALT+P}");
    EXPECT_EQ(app->dialogs().printedImages.size(), 1u);
    EXPECT_EQ(boxes(), answer);
    EXPECT_TRUE(kit::visible(w, "lblOut"));
    // An arrow key types nothing either, but it does start a new entry, so box 3 alone keeps its
    // text.
    kit::type(w, "txtIn_3", "{RIGHT}");
    EXPECT_EQ(boxes(), QStringList({"", "", "", "3.97285E-19", ""}));
}

// Tab reads each row as the eye does, its caption and then its box, and goes on to the buttons;
// Shift+Tab from a box goes back to its own caption.
TEST_F(WavesWindow, TabTakesEachRowsCaptionThenItsBox)
{
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    ASSERT_EQ(focused(), "txtIn_0");
    QStringList visited;
    // Five captions, five boxes and three buttons make 13 stops, so the last Tab closes the circle
    // at the starting box. The prefix buttons are not among the stops.
    for (int i = 0; i < 13; ++i) {
        kit::pressKeys(QStringLiteral("{TAB}"));
        visited << focused();
    }
    EXPECT_EQ(visited, QStringList({"lblIn_1", "txtIn_1", "lblIn_2", "txtIn_2", "lblIn_3", "txtIn_3", "lblIn_4", "txtIn_4",
                                    "cmdCalc", "cmdClear", "cmdPrint", "lblIn_0", "txtIn_0"}));
    // Each round puts the focus in its box afresh, so one wrong step does not carry into the next.
    for (int i = 0; i < 5; ++i) {
        kit::type(w, QStringLiteral("txtIn_%1").arg(i), QStringLiteral("{SHIFT+TAB}"));
        EXPECT_EQ(focused(), QStringLiteral("lblIn_%1").arg(i));
    }
}

} // namespace
