// The unit table: the reader on good, short and missing files, and the table we ship.
#include "kit/Checks.h"
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/conversions/UnitTable.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace conversions;

TEST(UnitTableReader, ReadsCommasLineEndsAndQuotes)
{
    // The first field is the number of records; each record then takes four fields: kind, symbol,
    // name and factor. A comma or a line end closes a field, so the third record may run over
    // several lines. What follows the last counted record is ignored.
    const QByteArray text = "3\r\n"
                            "0,\"m\",\"meter\",1\r\n"
                            "  0 , km , kilometer , 1E-3\n"
                            "5\n\"g, metric\"\n\" gram\"\n1000,\"later fields\",are,ignored\n";
    const QVector<UnitRecord> units = parseUnitTable(text);
    ASSERT_EQ(units.size(), 3);
    EXPECT_EQ(units[0].kind, 0);
    EXPECT_EQ(units[0].symbol, "m");
    EXPECT_EQ(units[0].name, "meter");
    EXPECT_EQ(units[0].factor, 1.0);
    EXPECT_EQ(units[1].symbol, "km");
    EXPECT_EQ(units[1].name, "kilometer");
    EXPECT_EQ(units[1].factor, 0.001);
    EXPECT_EQ(units[2].kind, 5);
    // Inside quotes a comma belongs to the field and blanks are kept, as in " gram"; blanks around
    // an unquoted field are dropped.
    EXPECT_EQ(units[2].symbol, "g, metric");
    EXPECT_EQ(units[2].name, " gram");
    EXPECT_EQ(units[2].factor, 1000.0);
}

TEST(UnitTableReader, OddFieldsAreKeptButNotUsable)
{
    // A quoted number is text, so "0" and "5" give no value, just as x and zero do. The record is
    // still kept, and the error comes only when a conversion needs the factor.
    const QVector<UnitRecord> units = parseUnitTable("2\n\"0\",a,b,\"5\"\nx,c,d,zero\n");
    EXPECT_FALSE(units[0].kind.has_value());
    EXPECT_FALSE(units[0].factor.has_value());
    EXPECT_FALSE(units[1].kind.has_value());
    EXPECT_EQ(kit::errorOf([&] { unitAnswer(1, units[0], units[0]); }), rt::ErrTypeMismatch);
}

TEST(UnitTableReader, RefusedTables)
{
    // The count is judged first: it must be there, unquoted, above 0 and not as large as 40000.
    // After that, too few records or a missing last field both count as running past the end.
    const std::pair<const char*, int> cases[] = {
        {"", rt::ErrInputPastEnd},
        {"3\n0,\"m\",\"meter\",1\n", rt::ErrInputPastEnd},
        {"1\n0,\"m\",\"meter\"", rt::ErrInputPastEnd},
        {"\"two\"\n", rt::ErrTypeMismatch},
        {"40000\n", rt::ErrOverflow},
        {"0\n", 9},
        {"-2\n", 9},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(kit::errorOf([&] { parseUnitTable(text); }), error) << text;
    // The directory is new and empty, so the file named in it cannot exist.
    QTemporaryDir dir;
    EXPECT_EQ(kit::errorOf([&] { readUnitTable(dir.filePath("units.dat")); }), rt::ErrFileNotFound);
}

TEST(UnitTableReader, ConversionsAndAnswers)
{
    // A factor says how many of the unit make one base unit. The amount is multiplied by the
    // target's factor and divided by the source's: 2.5 m times 100 over 1 is 250 cm.
    const QVector<UnitRecord> units = parseUnitTable("3\n0,\"m\",\"meter\",1\n0,\"cm\",\"centimeter\",100\n0,\"z\",\"zero\",0\n");
    EXPECT_EQ(unitAnswer(2.5, units[0], units[1]), "2.5 (m)  =  250 (cm)");
    EXPECT_EQ(unitAnswer(1, units[1], units[1]), "1 (cm)  =  1 (cm)");
    // Amount and answer are written by different rules: the amount stays 1000000000 in full, while
    // the answer takes an exponent and at least one decimal, 1.0E+11. The small negative amount
    // further down shows the same contrast.
    EXPECT_EQ(unitAnswer(1e9, units[0], units[1]), "1000000000 (m)  =  1.0E+11 (cm)");
    EXPECT_EQ(unitAnswer(-3, units[1], units[0]), "-3 (cm)  =  -0.03 (m)");
    // Negative zero must lose its sign on both sides.
    EXPECT_EQ(unitAnswer(-0.0, units[0], units[1]), "0 (m)  =  0 (cm)");
    EXPECT_EQ(unitAnswer(-1e-9, units[0], units[1]), "-1E-09 (m)  =  -1.0E-7 (cm)");
    // The source's factor is the divisor, so a unit with factor 0 cannot be converted from.
    EXPECT_EQ(kit::errorOf([&] { unitAnswer(1, units[2], units[0]); }), rt::ErrDivisionByZero);
    // 1e308 times 100 is beyond the largest double.
    EXPECT_EQ(kit::errorOf([&] { unitAnswer(1e308, units[0], units[1]); }), rt::ErrOverflow);
    // The amounts and factors as the decimals they are: halves at the sixth place go to the even
    // neighbour.
    const QVector<UnitRecord> small = parseUnitTable("3\n0,\"nm\",\"nanometer\",1000000000\n0,\"um\",\"micrometer\",1000000\n"
                                                     "0,\"cm\",\"centimeter\",100\n");
    // The exact value is 0.035315, a tie, and the odd 1 before the 5 goes up to 2.
    EXPECT_EQ(unitAnswer(35.315, small[0], small[1]), "35.315 (nm)  =  0.03532 (um)");
    EXPECT_EQ(unitAnswer(68.115, small[0], small[1]), "68.115 (nm)  =  0.06812 (um)");
    // The exact value is 0.054645, a tie again, but the 4 before the 5 is even and stays.
    EXPECT_EQ(unitAnswer(546.45, small[1], small[2]), "546.45 (um)  =  0.05464 (cm)");
}

TEST(UnitTableReader, TemperatureScales)
{
    const QString deg(QChar(0xB0));
    struct Case {
        double x;
        const char *from, *to;
        QString answer;
    };
    // The scale names are passed with exactly this spelling. Kelvin is written without a degree
    // sign, and equal scales return the amount unchanged.
    const Case cases[] = {
        {100, "Celcius", "Fahrenheit", "100 (" + deg + "C)  =  212 (" + deg + "F)"},
        {32, "Fahrenheit", "Celcius", "32 (" + deg + "F)  =  0 (" + deg + "C)"},
        {0, "Kelvin", "Celcius", "0 (K)  =  -273.15 (" + deg + "C)"},
        {98.6, "Fahrenheit", "Celcius", "98.6 (" + deg + "F)  =  37 (" + deg + "C)"},
        {212, "Fahrenheit", "Kelvin", "212 (" + deg + "F)  =  373.15 (K)"},
        {0, "Kelvin", "Fahrenheit", "0 (K)  =  -459.67 (" + deg + "F)"},
        {5, "Kelvin", "Kelvin", "5 (K)  =  5 (K)"},
        {-40, "Celcius", "Fahrenheit", "-40 (" + deg + "C)  =  -40 (" + deg + "F)"},
        // The decimal typed, exactly: no residue of the binary steps in the fifteenth digit.
        {-23.178, "Celcius", "Fahrenheit", "-23.178 (" + deg + "C)  =  -9.7204 (" + deg + "F)"},
        {246.973, "Kelvin", "Fahrenheit", "246.973 (K)  =  -15.1186 (" + deg + "F)"},
        {147840, "Fahrenheit", "Celcius", "147840 (" + deg + "F)  =  82115.5555555556 (" + deg + "C)"},
    };
    for (const Case& c : cases) EXPECT_EQ(temperatureAnswer(c.x, c.from, c.to), c.answer) << c.from << " " << c.to;
    // An unknown scale gives no value and raises no error, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(temperatureAnswer(1, "Rankine", "Kelvin").has_value());
}

TEST(ShippedUnitTable, CoversEveryKindWithSoundFactors)
{
    ASSERT_TRUE(QFileInfo::exists(unitTablePath())) << unitTablePath().toStdString();
    const QVector<UnitRecord> units = readUnitTable(unitTablePath());
    // Symbols and names must be unique within a kind; the same symbol may appear again in another
    // kind.
    QMap<int, QSet<QString>> symbols;
    QMap<int, QSet<QString>> names;
    for (const UnitRecord& u : units) {
        SCOPED_TRACE(u.name.toStdString());
        // The value is dereferenced in the next checks, so a missing one has to end the test here.
        ASSERT_TRUE(u.kind.has_value());
        EXPECT_GE(*u.kind, 0);
        EXPECT_LE(*u.kind, 9);
        ASSERT_TRUE(u.factor.has_value());
        // Conversion divides by the factor, so zero would make the unit unusable as a source, and
        // a negative one would flip signs.
        EXPECT_GT(*u.factor, 0);
        EXPECT_TRUE(std::isfinite(*u.factor));
        EXPECT_FALSE(symbols[*u.kind].contains(u.symbol)) << "symbol used twice";
        EXPECT_FALSE(names[*u.kind].contains(u.name)) << "name used twice";
        symbols[*u.kind].insert(u.symbol);
        names[*u.kind].insert(u.name);
        // There and back again, through the double the answer shows, gives the number.
        for (const UnitRecord& v : units) {
            // Only units of one kind convert into each other; a unit is also paired with itself.
            if (v.kind != u.kind) continue;
            const double there = rt::nearestDouble(convertedAmount(7.25, u, v));
            EXPECT_NEAR(rt::nearestDouble(convertedAmount(there, v, u)), 7.25, 1e-12);
        }
    }
    // Also catches a kind with no records at all, since its set is then empty.
    for (int kind = 0; kind <= 9; ++kind) EXPECT_GE(symbols[kind].size(), 6) << "kind " << kind;
}

TEST(ShippedUnitTable, KnownValues)
{
    const QVector<UnitRecord> units = readUnitTable(unitTablePath());
    // Looks a unit up by kind and symbol together and returns a copy. A missing unit marks the
    // test as failed and gives an empty record. The symbols are read as UTF-8 because of signs
    // such as m².
    auto unit = [&](int kind, const char* symbol) {
        for (const UnitRecord& u : units)
            if (u.kind == kind && u.symbol == QString::fromUtf8(symbol)) return u;
        ADD_FAILURE() << symbol;
        return UnitRecord{};
    };
    struct Case {
        int kind;
        const char *from, *to;
        double x, y;
    };
    const Case cases[] = {
        {0, "in", "cm", 1, 2.54}, {0, "mi", "km", 1, 1.609344}, {0, "ft", "in", 3, 36}, {0, "nm", "m", 500, 5e-7},
        {0, "ly", "km", 1, 9.4607304725808e12}, {1, "acre", "m²", 1, 4046.8564224}, {1, "ha", "m²", 1, 1e4},
        {2, "gal", "L", 1, 3.785411784}, {2, "L", "mL", 1, 1000}, {3, "h", "s", 2, 7200}, {3, "wk", "d", 1, 7},
        {4, "km/h", "m/s", 36, 10}, {4, "mi/h", "km/h", 1, 1.609344}, {5, "lb", "kg", 1, 0.45359237},
        {5, "oz", "g", 16, 453.59237}, {6, "kgf", "N", 1, 9.80665}, {6, "lbf", "N", 1, 4.4482216152605},
        {7, "atm", "Pa", 1, 101325}, {7, "atm", "Torr", 1, 760}, {7, "psi", "kPa", 1, 6.894757293168},
        {8, "kcal", "J", 1, 4184}, {8, "kWh", "MJ", 1, 3.6}, {8, "eV", "J", 1, 1.602176634e-19},
        {9, "hp", "W", 1, 745.69987158227}, {9, "kW", "W", 2, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // The result is divided by the expected value, so the tolerance is relative. With a plain
        // difference of 1e-12 any tiny result would pass for the electronvolt, whose value is
        // about 1.6e-19, while the light year, near 9.5e12, would be held far too tightly.
        EXPECT_NEAR(rt::nearestDouble(convertedAmount(c.x, unit(c.kind, c.from), unit(c.kind, c.to))) / c.y, 1.0, 1e-12);
    }
}
