#include "tools/chemistry/PeriodicTexts.h"

#include "platform/NumberText.h"

#include <QStringList>

namespace chem {

namespace {

const QString kDeg = QString(QChar(0xB0));
const QString kAngstrom = QString(QChar(0xC5));
const QString kCrLf = QStringLiteral("\r\n");

bool isGas(const PropRow& row) { return row[colState] == u"Gas"; }

// A cell as shown: the table writes its numbers with ".", the window with the decimal sign of
// the locale. Only a "." between digits is a decimal point; every other character stays.
QString shown(const QString& cell)
{
    const QChar point = rt::decimalPoint();
    if (point == u'.') return cell;
    QString text = cell;
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == u'.' && text[i - 1].isDigit() && text[i + 1].isDigit()) text[i] = point;
    return text;
}

} // namespace

PropTable loadElemProps()
{
    PropTable table(kElementCount);
    const auto& source = elementProperties();
    for (int r = 0; r < kElementCount; ++r)
        for (int c = 0; c < kPropColumns; ++c) table[r][c] = QString::fromUtf8(source[r][c]);
    return table;
}

uint32_t classColour(int z)
{
    auto in = [z](int from, int to) { return z >= from && z <= to; };
    if (in(1, 2) || in(6, 10) || in(15, 18) || in(34, 36) || in(53, 54) || z == 86) return kNonMetalColour;
    if (z == 5 || z == 14 || z == 32 || z == 33 || z == 51 || z == 52 || z == 85) return kMetalloidColour;
    return kMetalColour;
}

QString latinName(int z)
{
    switch (z) {
    case 11: return QStringLiteral("(Natrium)");
    case 19: return QStringLiteral("(Kalium)");
    case 26: return QStringLiteral("(Ferrum)");
    case 29: return QStringLiteral("(Cuprum)");
    case 47: return QStringLiteral("(Argentum)");
    case 50: return QStringLiteral("(Stannum)");
    case 51: return QStringLiteral("(Stilbium)");
    case 74: return QStringLiteral("(Wolfram)");
    case 79: return QStringLiteral("(Aurum)");
    case 80: return QStringLiteral("(Hydragyrum)");
    case 82: return QStringLiteral("(Plumbum)");
    default: return {};
    }
}

std::vector<std::pair<QString, QString>> panelTexts(const PropRow& row, int z)
{
    const QString& ox = row[colOxidation];
    return {
        {QStringLiteral("lblSymbol"), row[colSymbol]},
        {QStringLiteral("lblANum"), QStringLiteral("Z = ") + row[colNumber]},
        {QStringLiteral("lblEName"), row[colName]},
        {QStringLiteral("lblLatin"), latinName(z)},
        {QStringLiteral("lblAM"), QStringLiteral("Atomic Mass = ") + shown(row[colMass]) + QStringLiteral(" amu")},
        {QStringLiteral("lblOx"), (ox.size() == 2 ? QStringLiteral("Ox State = ") : QStringLiteral("Ox States = ")) + ox},
        {QStringLiteral("lblFIE"), shown(row[colIonization]) + QStringLiteral("  kJ/mol (eV)")},
        {QStringLiteral("lblYD"), QStringLiteral("Year of Discovery = ") + row[colYear]},
        {QStringLiteral("lblCS"), row[colCrystal]},
        {QStringLiteral("lblMP"), shown(row[colMelting]) + QStringLiteral(" = Melting Pt (") + kDeg + QStringLiteral("C)")},
        {QStringLiteral("lblBP"), shown(row[colBoiling]) + QStringLiteral(" = Boiling Pt (") + kDeg + QStringLiteral("C)")},
        {QStringLiteral("lblDensity"),
         shown(row[colDensity]) + (isGas(row) ? QStringLiteral(" = Density (g/L)") : QStringLiteral(" = Density (g/cc)"))},
        {QStringLiteral("lblCp"), shown(row[colSpecificHeat]) + QStringLiteral(" = Cp (J/g") + kDeg + QStringLiteral("C)")},
        {QStringLiteral("lblHF"), shown(row[colHeatFusion]) + QStringLiteral(" = Hf  (kJ/mol)")},
        {QStringLiteral("lblHV"), shown(row[colHeatVaporization]) + QStringLiteral(" = Hv  (kJ/mol)")},
        {QStringLiteral("lblEN"), shown(row[colElectronegativity]) + QStringLiteral(" = E-negativity")},
        {QStringLiteral("lblAR"), shown(row[colRadius]) + QStringLiteral(" = A-Radius (") + kAngstrom + QStringLiteral(")")},
        {QStringLiteral("lblKind"), row[colState]},
        {QStringLiteral("lblEConfig"), row[colConfiguration]},
    };
}

const std::vector<std::pair<QString, QString>>& designCaptions()
{
    static const std::vector<std::pair<QString, QString>> captions = {
        {QStringLiteral("lblANum"), QStringLiteral("Z")},
        {QStringLiteral("lblSymbol"), QString()},
        {QStringLiteral("lblEName"), QStringLiteral("Name")},
        {QStringLiteral("lblLatin"), QString()},
        {QStringLiteral("lblAM"), QStringLiteral("Atomic Mass")},
        {QStringLiteral("lblOx"), QStringLiteral("Oxidation States")},
        {QStringLiteral("lblFIE"), QStringLiteral("First Ionization Energy")},
        {QStringLiteral("lblYD"), QStringLiteral("Year of Discovery")},
        {QStringLiteral("lblCS"), QStringLiteral("Crystal Structure")},
        {QStringLiteral("lblMP"), QStringLiteral("Melting Pt")},
        {QStringLiteral("lblBP"), QStringLiteral("Boiling Pt")},
        {QStringLiteral("lblDensity"), QStringLiteral("Density")},
        {QStringLiteral("lblCp"), QStringLiteral("Heat Capacity")},
        {QStringLiteral("lblEN"), QStringLiteral("Electronegativity")},
        {QStringLiteral("lblAR"), QStringLiteral("A-Radius")},
        {QStringLiteral("lblKind"), QStringLiteral("Physical State")},
        {QStringLiteral("lblEConfig"), QStringLiteral("Electronic Config")},
    };
    return captions;
}

QString fullText(const PropRow& row, const QString& altName)
{
    // Gases are weighed per litre: the same unit the panel shows for them.
    const QString densityUnit = isGas(row) ? QStringLiteral(" g/L") : QStringLiteral(" g/cc");
    const QStringList lines = {
        QStringLiteral("List of properties of chosen element"),
        QString(),
        QStringLiteral("Symbol = ") + row[colSymbol],
        QStringLiteral("Name = ") + row[colName],
        QStringLiteral("Alt Name = ") + (altName.isEmpty() ? QString::fromLatin1(kMissing) : altName),
        QStringLiteral("Atomic Number = ") + row[colNumber],
        QStringLiteral("Atomic Mass = ") + shown(row[colMass]) + QStringLiteral(" amu"),
        QStringLiteral("Oxidation states = ") + row[colOxidation],
        QStringLiteral("First Ionization Energy = ") + shown(row[colIonization]) + QStringLiteral(" (kJ/mol, eV)"),
        QStringLiteral("Year of Discovery = ") + row[colYear],
        QStringLiteral("Crystal Structure = ") + row[colCrystal],
        QStringLiteral("Melting Point = ") + shown(row[colMelting]) + QStringLiteral(" ") + kDeg + QStringLiteral("C"),
        QStringLiteral("Boiling Point = ") + shown(row[colBoiling]) + QStringLiteral(" ") + kDeg + QStringLiteral("C"),
        QStringLiteral("Density = ") + shown(row[colDensity]) + densityUnit,
        QStringLiteral("Heat Capacity = ") + shown(row[colSpecificHeat]) + QStringLiteral(" J/g") + kDeg + QStringLiteral("C"),
        QStringLiteral("Electronegativity = ") + shown(row[colElectronegativity]),
        QStringLiteral("Atomic Radius = ") + shown(row[colRadius]) + kAngstrom,
        QStringLiteral("Physical State = ") + row[colState],
        QStringLiteral("Electronic Configuration = ") + row[colConfiguration],
    };
    return lines.join(kCrLf);
}

const std::vector<PropertyList>& propertyLists()
{
    const QString t = QStringLiteral("List of elements with ");
    static const std::vector<PropertyList> lists = {
        {QStringLiteral("lblAM"), colMass, t + QStringLiteral("Atomic Mass"), QStringLiteral(" amu ")},
        {QStringLiteral("lblANum"), colNumber, t + QStringLiteral("Atomic Number"), {}},
        {QStringLiteral("lblAR"), colRadius, t + QStringLiteral("Atomic Radius  (") + kAngstrom + QStringLiteral(")"), {}},
        {QStringLiteral("lblBP"), colBoiling, t + QStringLiteral("Boiling Point  (") + kDeg + QStringLiteral("C)"), {}},
        {QStringLiteral("lblCp"), colSpecificHeat, t + QStringLiteral("Heat Capacity  (J/g") + kDeg + QStringLiteral("C)"), {}},
        {QStringLiteral("lblCS"), colCrystal, t + QStringLiteral("Crystal Structure"), {}},
        {QStringLiteral("lblDensity"), colDensity, t + QStringLiteral("Density  (g/cc or g/L for gases)"), {}},
        {QStringLiteral("lblEConfig"), colConfiguration, t + QStringLiteral("Electronic Configuration"), {}},
        {QStringLiteral("lblEN"), colElectronegativity, t + QStringLiteral("Electronegativity"), {}},
        {QStringLiteral("lblEName"), -1, t + QStringLiteral("Names"), {}},
        {QStringLiteral("lblFIE"), colIonization, t + QStringLiteral("1st Ionization Energy  (kJ/mol, eV)"), {}},
        {QStringLiteral("lblHF"), colHeatFusion, t + QStringLiteral("Heat of Fusion  (kJ/mol)"), {}},
        {QStringLiteral("lblHV"), colHeatVaporization, t + QStringLiteral("Heat of Vaporization  (kJ/mol)"), {}},
        {QStringLiteral("lblKind"), colState, t + QStringLiteral("State"), {}},
        {QStringLiteral("lblMP"), colMelting, t + QStringLiteral("Melting Point (") + kDeg + QStringLiteral("C)"), {}},
        {QStringLiteral("lblOx"), colOxidation, t + QStringLiteral("Selected Oxidation States"), {}},
        {QStringLiteral("lblYD"), colYear, t + QStringLiteral("Year of Discovery"), {}},
    };
    return lists;
}

QString listText(const PropTable& table, const PropertyList& list)
{
    QString text = list.title + kCrLf + kCrLf;
    for (const PropRow& row : table) {
        text += row[colName] + QStringLiteral(" (") + row[colSymbol] + QStringLiteral(")");
        if (list.column >= 0) text += QStringLiteral("  =   ") + shown(row[list.column]) + list.suffix;
        text += kCrLf;
    }
    return text;
}

} // namespace chem
