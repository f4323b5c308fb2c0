/*
 * Holds the checked arithmetic to tables of error numbers, exact results and narrowing bounds.
 * errorOf turns a thrown rt::RuntimeError into its number, so a row can name the expected error
 * beside its call. Results are compared exactly, without a tolerance, and many rows sit on either
 * side of a rounding or range limit, so a change in the order of rounding and checking shows up.
 */
#include "platform/CheckedMath.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

namespace platformtest {

// The number of the run-time error a call raises, 0 when it raises none.
int errorOf(const std::function<void()>& call)
{
    // Only rt::RuntimeError is turned into a number; another exception type passes through and
    // fails the running test.
    try {
        call();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

} // namespace platformtest

using platformtest::errorOf;

namespace {

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(CheckedMath, RaisesTheRuntimeErrors)
{
    struct Case { const char* what; std::function<void()> call; int error; };
    const Case cases[] = {
        {"1/0", [] { rt::div(1, 0); }, 11},
        {"-1/0", [] { rt::div(-1, 0); }, 11},
        {"0/0", [] { rt::div(0, 0); }, 6},
        {"1e300/1e-300", [] { rt::div(1e300, 1e-300); }, 6},
        {"sqrt(-1)", [] { rt::sqrt(-1); }, 5},
        {"log(0)", [] { rt::log(0); }, 5},
        {"log(-1)", [] { rt::log(-1); }, 5},
        {"10^400", [] { rt::pow(10, 400); }, 6},
        {"0^-1", [] { rt::pow(0, -1); }, 5},
        {"(-8)^(1/3)", [] { rt::pow(-8, 1.0 / 3); }, 5},
        {"1e200*1e200", [] { rt::mul(1e200, 1e200); }, 6},
        {"max+max", [] { rt::add(DBL_MAX, DBL_MAX); }, 6},
        {"-max-max", [] { rt::sub(-DBL_MAX, DBL_MAX); }, 6},
        {"exp(1000)", [] { rt::exp(1000); }, 6},
        {"checked(inf)", [] { rt::checked(Inf); }, 6},
        {"checked(nan)", [] { rt::checked(NaN); }, 6},
        {"nan+1", [] { rt::add(NaN, 1); }, 6},
        {"5 \\ 0", [] { rt::intDiv(5, 0); }, 11},
        {"5 \\ 0.4", [] { rt::intDiv(5, 0.4); }, 11},
        {"5 mod 0", [] { rt::mod(5, 0); }, 11},
        {"min \\ -1", [] { rt::intDiv(-2147483648.0, -1); }, 6},
        {"3e9 \\ 1", [] { rt::intDiv(3e9, 1); }, 6},
        {"3e9 mod 7", [] { rt::mod(3e9, 7); }, 6},
        {"single(1e39)", [] { rt::toSingle(1e39); }, 6},
        {"single(-1e39)", [] { rt::toSingle(-1e39); }, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.call), c.error) << c.what;
}

TEST(CheckedMath, Results)
{
    struct Case { const char* what; double got, want; };
    const Case cases[] = {
        {"1/4", rt::div(1, 4), 0.25},
        {"0/5", rt::div(0, 5), 0},
        {"(-2)^3", rt::pow(-2, 3), -8},
        {"0^0", rt::pow(0, 0), 1},
        {"4^0.5", rt::pow(4, 0.5), 2},
        {"10^-400 underflows to 0", rt::pow(10, -400), 0},
        {"sqrt(0)", rt::sqrt(0), 0},
        {"log(e)", rt::log(std::exp(1.0)), 1},
        {"7 \\ 2", rt::intDiv(7, 2), 3},
        {"-7 \\ 2", rt::intDiv(-7, 2), -3},
        {"2.5 \\ 1 rounds 2.5 to 2", rt::intDiv(2.5, 1), 2},
        {"3.5 \\ 1 rounds 3.5 to 4", rt::intDiv(3.5, 1), 4},
        {"-7 mod 2", rt::mod(-7, 2), -1},
        {"7 mod -2", rt::mod(7, -2), 1},
        {"7.5 mod 3 (8 mod 3)", rt::mod(7.5, 3), 2},
        {"single just above FLT_MAX", rt::toSingle(3.4028235e38), FLT_MAX},
        {"single 0.1", rt::toSingle(0.1), double(0.1f)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    // EXPECT_EQ takes -0 and 0 as equal, so the sign needs a check of its own.
    EXPECT_FALSE(std::signbit(rt::sqrt(-0.0)));
}

TEST(CheckedMath, RoundHalfEven)
{
    // The two long values are the doubles next to 2.5: only an exact half goes to the even side.
    // At 1e16 doubles are 2 apart, so 1e16 + 2 is already whole and must come back unchanged.
    const std::pair<double, double> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-2.5, -2}, {-3.5, -4},
        {2.4999999999999996, 2}, {2.5000000000000004, 3}, {-1.2, -1}, {1e16 + 2, 1e16 + 2},
    };
    for (const auto& [x, want] : cases) {
        EXPECT_EQ(rt::roundHalfEven(x), want) << x;
        EXPECT_FALSE(std::signbit(rt::roundHalfEven(x)) && want == 0) << x << " gave -0";
    }
}

TEST(CheckedMath, NarrowingAtTheBounds)
{
    // Where error is 6, want is not used: the conversion throws before the inner comparison is
    // made.
    struct Case { double x; int want; int error; };
    // Rounding comes before the range check: 32767.5 goes to the even 32768 and is out, -32768.5
    // goes to the even -32768 and is in, and -32768.6 goes to -32769 and is out.
    const Case int16Cases[] = {
        {32767, 32767, 0}, {32767.4, 32767, 0}, {32767.5, 0, 6}, {32768, 0, 6},
        {-32768, -32768, 0}, {-32768.5, -32768, 0}, {-32768.6, 0, 6}, {2.5, 2, 0},
        {3.5, 4, 0}, {-2.5, -2, 0}, {Inf, 0, 6}, {NaN, 0, 6},
    };
    for (const Case& c : int16Cases) {
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(rt::toInt16(c.x), c.want) << c.x; }), c.error) << c.x;
    }
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int, so
    // negating that literal would not give an int.
    const Case int32Cases[] = {
        {2147483647, 2147483647, 0}, {2147483647.4, 2147483647, 0}, {2147483647.5, 0, 6},
        {-2147483648.0, -2147483647 - 1, 0}, {-2147483648.5, -2147483647 - 1, 0},
        {-2147483648.6, 0, 6}, {0.5, 0, 0}, {1.5, 2, 0}, {1e10, 0, 6}, {NaN, 0, 6},
    };
    for (const Case& c : int32Cases) {
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(rt::toInt32(c.x), c.want) << c.x; }), c.error) << c.x;
    }
}

} // namespace
