#include "tools/chemistry/EfCalc.h"

#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <vector>

namespace chem {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr double kPrec = 0.09;
constexpr int kMaxMultiplier = 99;

// One row of the working sheet, in exact rationals: the masses are the decimals the table and
// the constants spell, the amounts the decimals typed, so every ratio and test below is decided
// on the values themselves.
struct SheetRow {
    QString symbol;
    mpq_class mass;    // g/mol
    mpq_class amount;  // percent (kind A) or grams
    mpq_class ratio;   // moles, then moles / the smallest moles
    mpz_class empirical;
    mpz_class molecular;
};

mpq_class decimal(const char* text) { return rt::exactNumber(QString::fromLatin1(text)); }
// The value a text spells, exactly; a blank text is 0.
mpq_class readOrZero(const QString& text) { return text.isEmpty() ? mpq_class(0) : rt::exactNumber(text); }
// A mass in the ratio of two molar masses.
mpq_class share(const mpq_class& mass, const char* part, const char* whole) { return mass * decimal(part) / decimal(whole); }

// The whole number nearest q (halves upward; no tie is near enough to a whole number to matter).
mpz_class nearestWhole(const mpq_class& q)
{
    return rt::floorOf(q + mpq_class(1, 2));
}

bool isWhole(const mpq_class& num, const mpq_class& prec) { return abs(mpq_class(num - nearestWhole(num))) <= prec; }

QString wholeText(const mpz_class& n) { return rt::str(rt::shownDouble(mpq_class(n))); }

EfStop warning(const QString& text, const QString& title, const QString& focus = {})
{
    return {text, EfStop::Kind::Warning, title, focus};
}
EfStop information(const QString& text, const QString& title, const QString& focus = {})
{
    return {text, EfStop::Kind::Information, title, focus};
}

QString formula(const std::vector<SheetRow>& rows, mpz_class SheetRow::*subscript)
{
    QString text;
    for (const SheetRow& row : rows) {
        text += row.symbol;
        if (row.*subscript != 1) text += wholeText(row.*subscript);
    }
    return text;
}

} // namespace

// The tolerance and the number as the decimals they read as: 2.91 lies exactly 0.09 from 3.
bool isInt(double num, double prec) { return isWhole(rt::shortestDecimal(num), rt::shortestDecimal(prec)); }

bool isInt(const QString& num, double prec)
{
    if (num.isEmpty()) return true;
    return isWhole(rt::exactNumber(num), rt::shortestDecimal(prec));
}

std::optional<QString> acceptedNitrogenCompound(const QString& text)
{
    for (const char* ok : {"N2", "NH3", "NO2", "N2O5"})
        if (text == QLatin1String(ok)) return text;
    for (const char* typed : {"nh3", "Nh3", "nH3"})
        if (text == QLatin1String(typed)) return QStringLiteral("NH3");
    for (const char* typed : {"n2o5", "N2o5", "n2O5"})
        if (text == QLatin1String(typed)) return QStringLiteral("N2O5");
    for (const char* typed : {"no2", "No2", "nO2"})
        if (text == QLatin1String(typed)) return QStringLiteral("NO2");
    return std::nullopt;
}

EfResult calculateEf(const MolarTable& elements, const EfInput& in,
                     const std::function<void(const QString& box, const QString& text)>& writeBox)
{
    EfResult result;
    const QString& kind = in.type;
    const mpq_class mw = readOrZero(in.molecularMass);
    std::vector<SheetRow> rows;

    if (kind == u"A") {
        for (int i = 0; i < 6 && !in.symbols[i].isEmpty(); ++i) {
            const int p = findPosition(elements, in.symbols[i]);
            if (p == 0) {
                result.stop = warning(QStringLiteral("Element not found. Check Capitalization."),
                                      QStringLiteral("Not Found"), QStringLiteral("txtE_%1").arg(i));
                return result;
            }
            const MolarEntry& element = elements[size_t(p - 1)];
            rows.push_back({element.symbol, rt::shortestDecimal(element.mass), rt::exactNumber(in.values[i]), 0, 0, 0});
        }
        // The percentages as typed: 33.3 three times is 99.9, which is accepted.
        mpq_class total = 0;
        for (const SheetRow& row : rows) total += row.amount;
        if (total < mpq_class(999, 10) || total > mpq_class(1001, 10)) {
            result.stop = warning(QStringLiteral("Total Percentage = ") + rt::str(rt::nearestDouble(total))
                                      + QStringLiteral("%. Please check values"),
                                  QStringLiteral("Percent"), QStringLiteral("txtS_0"));
            return result;
        }
    } else {
        const mpq_class s = readOrZero(in.values[0]);
        const mpq_class c = share(rt::exactNumber(in.values[1]), "12.011", "44.0098");
        const mpq_class h = share(rt::exactNumber(in.values[2]), "2.016", "18.0152");
        const bool nitrogen = kind == u"D" || kind == u"E";
        mpq_class x = 0;
        if (nitrogen) {
            const mpq_class m = rt::exactNumber(in.values[3]);
            const QString& compound = in.symbols[3];
            if (compound == u"N2")
                x = m;
            else if (compound == u"NH3")
                x = share(m, "14.007", "17.031");
            else if (compound == u"N2O5")
                x = share(m, "28.014", "108.009");
            else if (compound == u"NO2")
                x = share(m, "14.007", "46.005");
            else {
                result.stop = warning(QStringLiteral("Not proper compound for Nitrogen analysis. N2, NH3, NO2 or N2O5"),
                                      QStringLiteral("Wrong Nitrogen"), QStringLiteral("txtE_3"));
                return result;
            }
        }
        // Oxygen by difference.
        mpq_class o = s - c - h - x;
        const mpq_class trace(5, 1000);
        if (kind == u"B") {
            if (sgn(s) == 0) o = 0;
            if (o >= trace) {
                result.stop = information(QStringLiteral("May contain Oxygen"), QStringLiteral("Oxygen"));
                return result;
            }
        } else if (kind == u"C") {
            // Oxygen by difference cannot be less than nothing: the masses do not fit the sample.
            if (sgn(o) < 0) {
                result.stop = warning(QStringLiteral("Carbon and hydrogen weigh more than the sample. Please check values"),
                                      QStringLiteral("Oxygen"), QStringLiteral("txtS_0"));
                return result;
            }
            writeBox(QStringLiteral("txtS_3"), QStringLiteral("(") + rt::shownRoundedText(o, 3) + QStringLiteral(")"));
        } else if (kind == u"D") {
            if (o >= trace) {
                result.stop = warning(QStringLiteral("Compound most likely contains Oxygen."), QStringLiteral("Oxygen"));
                return result;
            }
        } else {
            if (o <= trace) {
                result.stop = warning(QStringLiteral("Compound probably does not contain Oxygen"), QStringLiteral("No Oxygen"));
                return result;
            }
            writeBox(QStringLiteral("txtS_4"), QStringLiteral("(") + rt::shownRoundedText(o, 4) + QStringLiteral(")"));
        }
        rows.push_back({QStringLiteral("C"), decimal("12.011"), c, 0, 0, 0});
        rows.push_back({QStringLiteral("H"), decimal("1.008"), h, 0, 0, 0});
        if (nitrogen) rows.push_back({QStringLiteral("N"), decimal("14.007"), x, 0, 0, 0});
        if (kind == u"C" || kind == u"E") rows.push_back({QStringLiteral("O"), decimal("15.999"), o, 0, 0, 0});
    }

    // Mole ratios to the smallest amount. A smallest amount of 0 is a division by 0 (0 / 0 for the
    // rows that have none).
    for (SheetRow& row : rows) row.ratio = row.amount / row.mass;
    mpq_class smallest = rows.front().ratio;
    for (const SheetRow& row : rows) smallest = std::min(smallest, row.ratio);
    for (SheetRow& row : rows) row.ratio = rt::exactQuotient(row.ratio, smallest);

    // The smallest whole multiplier that makes every ratio whole.
    const mpq_class prec = rt::shortestDecimal(kPrec);
    bool found = false;
    for (int k = 1; k <= kMaxMultiplier && !found; ++k) {
        bool whole = true;
        for (const SheetRow& row : rows) whole = whole && isWhole(k * row.ratio, prec);
        if (!whole) continue;
        for (SheetRow& row : rows) row.empirical = nearestWhole(k * row.ratio);
        found = true;
    }
    if (!found) {
        // Without whole subscripts there is no formula to show.
        result.stop = information(QStringLiteral("No whole-number ratio with a multiplier up to 99 was found"),
                                  QStringLiteral("Ratio"));
        return result;
    }

    QString out = kCrLf + QStringLiteral(" Empirical and Molecular Formula") + kCrLf + kCrLf;
    mpq_class empiricalWeight = 0;
    for (const SheetRow& row : rows) {
        out += QStringLiteral(" ") + row.symbol + QStringLiteral(" @ ") + rt::str(rt::shownDouble(row.mass));
        if (kind == u"A")
            out += QStringLiteral(", % = ") + rt::str(rt::shownDouble(row.amount));
        else
            out += QStringLiteral(", g = ") + rt::shownRoundedText(row.amount, 5);
        out += QStringLiteral(", Ratio = ") + rt::shownRoundedText(row.ratio, 3) + QStringLiteral(", Emp Ratio = ")
               + wholeText(row.empirical) + kCrLf;
        empiricalWeight += row.empirical * row.mass;
    }
    const QString empirical = formula(rows, &SheetRow::empirical);

    // The molecular mass over the empirical weight, within 0.09 of a whole number as it is: a
    // molecular mass of 1.09 or 2.91 times the weight is accepted.
    const mpq_class ratio = rt::exactQuotient(mw, empiricalWeight);
    if (!isWhole(ratio, prec)) {
        result.stop = information(QStringLiteral("Molecuar/Empirical ratios do not match up to integral values"),
                                  QStringLiteral("Ratio"));
        return result;
    }
    const mpz_class r = nearestWhole(ratio);
    if (sgn(mw) != 0 && r < 1) {
        // A molecule holds the empirical formula at least once.
        result.stop = information(QStringLiteral("Molecular mass is less than the empirical weight"),
                                  QStringLiteral("Ratio"), QStringLiteral("txtMW"));
        return result;
    }
    for (SheetRow& row : rows) row.molecular = r * row.empirical;
    const QString molecular = formula(rows, &SheetRow::molecular);

    out += kCrLf + QStringLiteral("Empirical Formula = ") + empirical + QStringLiteral(", Empirical Weight = ")
           + rt::shownRoundedText(empiricalWeight, 3) + kCrLf;
    if (sgn(mw) != 0)
        out += QStringLiteral("Molecular/Empirical Ratio = ") + wholeText(r) + QStringLiteral(", Molecular Formula = ")
               + molecular;
    result.report = out;
    result.label = sgn(mw) != 0 ? QStringLiteral("Emp =  ") + empirical + QStringLiteral(" , Mol = ") + molecular
                                : QStringLiteral("Empirical Formula  =  ") + empirical;
    return result;
}

} // namespace chem
