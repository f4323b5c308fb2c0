// The parts of a colour: clamping, hexadecimal text, colour numbers and the steps to multiples
// of 16.
#include "tools/dates_finance/RgbParts.h"

#include <gtest/gtest.h>

using namespace rgb;

TEST(RgbParts, ClampAndHex)
{
    EXPECT_EQ(clampPart(-16), 0);
    EXPECT_EQ(clampPart(256), 255);
    EXPECT_EQ(clampPart(2.5), 2);
    // The limit has to act while the value is still a double: converting 1e300 to int first would
    // be undefined.
    EXPECT_EQ(clampPart(1e300), 255);
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(15), "F");
    EXPECT_EQ(hexText(255), "FF");
    struct Case {
        const char* text;
        double value;
    };
    // No digits at all read as 0, white space around the text and one leading # are dropped, and
    // the value isn't held to 255: 1FF gives 511. Twenty F's stop at 1e9.
    const Case cases[] = {{"", 0},       {"F", 15},   {"ff", 255},  {"0F", 15},   {"1FF", 511},
                          {"#ff", 255},  {"#", 0},    {" #0F ", 15}, {" a\n", 10}, {"FFFFFFFFFFFFFFFFFFFF", 1e9}};
    for (const Case& c : cases) EXPECT_EQ(hexValue(c.text), c.value) << c.text;
    // More than a hexadecimal number is none: never its first digits.
    for (const char* text : {"a.5", ".", "1.5", "1-2", "1 2", "1.2.3", "--5", "-1", "##f", "f#", "0x1F", "NaN"})
        EXPECT_EQ(hexValue(text), std::nullopt) << text;
}

TEST(RgbParts, ColourNumbers)
{
    struct Case {
        double number;
        Parts parts;
    };
    // Red is the lowest byte and blue the highest: 1193046 is 86 + 52 * 256 + 18 * 65536.
    const Case cases[] = {
        {0, {0, 0, 0}}, {255, {255, 0, 0}}, {65280, {0, 255, 0}}, {16711680, {0, 0, 255}},
        {16777215, {255, 255, 255}}, {8421504, {128, 128, 128}}, {1193046, {86, 52, 18}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(partsOf(c.number), c.parts) << c.number;
        EXPECT_EQ(colourNumber(c.parts), c.number);
    }
    EXPECT_EQ(describe("255", "0", "0", 255), "RGB ( 255, 0, 0 )\r\nDEC ( 255 )");
}

TEST(RgbParts, RoundingStaysInRange)
{
    struct Case {
        int from, down, up;
    };
    // A multiple of 16 moves a whole step, 96 to 80 or 112. At the ends the result is clamped: 240
    // goes up to 255, not 256, and 0 stays 0 going down.
    const Case cases[] = {{100, 96, 112}, {96, 80, 112}, {112, 96, 128}, {16, 0, 32},
                          {0, 0, 16},     {15, 0, 16},   {240, 224, 255}, {255, 240, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(roundDown(c.from), c.down) << c.from;
        EXPECT_EQ(roundUp(c.from), c.up) << c.from;
    }
}
