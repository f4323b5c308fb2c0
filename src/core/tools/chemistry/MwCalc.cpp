#include "tools/chemistry/MwCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QHash>

namespace chem {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Typed forms of the ion symbols, each listed with what it becomes.
const QHash<QString, QString>& ionPairs()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        const std::pair<const char*, const char*> pairs[] = {
            {"cn cN Cn", "CN"}, {"fo fO Fo", "FO"}, {"io iO Io", "IO"}, {"n3", "N3"}, {"o2", "O2"}, {"oh Oh oH", "OH"},
        };
        for (const auto& [typed, symbol] : pairs)
            for (const QString& t : QString::fromLatin1(typed).split(' ')) m.insert(t, QString::fromLatin1(symbol));
        return m;
    }();
    return map;
}

const QHash<QString, QString>& longIons()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        const std::pair<const char*, const char*> ions[] = {
            {"bo3 Bo3 bO3", "BO3"},
            {"bro Bro bRo BRo bRO brO", "BrO"},
            {"bro2 Bro2 bRo2 BRo2 bRO2 brO2", "BrO2"},
            {"bro3 Bro3 bRo3 BRo3 bRO3 brO3", "BrO3"},
            {"bro4 Bro4 bRo4 BRo4 bRO4 brO4", "BrO4"},
            {"c2h3o2 C2h3o2 c2H3o2 c2h3O2 C2H3o2 c2H3O2 C2h3O2", "C2H3O2"},
            {"c2o4 C2o4 c2O4", "C2O4"},
            {"clo Clo cLo clO CLo cLO", "ClO"},
            {"clo2 Clo2 cLo2 CLo2 cLO2 clO2", "ClO2"},
            {"clo3 Clo3 cLo3 CLo3 cLO3 clO3", "ClO3"},
            {"clo4 Clo4 cLo4 CLo4 cLO4 clO4", "ClO4"},
            {"co3 Co3 cO3", "CO3"},
            {"cr2o7 cr207 Cr2o7 cr2O7 CR2o7 cR2O7", "Cr2O7"},
            {"cro4 Cro4 cRo4 crO4 CRo4 cRO4", "CrO4"},
            {"fo2 Fo2 fO2", "FO2"},
            {"fo3 Fo3 fO3", "FO3"},
            {"fo4 Fo4 fO4", "FO4"},
            {"h2po4 H2po4 h2Po4 h2pO4 H2Po4 H2pO4 h2PO4", "H2PO4"},
            {"hco3 Hco3 hCo3 hcO3 HCo3 HcO3 hCO3", "HCO3"},
            {"hpo4 Hpo4 hPo4 hpO4 HPo4 HpO4 hPO4", "HPO4"},
            {"hso3 Hso3 hSo3 hsO3 HSo3 HsO3 hSO3", "HSO3"},
            {"hso4 Hso4 hSo4 hsO4 HSo4 HsO4 hSO4", "HSO4"},
            {"io2 Io2 iO2", "IO2"},
            {"io3 Io3 iO3", "IO3"},
            {"io4 Io4 iO4", "IO4"},
            {"mno4 Mno4 mNo4 mnO4 MNo4 MNO4", "MnO4"},
            {"cns Cns cNs cnS CNs CnS cNS", "CNS"},
            {"nh4 Nh4 nH4", "NH4"},
            {"no2 No2 nO2", "NO2"},
            {"no3 No3 nO3", "NO3"},
            {"cno Cno cNo cnO CNo CnO cNO", "CNO"},
            {"po3 Po3 pO3", "PO3"},
            {"po4 Po4 pO4", "PO4"},
            {"s2o3 S2o3 s2O3", "S2O3"},
            {"so3 So3 sO3", "SO3"},
            {"so4 So4 sO4", "SO4"},
        };
        for (const auto& [typed, symbol] : ions)
            for (const QString& t : QString::fromLatin1(typed).split(' ')) m.insert(t, QString::fromLatin1(symbol));
        return m;
    }();
    return map;
}

QString numeral(double ratio)
{
    static const char* const numerals[] = {" (I) ", " (II) ", " (III) ", " (IV) ", " (V) ", " (VI) ", " (VII) "};
    for (int n = 1; n <= 7; ++n)
        if (ratio == n) return QString::fromLatin1(numerals[n - 1]);
    return QStringLiteral(" (unk) ");
}

bool isFixedCation(int p)
{
    auto in = [p](int a, int b) { return p >= a && p <= b; };
    return in(1, 4) || in(11, 13) || in(19, 21) || p == 30 || p == 31 || in(37, 40) || in(47, 49) || in(55, 57)
           || p == 59 || p == 66 || p == 67;
}

bool isVariableCation(int p)
{
    auto in = [p](int a, int b) { return p >= a && p <= b; };
    return p == 7 || p == 15 || p == 16 || in(22, 29) || p == 32 || p == 33 || in(41, 46) || in(50, 52) || p == 58
           || in(60, 64) || p == 68;
}

constexpr int kAmmonium = 100;

// The anion word of a position, or nothing.
std::optional<QString> anionWord(const MolarTable& table, int p)
{
    switch (p) {
    case 1: return QStringLiteral("Hydride");
    case 6: return QStringLiteral("Carbide");
    case 7: return QStringLiteral("Nitride");
    case 8: return QStringLiteral("Oxide");
    case 9: return QStringLiteral("Fluoride");
    case 15: return QStringLiteral("Phosphide");
    case 16: return QStringLiteral("Sulfide");
    case 17: return QStringLiteral("Chloride");
    case 34: return QStringLiteral("Selenide");
    case 35: return QStringLiteral("Bromide");
    case 53: return QStringLiteral("Iodide");
    default: break;
    }
    if (p >= kFirstIonRow + 1 && p <= kLastIonRow + 1 && p != kAmmonium) {
        const QString& name = table[p - 1].name;
        return name.left(name.size() - 4);
    }
    return std::nullopt;
}

std::optional<QString> hydrogenAcid(int sec)
{
    switch (sec) {
    case 9: return QStringLiteral("Hydrofluoric Acid");
    case 15: return QStringLiteral("Hydrophosphic Acid");
    case 16: return QStringLiteral("Hydrosulfuric Acid");
    case 17: return QStringLiteral("Hydrochloric Acid");
    case 35: return QStringLiteral("Hydrobromic Acid");
    case 53: return QStringLiteral("Hydroiodic Acid");
    case 106: return QStringLiteral("Phosphorous Acid");
    case 107: return QStringLiteral("Phosphoric Acid");
    case 109: return QStringLiteral("Sulfurous Acid");
    case 110: return QStringLiteral("Sulfuric acid");
    default: return std::nullopt;
    }
}

// The ions whose acid is named from the ending of the anion word: all but ammonium, oxide,
// hydroxide and the four named above.
bool acidByEnding(int sec)
{
    return (sec >= 69 && sec <= 99) || sec == 101 || sec == 102 || sec == 104 || sec == 108;
}

// Formula text of one entry.
QString formulaPart(int row, const QString& symbol, int16_t count)
{
    if (count == 1) return symbol;
    const QString n = QString::number(count);
    if (row >= kFirstIonRow && row <= kLastIonRow) return QStringLiteral("(") + symbol + QStringLiteral(")") + n;
    if (row == kWaterRow) return QStringLiteral(".") + n + QStringLiteral("(H2O)");
    return symbol + n;
}

} // namespace

QString fixCapitals(const QString& text)
{
    if (text.size() == 1) return text.toUpper();
    if (text.size() == 2) {
        const auto it = ionPairs().constFind(text);
        if (it != ionPairs().constEnd()) return *it;
        return text.left(1).toUpper() + text.mid(1).toLower();
    }
    const auto it = longIons().constFind(text);
    return it != longIons().constEnd() ? *it : text;
}

QString fixIonPairs(const QString& text) { return ionPairs().value(text, text); }

int16_t readCount(const QString& text) { return text.isEmpty() ? int16_t(1) : rt::toInt16(text); }

QString GetName(const MolarTable& table, int fst, int sec, const QString& thirdSymbol, const QString& count1,
                const QString& count2)
{
    const QString other = QStringLiteral("other");
    if (!thirdSymbol.isEmpty()) return other;
    QString name;
    if (isFixedCation(fst)) {
        name = table[fst - 1].name + QStringLiteral(" ");
    } else if (fst == kAmmonium) {
        name = QStringLiteral("Ammonium ");
    } else if (isVariableCation(fst)) {
        const int charge = sec > 0 ? table[sec - 1].anionCharge : 0;
        // Charge times count is whole-number arithmetic of 16 bits.
        const int16_t product = rt::toInt16(double(charge) * readCount(count2));
        const double ratio = rt::div(product, readCount(count1));
        name = table[fst - 1].name + numeral(ratio);
    } else {
        return other;
    }
    const std::optional<QString> word = anionWord(table, sec);
    if (!word) return other;
    name += *word;
    if (fst == 1 && sec > 0) {
        if (const auto acid = hydrogenAcid(sec)) {
            name = *acid;
        } else if (acidByEnding(sec)) {
            const QString stem = word->left(word->size() - 3);
            if (word->endsWith(QLatin1String("ide")) || word->endsWith(QLatin1String("ate")))
                name = stem + QStringLiteral("ic Acid");
            else if (word->endsWith(QLatin1String("ite")))
                name = stem + QStringLiteral("ous Acid");
        }
    }
    return name;
}

MwResult calculateMw(const MolarTable& table, const MwInput& input)
{
    MwResult result;
    int entries = 0;
    while (entries < 6 && !input.symbols[entries].isEmpty()) ++entries;

    double mw = 0;
    mpq_class exactWeight;
    QString compound;
    std::array<int, 6> positions{};
    for (int i = 0; i < entries; ++i) {
        positions[i] = findPosition(table, input.symbols[i]);
        if (positions[i] == 0) {
            result.notFound = i;
            return result;
        }
        const int16_t count = readCount(input.counts[i]);
        const MolarEntry& e = table[positions[i] - 1];
        mw = rt::add(mw, rt::mul(count, e.mass));
        exactWeight += count * rt::shortestDecimal(e.mass);
        compound += formulaPart(positions[i] - 1, e.symbol, count);
    }

    QString name;
    try {
        name = GetName(table, positions[0], positions[1], input.symbols[2], input.counts[0], input.counts[1]);
    } catch (const rt::RuntimeError&) {
        // A name that cannot be formed (a first count of 0, say) costs the name, not the weight.
        name = QStringLiteral("other");
    }

    QString out = kCrLf + QStringLiteral(" Break Down and Percent Composition") + kCrLf + kCrLf;
    if (name != u"other")
        out += QStringLiteral(" Molec Wt of ") + compound + QStringLiteral(" , ") + name + QStringLiteral("  =  ")
               + rt::str(mw) + QStringLiteral(" g/mol") + kCrLf + kCrLf;
    else
        out += QStringLiteral(" Molecular Weight of ") + compound + QStringLiteral("  =  ") + rt::str(mw)
               + QStringLiteral(" g/mol") + kCrLf + kCrLf;
    for (int i = 0; i < entries; ++i) {
        const MolarEntry& e = table[positions[i] - 1];
        const int16_t count = readCount(input.counts[i]);
        // The share of the exact weight, rounded as the value it is (Fe6Cu5: 51.328125 % of iron).
        const mpq_class exactShare = rt::exactQuotient(rt::shortestDecimal(e.mass) * 100 * count, exactWeight);
        const double share = rt::shownRounded(exactShare, 5);
        out += QStringLiteral(" ") + QString::number(count) + QStringLiteral("  x  ") + e.symbol + QStringLiteral("  (")
               + e.name + QStringLiteral(") ") + QStringLiteral("  @ [") + rt::str(e.mass) + QStringLiteral("]  =  ")
               + rt::str(rt::mul(count, e.mass)) + QStringLiteral("  =  ") + rt::str(share) + QStringLiteral(" %")
               + kCrLf;
    }
    result.breakdown = out;
    result.label = QStringLiteral("Molecular Weight  =  ") + rt::str(mw) + QStringLiteral(" g/mol");
    return result;
}

QString tableListing(const MolarTable& table, const QString& heading)
{
    QString text = heading + kCrLf + kCrLf;
    for (const MolarEntry& e : table)
        text += e.symbol + QStringLiteral("   (") + e.name + QStringLiteral(")") + QStringLiteral("   =   ")
                + rt::str(e.mass) + QStringLiteral(" g/mol") + kCrLf;
    return text;
}

} // namespace chem
