// The cubics hardest for the exact solve: roots within a hair of a half-way point between two
// doubles, exactly on one, and tiny typed coefficients that move roots 1E-50000 or 1E-99999 off
// one or split a double root. Each root is checked against the double nearest the root the cubic
// was built from (the neighbour on the root's side of the half-way point, the even one on it).
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/equations/CubicCalc.h"

#include <QString>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Q = mpq_class;
using Coefficients = std::array<Q, 4>;
using equations::CubicRoots;

Q power(long base, long e)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), static_cast<unsigned long>(base), static_cast<unsigned long>(e < 0 ? -e : e));
    return e < 0 ? Q(1 / Q(p)) : Q(p);
}

// (x - r)(x - s)(x - t) and (x - r)((x - re)^2 + im^2), expanded, times k.
Coefficients withRoots(const Q& r, const Q& s, const Q& t, const Q& k = 1)
{
    return {k, Q(-k * (r + s + t)), Q(k * (r * s + r * t + s * t)), Q(-k * r * s * t)};
}

Coefficients withPair(const Q& r, const Q& re, const Q& im)
{
    const Q q1 = -2 * re, q0 = re * re + im * im;
    return {1, Q(q1 - r), Q(q0 - r * q1), Q(-r * q0)};
}

Coefficients typed(const char* a, const char* b, const char* c, const char* d)
{
    return {rt::exactNumber(a), rt::exactNumber(b), rt::exactNumber(c), rt::exactNumber(d)};
}

// A constant of 10,000 digits, a little over 1.
Q longConstant()
{
    std::string text = "1";
    for (int i = 1; i < 10000; ++i) text += char('0' + (i * 7 + i / 13) % 10);
    return Q(mpz_class(text)) / power(10, 9999);
}

const Q kHalf53 = power(2, -53), kHalf52 = power(2, -52);
const Q kNearOne = 1 + kHalf53;                          // between 1 and 1 + 2^-52
const Q kNearTwoTo53 = Q(mpz_class("9007199254740993")); // between 2^53 and 2^53 + 2
const double kAboveOne = 1 + 0x1p-52, kAboveTwo = 2 + 0x1p-51;
const double kTwoTo53 = 9007199254740992.0, kAboveTwoTo53 = 9007199254740994.0;

struct Expected {
    CubicRoots::Kind kind;
    double x1, x2, x3;  // ThreeReal: largest, smallest, middle; OneReal: x1, re, im
};

void expectRoots(const Coefficients& c, const Expected& want)
{
    CubicRoots r;
    try {
        r = equations::cubicRoots(c);
    } catch (const rt::RuntimeError& error) {
        ADD_FAILURE() << error.description().toStdString();
        return;
    }
    ASSERT_EQ(r.kind, want.kind);
    const double got[3] = {r.x1, r.kind == CubicRoots::OneReal ? r.re : r.x2, r.kind == CubicRoots::OneReal ? r.im : r.x3};
    const double wanted[3] = {want.x1, want.x2, want.x3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i], wanted[i]) << "number " << i + 1 << ": " << std::hexfloat << got[i] << " for " << wanted[i];
        EXPECT_FALSE(std::signbit(got[i]) && got[i] == 0) << "number " << i + 1 << " is -0";
    }
}

// Roots 1E-45 to 1E-30000 off half-way points, three at once, times a 10,000-digit constant.
TEST(CubicHardCases, RootsNearAHalfwayPointAreTheDoubleOnTheirSide)
{
    const auto near3 = [](long e) {
        return std::array<Q, 3>{kNearOne + power(10, -e), 2 + kHalf52 + power(10, -e), 3 + kHalf52 - power(10, -e)};
    };
    const struct {
        const char* what;
        Coefficients c;
        Expected want;
    } cases[] = {
        {"1 + 2^-53 + 1E-45, 2, 3", withRoots(kNearOne + power(10, -45), 2, 3), {CubicRoots::ThreeReal, 3, kAboveOne, 2}},
        {"1 + 2^-53 - 1E-45, 2, 3", withRoots(kNearOne - power(10, -45), 2, 3), {CubicRoots::ThreeReal, 3, 1, 2}},
        {"1 + 2^-53 + 1E-30000, 2, 3", withRoots(kNearOne + power(10, -30000), 2, 3), {CubicRoots::ThreeReal, 3, kAboveOne, 2}},
        {"three 1E-45 off", withRoots(near3(45)[0], near3(45)[1], near3(45)[2]), {CubicRoots::ThreeReal, 3, kAboveOne, kAboveTwo}},
        {"three 1E-10000 off", withRoots(near3(10000)[0], near3(10000)[1], near3(10000)[2]),
         {CubicRoots::ThreeReal, 3, kAboveOne, kAboveTwo}},
        {"three 1E-45 off, times a 10,000-digit constant", withRoots(near3(45)[0], near3(45)[1], near3(45)[2], longConstant()),
         {CubicRoots::ThreeReal, 3, kAboveOne, kAboveTwo}},
        // A pair whose real or imaginary part lies just above a half-way point.
        {"pair re 1 + 2^-53 + 1E-16000", withPair(2, kNearOne + power(10, -16000), 1), {CubicRoots::OneReal, 2, kAboveOne, 1}},
        {"pair im^2 = (1 + 2^-53)^2 + 1E-32000", {1, -2, Q(kNearOne * kNearOne + power(10, -32000)), Q(-2 * (kNearOne * kNearOne + power(10, -32000)))},
         {CubicRoots::OneReal, 2, 0, kAboveOne}},
        {"pair im^2 = (1 + 2^-53)^2 - 1E-32000", {1, -2, Q(kNearOne * kNearOne - power(10, -32000)), Q(-2 * (kNearOne * kNearOne - power(10, -32000)))},
         {CubicRoots::OneReal, 2, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRoots(c.c, c.want);
    }
}

// A root or a pair's part exactly on a half-way point is the even neighbour.
TEST(CubicHardCases, ExactlyHalfwayIsTheEvenDouble)
{
    const struct {
        const char* what;
        Coefficients c;
        Expected want;
    } cases[] = {
        {"1 + 2^-53, 2, 3", withRoots(kNearOne, 2, 3), {CubicRoots::ThreeReal, 3, 1, 2}},
        {"2 + 2^-52, -1, 5", withRoots(2 + kHalf52, -1, 5), {CubicRoots::ThreeReal, 5, -1, 2}},
        {"2^53 + 1, 0, 1", withRoots(kNearTwoTo53, 0, 1), {CubicRoots::ThreeReal, kTwoTo53, 0, 1}},
        {"2^53 + 3, 0, 1", withRoots(kNearTwoTo53 + 2, 0, 1), {CubicRoots::ThreeReal, kAboveTwoTo53 + 2, 0, 1}},
        {"pair re 1 + 2^-53", withPair(2, kNearOne, 1), {CubicRoots::OneReal, 2, 1, 1}},
        {"pair im 1 + 2^-53", withPair(2, 0, kNearOne), {CubicRoots::OneReal, 2, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRoots(c.c, c.want);
    }
}

// A typed coefficient of 1E-39000 to 1E-99999 beside ordinary ones: roots a hair off a double
// root or a half-way point, and roots below the smallest double, never Overflow.
TEST(CubicHardCases, TinyCoefficientsGiveTheRootsTheyMake)
{
    const Q tiny = power(10, -99999), h = kNearTwoTo53;
    const struct {
        const char* what;
        Coefficients c;
        Expected want;
    } cases[] = {
        // (x - 1)^2 (x + 0.5) with c - 1E-40000: 1 +- about 1E-20000 and -0.5.
        {"1, -1.5, -1E-40000, 0.5", typed("1", "-1.5", "-1E-40000", "0.5"), {CubicRoots::ThreeReal, 1, -0.5, 1}},
        {"1, -1E-39000, -3, 2", typed("1", "-1E-39000", "-3", "2"), {CubicRoots::ThreeReal, 1, -2, 1}},
        {"1, -1.5, -1E-99999, 0.5", typed("1", "-1.5", "-1E-99999", "0.5"), {CubicRoots::ThreeReal, 1, -0.5, 1}},
        // x (x^2 - h x -+ 1E-99999): 0, about -+1E-100015 and h +- 1E-100015.
        {"1, -(2^53 + 1), -1E-99999, 0", typed("1", "-9007199254740993", "-1E-99999", "0"),
         {CubicRoots::ThreeReal, kAboveTwoTo53, 0, 0}},
        {"1, -(2^53 + 1), 1E-99999, 0", typed("1", "-9007199254740993", "1E-99999", "0"), {CubicRoots::ThreeReal, kTwoTo53, 0, 0}},
        // x (x - h)^2 -+ 1E-99999: h +- about 1E-50007 either side of the half-way point.
        {"x (x - (2^53 + 1))^2 - 1E-99999", {1, Q(-2 * h), Q(h * h), Q(-tiny)}, {CubicRoots::ThreeReal, kAboveTwoTo53, 0, kTwoTo53}},
        {"x (x - (1 + 2^-53))^2 + 1E-99999", {1, Q(-2 * kNearOne), Q(kNearOne * kNearOne), tiny}, {CubicRoots::OneReal, 0, kAboveOne, 0}},
        // Every root about 1E-33333: 0, never -0.
        {"1, 1E-99999, 1E-99999, 1E-99999", typed("1", "1E-99999", "1E-99999", "1E-99999"), {CubicRoots::OneReal, 0, 0, 0}},
        {"1, -1E-99999, 1E-99999, -1E-99999", typed("1", "-1E-99999", "1E-99999", "-1E-99999"), {CubicRoots::OneReal, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRoots(c.c, c.want);
    }
}

// A root truly beyond a double still raises Overflow: about -1E+99999 of 1E-99999 x^3 + x^2 + x + 1.
TEST(CubicHardCases, OnlyARootBeyondADoubleOverflows)
{
    for (const Coefficients& c : {typed("1E-99999", "1", "1", "1"), typed("1E-99999", "1", "0", "-1")}) {
        try {
            equations::cubicRoots(c);
            ADD_FAILURE() << "no error raised for " << c[0].get_d() << ", " << c[1].get_d();
        } catch (const rt::RuntimeError& error) {
            EXPECT_EQ(error.number(), rt::ErrOverflow);
        }
    }
}

} // namespace
