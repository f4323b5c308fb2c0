// Times the cubic window's solve (texts read exactly, then every root found as the double
// nearest it) for the typed cubics that are hardest for it: roots within a hair of a half-way
// point between doubles, roots that nearly meet there, exponents in the tens of thousands and
// texts of thousands of digits. Prints each case's least CPU time of three (one for a case over a
// second), what it shows, and the slowest. Words after the program's name run only the cases
// whose names hold one of them.
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/equations/CubicCalc.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <gmpxx.h>
#include <string>
#include <time.h>
#include <vector>

namespace {

using Q = mpq_class;
using Texts = std::array<QString, 4>;

Q power(long base, long e)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), static_cast<unsigned long>(base), static_cast<unsigned long>(e < 0 ? -e : e));
    Q x(p);
    if (e < 0) x = 1 / x;
    return x;
}

// A rational with a finite decimal expansion as a text that types it: digits E exponent.
QString textOf(const Q& x)
{
    // The places are the larger power of 2 or 5 in the denominator.
    mpz_class rest;
    const long twos = long(mpz_remove(rest.get_mpz_t(), x.get_den_mpz_t(), mpz_class(2).get_mpz_t()));
    const long fives = long(mpz_remove(rest.get_mpz_t(), x.get_den_mpz_t(), mpz_class(5).get_mpz_t()));
    const long places = std::max(twos, fives);
    const mpz_class digits = x.get_num() * Q(power(10, places) / x.get_den()).get_num();
    QString text = QString::fromStdString(digits.get_str());
    if (places > 0) text += QStringLiteral("E-") + QString::number(places);
    return text;
}

Texts textsOf(const std::array<Q, 4>& c) { return {textOf(c[0]), textOf(c[1]), textOf(c[2]), textOf(c[3])}; }

// k (x - r)(x - s)(x - t), expanded.
Texts withRoots(const Q& r, const Q& s, const Q& t, const Q& k = 1)
{
    return textsOf({k, Q(-k * (r + s + t)), Q(k * (r * s + r * t + s * t)), Q(-k * r * s * t)});
}

// k (x - r)((x - re)^2 + im^2), expanded.
Texts withPair(const Q& r, const Q& re, const Q& im, const Q& k = 1)
{
    const Q q1 = -2 * re, q0 = re * re + im * im;
    return textsOf({k, Q(k * (q1 - r)), Q(k * (q0 - r * q1)), Q(-k * r * q0)});
}

// A constant of `digits` digits, a little over 1.
Q longConstant(int digits)
{
    std::string text = "1";
    for (int i = 1; i < digits; ++i) text += char('0' + (i * 7 + i / 13) % 10);
    return Q(mpz_class(text)) / power(10, digits - 1);
}

struct Case {
    std::string name;
    Texts typed;
};

std::vector<Case> cases()
{
    const Q half53 = power(2, -53), half52 = power(2, -52);
    const Q h = 1 + half53;                       // half-way between 1 and the next double
    const Q whole = Q(mpz_class("9007199254740993")); // 2^53 + 1, half-way between two doubles
    const Q k = longConstant(10000);
    const auto near3 = [&](long e) {
        return std::array<Q, 3>{h + power(10, -e), 2 + half52 + power(10, -e), 3 + half52 - power(10, -e)};
    };
    std::vector<Case> all;
    // The cases the window was slow on, or refused.
    all.push_back({"issue: root 1 + 2^-53 + 1E-45, 2, 3", withRoots(h + power(10, -45), 2, 3)});
    all.push_back({"issue: three roots near half-way points", withRoots(near3(45)[0], near3(45)[1], near3(45)[2])});
    all.push_back({"issue: the same times a 10,000-digit constant", withRoots(near3(45)[0], near3(45)[1], near3(45)[2], k)});
    all.push_back({"issue: 1, -1E-39000, -3, 2", {"1", "-1E-39000", "-3", "2"}});
    all.push_back({"issue: 1, -1.5, -1E-40000, 0.5", {"1", "-1.5", "-1E-40000", "0.5"}});
    // Roots ever closer to half-way points, as far as a text's 32,767 characters reach.
    for (long e : {300L, 3000L, 30000L})
        all.push_back({"root 1 + 2^-53 + 1E-" + std::to_string(e), withRoots(h + power(10, -e), 2, 3)});
    all.push_back({"three roots 1E-10000 from half-way points", withRoots(near3(10000)[0], near3(10000)[1], near3(10000)[2])});
    // A tiny typed coefficient moves roots 1E-99999 or 1E-50000 off a half-way point.
    all.push_back({"1, -(2^53 + 1), -1E-99999, 0", {"1", "-9007199254740993", "-1E-99999", "0"}});
    all.push_back({"1, -(2^53 + 1), 1E-99999, 0", {"1", "-9007199254740993", "1E-99999", "0"}});
    all.push_back({"1, -(1 + 2^-53), -1E-99999, 0", textsOf({1, Q(-h), Q(-power(10, -99999)), 0})});
    all.push_back({"x (x - (2^53 + 1))^2 - 1E-99999", textsOf({1, Q(-2 * whole), Q(whole * whole), Q(-power(10, -99999))})});
    all.push_back({"x (x - (1 + 2^-53))^2 - 1E-99999", textsOf({1, Q(-2 * h), Q(h * h), Q(-power(10, -99999))})});
    all.push_back({"x (x - (1 + 2^-53))^2 + 1E-99999", textsOf({1, Q(-2 * h), Q(h * h), Q(power(10, -99999))})});
    all.push_back({"1, -1.5, -1E-99999, 0.5", {"1", "-1.5", "-1E-99999", "0.5"}});
    all.push_back({"1, -3, 3, -1 - 1E-32000", {"1", "-3", "3", textOf(Q(-1 - power(10, -32000)))}});
    // A pair whose parts lie near half-way points.
    all.push_back({"pair re 1 + 2^-53 + 1E-16000", withPair(2, h + power(10, -16000), 1)});
    {
        const Q square = h * h + power(10, -32000);
        all.push_back({"pair im^2 = (1 + 2^-53)^2 + 1E-32000", textsOf({1, -2, square, Q(-2 * square)})});
    }
    // Exponents at the ends of what a box reads.
    all.push_back({"1E-99999, 1, 1, 1", {"1E-99999", "1", "1", "1"}});
    all.push_back({"1, 1E-99999, 1E-99999, 1E-99999", {"1", "1E-99999", "1E-99999", "1E-99999"}});
    all.push_back({"1E-300, 1, 1E-300, 1E-99999", {"1E-300", "1", "1E-300", "1E-99999"}});
    all.push_back({"1E300, 1E-99999, -1E-99999, 1E-300", {"1E300", "1E-99999", "-1E-99999", "1E-300"}});
    // Roots at the ends of a double's range.
    all.push_back({"roots 1E-320, 2E-320, 3E-320", withRoots(power(10, -320), 2 * power(10, -320), 3 * power(10, -320))});
    all.push_back({"roots near 1E308", withRoots(power(10, 308), -power(10, 308), Q(15, 10) * power(10, 308), power(10, -616))});
    // Long texts: coefficients of 30,000 digits.
    {
        const Q c = longConstant(30000);
        all.push_back({"four 30,000-digit coefficients", textsOf({c, Q(-3 * c), Q(c + 1), Q(-c + 1)})});
        all.push_back({"roots near half-way points times a 10,000-digit constant, 1E-6000",
                       withRoots(near3(6000)[0], near3(6000)[1], near3(6000)[2], k)});
    }
    return all;
}

// What a box can hold: 32,767 characters, an exponent within 100,000.
bool typable(const Texts& typed)
{
    for (const QString& t : typed) {
        const qsizetype e = t.indexOf(QLatin1Char('E'));
        if (t.size() > 32767 || (e >= 0 && t.mid(e + 2).toLong() > 100000)) return false;
    }
    return true;
}

QString shownFor(const Texts& typed)
{
    try {
        std::array<mpq_class, 4> exact;
        for (size_t i = 0; i < 4; ++i) exact[i] = rt::exactNumber(typed[i]);
        const equations::CubicTexts t = equations::cubicTexts(equations::cubicRoots(exact));
        return QStringList{t.zeros, t.x1, t.x2, t.x3}.join(QStringLiteral(" | "));
    } catch (const rt::RuntimeError& error) {
        return error.description();
    }
}

// The CPU time this thread has used: what a solve costs, whatever else the machine runs.
double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1E3 + double(t.tv_nsec) / 1E6;
}

} // namespace

int main(int argc, char** argv)
{
    double slowest = 0;
    std::string slowestName;
    for (const Case& c : cases()) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i) wanted = wanted || c.name.find(argv[i]) != std::string::npos;
        if (!wanted) continue;
        if (!typable(c.typed)) {
            std::printf("    (not typable)  %s\n", c.name.c_str());
            continue;
        }
        double best = 1E300;
        QString shown;
        for (int run = 0; run < 3; ++run) {
            const double start = cpuMilliseconds();
            shown = shownFor(c.typed);
            best = std::min(best, cpuMilliseconds() - start);
            if (best > 1000) break;
        }
        std::printf("%10.3f ms  %s\n              %s\n", best, c.name.c_str(), shown.toUtf8().constData());
        std::fflush(stdout);
        if (best > slowest) {
            slowest = best;
            slowestName = c.name;
        }
    }
    std::printf("slowest: %s, %.3f ms\n", slowestName.c_str(), slowest);
    return 0;
}
