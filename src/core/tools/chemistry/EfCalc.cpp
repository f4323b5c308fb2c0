#include "tools/chemistry/EfCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/NumberText.h"

#include <cmath>
#include <vector>

namespace chem {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr double kPrec = 0.09;
constexpr int kMaxMultiplier = 99;

struct SheetRow {
    QString symbol;
    double mass = 0;
    double amount = 0;  // percent (kind A) or grams
    double ratio = 0;   // moles, then moles / the smallest moles
    double empirical = 0;
    double molecular = 0;
};

double readNumber(const QString& text) { return rt::toDouble(text); }
double readOrZero(const QString& text) { return text.isEmpty() ? 0 : rt::toDouble(text); }
// The value a text spells, exactly; a blank text is 0.
mpq_class exactOrZero(const QString& text) { return text.isEmpty() ? mpq_class(0) : rt::exactNumber(text); }
// A mass in the ratio of two molar masses, exactly: the masses are decimals.
mpq_class share(const mpq_class& mass, const char* part, const char* whole)
{
    return mass * rt::exactNumber(QString::fromLatin1(part)) / rt::exactNumber(QString::fromLatin1(whole));
}

EfStop warning(const QString& text, const QString& title, const QString& focus = {})
{
    return {text, EfStop::Kind::Warning, title, focus};
}
EfStop information(const QString& text, const QString& title, const QString& focus = {})
{
    return {text, EfStop::Kind::Information, title, focus};
}

QString formula(const std::vector<SheetRow>& rows, double SheetRow::*subscript)
{
    QString text;
    for (const SheetRow& row : rows) {
        text += row.symbol;
        if (row.*subscript != 1) text += rt::str(row.*subscript);
    }
    return text;
}

} // namespace

bool isInt(double num, double prec)
{
    return std::fabs(std::round(num) - num) <= prec;
}

bool isInt(const QString& num, double prec)
{
    if (num.isEmpty()) return true;
    return isInt(rt::toDouble(num), prec);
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
    const double mw = readOrZero(in.molecularMass);
    std::vector<SheetRow> rows;

    if (kind == u"A") {
        for (int i = 0; i < 6 && !in.symbols[i].isEmpty(); ++i) {
            const int p = findPosition(elements, in.symbols[i]);
            if (p == 0) {
                result.stop = warning(QStringLiteral("Element not found. Check Capitalization."),
                                      QStringLiteral("Not Found"), QStringLiteral("txtE_%1").arg(i));
                return result;
            }
            rows.push_back({elements[p - 1].symbol, elements[p - 1].mass, readNumber(in.values[i])});
        }
        // The percentages as typed: 33.3 three times is 99.9, which is accepted.
        mpq_class total = 0;
        for (size_t i = 0; i < rows.size(); ++i) total += rt::exactNumber(in.values[i]);
        if (total < mpq_class(999, 10) || total > mpq_class(1001, 10)) {
            result.stop = warning(QStringLiteral("Total Percentage = ") + rt::str(rt::nearestDouble(total))
                                      + QStringLiteral("%. Please check values"),
                                  QStringLiteral("Percent"), QStringLiteral("txtS_0"));
            return result;
        }
    } else {
        const double s = readOrZero(in.values[0]);
        const double c = rt::div(rt::mul(readNumber(in.values[1]), 12.011), 44.0098);
        const double h = rt::div(rt::mul(readNumber(in.values[2]), 2.016), 18.0152);
        const bool nitrogen = kind == u"D" || kind == u"E";
        double x = 0;
        mpq_class exactX = 0;
        if (nitrogen) {
            const double m = readNumber(in.values[3]);
            const mpq_class exactM = rt::exactNumber(in.values[3]);
            const QString& compound = in.symbols[3];
            if (compound == u"N2")
                x = m, exactX = exactM;
            else if (compound == u"NH3")
                x = rt::div(rt::mul(m, 14.007), 17.031), exactX = share(exactM, "14.007", "17.031");
            else if (compound == u"N2O5")
                x = rt::div(rt::mul(m, 28.014), 108.009), exactX = share(exactM, "28.014", "108.009");
            else if (compound == u"NO2")
                x = rt::div(rt::mul(m, 14.007), 46.005), exactX = share(exactM, "14.007", "46.005");
            else {
                result.stop = warning(QStringLiteral("Not proper compound for Nitrogen analysis. N2, NH3, NO2 or N2O5"),
                                      QStringLiteral("Wrong Nitrogen"), QStringLiteral("txtE_3"));
                return result;
            }
        }
        // Oxygen by difference, decided on the masses as typed (the molar masses are decimals too).
        mpq_class exactO = exactOrZero(in.values[0]) - share(rt::exactNumber(in.values[1]), "12.011", "44.0098")
                           - share(rt::exactNumber(in.values[2]), "2.016", "18.0152");
        double o = rt::nearestDouble(exactO);
        const mpq_class trace(5, 1000);
        if (kind == u"B") {
            if (s == 0) o = 0, exactO = 0;
            if (exactO >= trace) {
                result.stop = information(QStringLiteral("May contain Oxygen"), QStringLiteral("Oxygen"));
                return result;
            }
        } else if (kind == u"C") {
            // Oxygen by difference cannot be less than nothing: the masses do not fit the sample.
            if (sgn(exactO) < 0) {
                result.stop = warning(QStringLiteral("Carbon and hydrogen weigh more than the sample. Please check values"),
                                      QStringLiteral("Oxygen"), QStringLiteral("txtS_0"));
                return result;
            }
            writeBox(QStringLiteral("txtS_3"), QStringLiteral("(") + rt::str(rt::round(o, 3)) + QStringLiteral(")"));
        } else {
            exactO -= exactX;
            o = rt::nearestDouble(exactO);
            if (kind == u"D" && exactO >= trace) {
                result.stop = warning(QStringLiteral("Compound most likely contains Oxygen."), QStringLiteral("Oxygen"));
                return result;
            }
            if (kind == u"E") {
                if (exactO <= trace) {
                    result.stop = warning(QStringLiteral("Compound probably does not contain Oxygen"),
                                          QStringLiteral("No Oxygen"));
                    return result;
                }
                writeBox(QStringLiteral("txtS_4"), QStringLiteral("(") + rt::str(rt::round(o, 4)) + QStringLiteral(")"));
            }
        }
        rows.push_back({QStringLiteral("C"), 12.011, c});
        rows.push_back({QStringLiteral("H"), 1.008, h});
        if (nitrogen) rows.push_back({QStringLiteral("N"), 14.007, x});
        if (kind == u"C" || kind == u"E") rows.push_back({QStringLiteral("O"), 15.999, o});
    }

    for (SheetRow& row : rows) row.ratio = rt::div(row.amount, row.mass);

    // Mole ratios to the smallest amount.
    double smallest = rows.empty() ? 0 : rows[0].ratio;
    for (const SheetRow& row : rows) smallest = std::min(smallest, row.ratio);
    for (SheetRow& row : rows) row.ratio = rt::div(row.ratio, smallest);

    // The smallest whole multiplier that makes every ratio whole.
    bool found = false;
    for (int k = 1; k <= kMaxMultiplier && !found; ++k) {
        bool whole = true;
        for (const SheetRow& row : rows) whole = whole && isInt(rt::mul(k, row.ratio), kPrec);
        if (!whole) continue;
        for (SheetRow& row : rows) row.empirical = rt::roundHalfEven(rt::mul(k, row.ratio));
        found = true;
    }
    if (!found) {
        // Without whole subscripts there is no formula to show.
        result.stop = information(QStringLiteral("No whole-number ratio with a multiplier up to 99 was found"),
                                  QStringLiteral("Ratio"));
        return result;
    }

    QString out = kCrLf + QStringLiteral(" Empirical and Molecular Formula") + kCrLf + kCrLf;
    double empiricalWeight = 0;
    for (const SheetRow& row : rows) {
        out += QStringLiteral(" ") + row.symbol + QStringLiteral(" @ ") + rt::str(row.mass);
        if (kind == u"A")
            out += QStringLiteral(", % = ") + rt::str(row.amount);
        else
            out += QStringLiteral(", g = ") + rt::str(rt::round(row.amount, 5));
        out += QStringLiteral(", Ratio = ") + rt::str(rt::round(row.ratio, 3)) + QStringLiteral(", Emp Ratio = ")
               + rt::str(row.empirical) + kCrLf;
        empiricalWeight = rt::add(empiricalWeight, rt::mul(row.empirical, row.mass));
    }
    const QString empirical = formula(rows, &SheetRow::empirical);

    double r = rt::div(mw, empiricalWeight);
    if (!isInt(r, kPrec)) {
        result.stop = information(QStringLiteral("Molecuar/Empirical ratios do not match up to integral values"),
                                  QStringLiteral("Ratio"));
        return result;
    }
    r = rt::roundHalfEven(r);
    if (mw != 0 && r < 1) {
        // A molecule holds the empirical formula at least once.
        result.stop = information(QStringLiteral("Molecular mass is less than the empirical weight"),
                                  QStringLiteral("Ratio"), QStringLiteral("txtMW"));
        return result;
    }
    for (SheetRow& row : rows) row.molecular = rt::mul(r, row.empirical);
    const QString molecular = formula(rows, &SheetRow::molecular);

    out += kCrLf + QStringLiteral("Empirical Formula = ") + empirical + QStringLiteral(", Empirical Weight = ")
           + rt::str(rt::round(empiricalWeight, 3)) + kCrLf;
    if (mw != 0)
        out += QStringLiteral("Molecular/Empirical Ratio = ") + rt::str(r) + QStringLiteral(", Molecular Formula = ")
               + molecular;
    result.report = out;
    result.label = mw != 0 ? QStringLiteral("Emp =  ") + empirical + QStringLiteral(" , Mol = ") + molecular
                           : QStringLiteral("Empirical Formula  =  ") + empirical;
    return result;
}

} // namespace chem
