#include "tools/dates_finance/Finance.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <array>
#include <cmath>
#include <optional>

namespace finance {
namespace {

double typeFactor(double rate, double type) { return type != 0 ? 1 + rate : 1.0; }

// (1 + r)^n, with r > -1.
double growth(double rate, double nper)
{
    if (rate <= -1) rt::raise(rt::ErrInvalidCall);
    return rt::checked(std::exp(nper * std::log1p(rate)));
}

// ((1 + r)^n - 1) / r, n when r = 0.
double annuityFactor(double rate, double nper)
{
    if (rate == 0) return nper;
    if (rate <= -1) rt::raise(rt::ErrInvalidCall);
    return rt::checked(std::expm1(nper * std::log1p(rate)) / rate);
}

// The left side of the annuity relation, or nothing where it cannot be evaluated.
std::optional<double> relation(double rate, double nper, double pmt, double pv, double fv, double type)
{
    if (!(rate > -1)) return std::nullopt;
    const double g = std::exp(nper * std::log1p(rate));
    const double k = rate == 0 ? nper : std::expm1(nper * std::log1p(rate)) / rate;
    const double f = pv * g + pmt * typeFactor(rate, type) * k + fv;
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

} // namespace

double Pmt(double rate, double nper, double pv, double fv, double type)
{
    if (nper == 0) rt::raise(rt::ErrInvalidCall);
    if (rate == 0) return rt::div(-(pv + fv), nper);
    const double g = growth(rate, nper);
    const double k = annuityFactor(rate, nper) * typeFactor(rate, type);
    return rt::div(-rt::add(rt::mul(pv, g), fv), k);
}

double FV(double rate, double nper, double pmt, double pv, double type)
{
    if (rate == 0) return rt::checked(-(pv + pmt * nper));
    const double g = growth(rate, nper);
    const double k = annuityFactor(rate, nper) * typeFactor(rate, type);
    return -rt::add(rt::mul(pv, g), rt::mul(pmt, k));
}

namespace {

// NPer on exact values: no rate, no payment, a payment that only meets each period's
// interest and one that never pays off are decided exactly (12 % a year over 1200 is no double);
// only the logarithms are taken in doubles.
double typedNPer(const mpq_class& rate, const mpq_class& pmt, const mpq_class& pv, const mpq_class& fv, bool dueAtStart)
{
    if (sgn(rate) == 0) {
        if (sgn(pmt) == 0) rt::raise(rt::ErrInvalidCall);
        return rt::checked(rt::nearestDouble(mpq_class(-(pv + fv) / pmt)));
    }
    if (rate <= -1) rt::raise(rt::ErrInvalidCall);
    const mpq_class a = pmt * (dueAtStart ? mpq_class(rate + 1) : mpq_class(1)) / rate;
    const mpq_class above = a - fv, below = a + pv;
    // As a division of doubles would: 0 / 0 is an overflow.
    if (sgn(below) == 0) rt::raise(sgn(above) == 0 ? rt::ErrOverflow : rt::ErrDivisionByZero);
    if (sgn(above) * sgn(below) <= 0) rt::raise(rt::ErrInvalidCall);
    const mpq_class ratio = above / below;
    return rt::div(rt::log(rt::nearestDouble(ratio)), std::log1p(rt::nearestDouble(rate)));
}

} // namespace

double NPer(double rate, double pmt, double pv, double fv, double type)
{
    const auto exact = [](double x) { return mpq_class(rt::checked(x)); };
    return typedNPer(exact(rate), exact(pmt), exact(pv), exact(fv), type != 0);
}

double PV(double rate, double nper, double pmt, double fv, double type)
{
    if (rate == 0) return rt::checked(-(fv + pmt * nper));
    const double g = growth(rate, nper);
    const double k = annuityFactor(rate, nper) * typeFactor(rate, type);
    return rt::div(-rt::add(fv, rt::mul(pmt, k)), g);
}

double Rate(double nper, double pmt, double pv, double fv, double type, double guess)
{
    if (!(nper > 0)) rt::raise(rt::ErrInvalidCall);
    auto f = [&](double r) { return relation(r, nper, pmt, pv, fv, type); };
    // Rates from just above -100 % to 100000 % a period; the relation is smooth between them,
    // so a sign change between neighbours brackets a root that bisection then closes in on.
    static const std::array<double, 31> grid = {
        -0.999999, -0.9999, -0.999, -0.99, -0.95, -0.9, -0.75, -0.5, -0.3, -0.2, -0.1,
        -0.05,     -0.02,   -0.01,  -0.005, -0.001, 0,   0.001, 0.005, 0.01, 0.02, 0.05,
        0.1,       0.2,     0.3,    0.5,   0.75,   1,   3,     10,    1000,
    };
    std::optional<std::pair<double, double>> best;
    double bestDistance = INFINITY;
    for (size_t i = 0; i < grid.size(); ++i) {
        const auto fa = f(grid[i]);
        if (fa && *fa == 0 && std::fabs(grid[i] - guess) < bestDistance) {
            best = {grid[i], grid[i]};
            bestDistance = std::fabs(grid[i] - guess);
        }
        if (i + 1 == grid.size()) break;
        const auto fb = f(grid[i + 1]);
        if (!fa || !fb || *fa == 0 || *fb == 0 || (*fa < 0) == (*fb < 0)) continue;
        const double distance = guess < grid[i] ? grid[i] - guess : guess > grid[i + 1] ? guess - grid[i + 1] : 0;
        if (distance < bestDistance) {
            best = {grid[i], grid[i + 1]};
            bestDistance = distance;
        }
    }
    if (!best) rt::raise(rt::ErrInvalidCall);
    double lo = best->first, hi = best->second;
    if (lo == hi) return lo;
    const bool loNegative = *f(lo) < 0;
    for (int i = 0; i < 200 && hi - lo > 1e-16 * (1 + std::fabs(lo)); ++i) {
        const double mid = lo + (hi - lo) / 2;
        const auto fm = f(mid);
        if (!fm) rt::raise(rt::ErrInvalidCall);
        if (*fm == 0) return mid;
        ((*fm < 0) == loNegative ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
}

QString codeOf(Calc calc)
{
    static const char* codes[] = {"PMT", "FV", "NPER", "APR", "PV"};
    return QString::fromLatin1(codes[int(calc)]);
}

bool calcOf(const QString& code, Calc& calc)
{
    for (Calc c : {Calc::PMT, Calc::FV, Calc::NPER, Calc::APR, Calc::PV}) {
        if (codeOf(c) == code) {
            calc = c;
            return true;
        }
    }
    return false;
}

namespace {

// An amount of the calculation: a rational function of the values typed (no rate, or a payment
// typed times the periods) is worked out exactly and rounded from that value; the others, found
// through powers and logarithms, from their doubles.
struct Amount {
    double value = 0;
    std::optional<mpq_class> exact;
};

QString money(const Amount& x)
{
    return x.exact ? rt::shownCurrency(*x.exact) : rt::format(rt::checked(x.value), QStringLiteral("Currency"));
}

QString plain2(const Amount& x)
{
    return x.exact ? rt::shownRoundedText(*x.exact, 2) : rt::str(rt::round(rt::checked(x.value), 2));
}

} // namespace

Outcome calculate(Calc calc, const QStringList& boxes, int16_t np)
{
    auto box = [&](int i) { return rt::toDouble(boxes.value(i)); };
    auto optional = [&](int i) { return boxes.value(i).isEmpty() ? 0.0 : rt::toDouble(boxes.value(i)); };
    const int16_t np100 = rt::toInt16(double(np) * 100);
    auto rate = [&](double apr) { return rt::div(apr, np100); };
    auto periods = [&](double years) { return rt::mul(years, np); };

    double r = 0, n = 0, P = 0, M = 0, F = 0;
    switch (calc) {
    case Calc::PMT:
        r = rate(box(0)), n = periods(box(1)), P = box(2), F = optional(3);
        break;
    case Calc::FV:
        r = rate(box(0)), n = periods(box(1)), M = box(2), P = optional(3);
        break;
    case Calc::NPER:
        r = rate(box(0)), M = box(1), P = box(2), F = optional(3);
        break;
    case Calc::APR:
        n = periods(box(0)), M = box(1), P = box(2), F = optional(3);
        break;
    case Calc::PV:
        r = rate(box(0)), n = periods(box(1)), M = box(2), F = optional(3);
        break;
    }
    const QString typeText = boxes.value(4);
    if (typeText.size() > 1) return {true, {}};
    const double T = typeText.isEmpty() ? 0.0 : rt::toDouble(typeText);

    // The boxes as the exact values they spell (every box was read above): box 0 is the rate
    // except for APR, box 1 the years for PMT, FV and PV.
    auto exact = [&](int i) { return boxes.value(i).isEmpty() ? mpq_class(0) : rt::exactNumber(boxes.value(i)); };
    const bool noRate = calc != Calc::APR && sgn(exact(0)) == 0;
    const mpq_class years = exact(calc == Calc::APR ? 0 : 1);
    const mpq_class exactN = years * np;

    const QString crlf = QStringLiteral("\r\n");
    const QString totalPaid = QStringLiteral("Total amount paid will be ");
    switch (calc) {
    case Calc::PMT: {
        M = Pmt(r, n, -P, -F, T);
        // Without interest the payments share out the principal and the amount left.
        const mpq_class owed = exact(2) + exact(3);
        const Amount payment = noRate ? Amount{M, rt::exactQuotient(owed, exactN)} : Amount{M, {}};
        const Amount total = noRate ? Amount{n * M, owed} : Amount{n * M, {}};
        return {false, QStringLiteral("The monthly payments will be ") + money(payment) + crlf + totalPaid + money(total)};
    }
    case Calc::FV: {
        F = FV(r, n, -M, -P, T);
        const mpq_class paid = exactN * exact(2);
        const Amount future = noRate ? Amount{F, paid + exact(3)} : Amount{F, {}};
        const Amount interest = noRate ? Amount{F - n * M - P, mpq_class(0)} : Amount{F - n * M - P, {}};
        return {false, QStringLiteral("The Future Value will be ") + money(future) + crlf
                           + QStringLiteral("Total interest will be ") + money(interest)};
    }
    case Calc::NPER: {
        const mpq_class exactP = exact(2), exactF = exact(3), exactM = exact(1);
        n = typedNPer(exact(0) / np100, exactM, -exactP, -exactF, T != 0);
        // Without interest the count is the amount owed over the payment: 18.99 / 2 is 9.495.
        const std::optional<mpq_class> count = noRate ? std::optional<mpq_class>(rt::exactQuotient(exactP + exactF, exactM)) : std::nullopt;
        const Amount payments{n, count};
        const Amount yearsOf{rt::div(n, np), count ? std::optional<mpq_class>(*count / np) : std::nullopt};
        const Amount total{n * M, count ? std::optional<mpq_class>(*count * exactM) : std::nullopt};
        return {false, QStringLiteral("There will be ") + plain2(payments) + QStringLiteral(" monthly payments (")
                           + plain2(yearsOf) + QStringLiteral(" years)") + crlf + totalPaid + money(total)};
    }
    case Calc::APR:
        r = Rate(n, -M, P, F, T);
        return {false, QStringLiteral("The Annual Percentage rate is ") + plain2({r * np * 100, {}}) + QStringLiteral("%")
                           + crlf + totalPaid + money({n * M, exactN * exact(1)})};
    case Calc::PV: {
        P = PV(r, n, -M, F, T);
        const mpq_class paid = exactN * exact(2);
        const Amount present = noRate ? Amount{P, paid - exact(3)} : Amount{P, {}};
        return {false, QStringLiteral("The Present Value will be ") + money(present) + crlf
                           + QStringLiteral("Total total amount paid will be ") + money({n * M, paid})};
    }
    }
    return {};
}

} // namespace finance
