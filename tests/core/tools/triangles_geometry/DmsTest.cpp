// Degrees, minutes and seconds to decimal degrees and back.
#include "kit/TextSigns.h"
#include "platform/RuntimeError.h"
#include "tools/triangles_geometry/Dms.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace sct;

namespace {

QString dms(const char* text)
{
    QString s = QString::fromUtf8(text);
    s.replace(u'@', kDegreeSign);
    return s;
}

} // namespace

TEST(Dms, DecimalToDegreesMinutesSeconds)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {30.5, "30@ 30' 0\""},
        {45.123456, "45@ 7' 24.442\""},
        {-29.75, "-30@ 15' 0\""},  // only the degrees carry the sign
        {0, "0@ 0' 0\""},
        {-0.0, "0@ 0' 0\""},
        {1e20, "1E+20@ 0' 0\""},
        // Seconds that round to 60 carry into the minutes, and minutes into the degrees.
        {30.2, "30@ 12' 0\""},
        {59.9999999, "60@ 0' 0\""},
        {-0.00000001, "0@ 0' 0\""},
        // The seconds of the decimal typed: 10.00000125 has 0.0045", a half that reads 0.004.
        {10.00000125, "10@ 0' 0.004\""},
    };
    for (const auto& c : cases) EXPECT_EQ(ToDMS(c.value), dms(c.text)) << c.value;
}

TEST(Dms, TextToDecimalDegrees)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"30@ 15' 20\"", 30.25555556},
        {" 30 @ 15 ' 20 \"", 30.25555556},  // blanks around a part are no part of its number
        {"-30@ 15' 0\"", -29.75},
        {"@ ' 0\"", 0},
        {"30@ 0' \"", 30},
        {"45@ 7' 24.442\"", 45.12345611},
        // 0.000054" is 0.000000015°, a half of the eighth place: the even 0.00000002.
        {"0@ 0' 0.000054\"", 0.00000002},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ToDec(dms(c.text)), c.value) << c.text;
}

TEST(Dms, TextWithoutItsSignsRaises)
{
    for (const char* text : {"30", "30@ 15", "30' 15@ 2\"", "30@' 2\"", "30@ 15' ", "30@ 15'", ""}) {
        try {
            ToDec(dms(text));
            ADD_FAILURE() << "no error for " << text;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), rt::ErrInvalidCall) << text;
        }
    }
}

TEST(Dms, TextReadOnlyInPartIsRefused)
{
    // Each part is read whole, and the characters passed over are the blanks and the closing '"':
    // no text gives the value of its first digits.
    const struct {
        const char* text;
        int error;
    } cases[] = {
        {"30@ 15' 20", rt::ErrInvalidCall},   // the last digit would be passed over
        {"30@ 15' 20x", rt::ErrInvalidCall},
        {"30@15' 20\"", rt::ErrInvalidCall},  // the 1 would be passed over
        {"30@ 15'20\"", rt::ErrInvalidCall},
        {"3x@ 15' 20\"", rt::ErrTypeMismatch},
        {"30@ 1-5' 20\"", rt::ErrTypeMismatch},
        {"30@ 15' 2 0\"", rt::ErrTypeMismatch},
        {"30@ 15' NaN\"", rt::ErrTypeMismatch},
        {"-@ 15' 20\"", rt::ErrTypeMismatch},
    };
    for (const auto& c : cases) {
        try {
            ToDec(dms(c.text));
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << c.text;
        }
    }
}

TEST(Dms, RoundTripKeepsTheValueToEightPlaces)
{
    for (double v : {0.1, 12.3456, 30.2, 89.99999, 179.5, -45.5, 359.0001})
        EXPECT_NEAR(ToDec(ToDMS(v)), v, 5e-7) << v;
}
