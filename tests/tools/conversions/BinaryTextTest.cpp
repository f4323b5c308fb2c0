// The binary texts shared by the base converter and the logic tool.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/conversions/BinaryText.h"

#include <gtest/gtest.h>

using namespace conversions;

// These tests pin down how numbers become grouped binary text and how digit texts are read back.
// DecToBin fills the leading group with zeros, so 255 is eight digits by fours but nine by threes,
// as "011 111 111". A negative number yields an empty text and no error, so callers have to deal
// with it themselves.
TEST(BinaryText, DecToBinPadsAndGroups)
{
    struct Case {
        int32_t num;
        int group;
        const char* text;
    };
    const Case cases[] = {
        {255, 4, "1111 1111"}, {255, 3, "011 111 111"}, {10, 4, "1010"}, {10, 3, "001 010"},
        {1, 4, "0001"}, {1, 3, "001"}, {16, 4, "0001 0000"}, {8, 3, "001 000"},
        {2147483647, 4, "0111 1111 1111 1111 1111 1111 1111 1111"},
        // Zero is one group of zeros, never an empty text.
        {0, 4, "0000"}, {0, 3, "000"},
        {-5, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(DecToBin(c.num, c.group), c.text);
    }
}

// Each result begins with at least two ones. Inverting 2 as 0010 gives 1101, which will do, but 4
// as 0100 would give 1011, so a further group of ones goes in front: "1111 1011".
TEST(BinaryText, InvertLeadsWithOnes)
{
    EXPECT_EQ(Invert(5), "1111 1010");
    EXPECT_EQ(Invert(2), "1101");
    EXPECT_EQ(Invert(0), "1111");
    EXPECT_EQ(Invert(15), "1111 0000");
    EXPECT_EQ(Invert(1), "1110");
    EXPECT_EQ(Invert(4), "1111 1011");
}

// The padding works on the text and not on its value: five typed digits grow to eight, where the
// number 5 would need only four. An empty text stays empty and does not become a zero.
TEST(BinaryText, PadNumKeepsTypedZeros)
{
    EXPECT_EQ(PadNum("00101"), "0000 0101");
    EXPECT_EQ(PadNum("0"), "0000");
    EXPECT_EQ(PadNum(""), "");
}

TEST(BinaryText, BinaryReadingsAndTheirLimits)
{
    EXPECT_EQ(BinToDec("111111111111111"), 32767);
    EXPECT_EQ(BinToDec("00101"), 5);
    EXPECT_EQ(BinToDec("0000000000000000000011"), 3);
    // Sixteen ones are 65535, past the limit of 32767. It is the value that counts and not the
    // length, since the longer text above with leading zeros reads as 3.
    EXPECT_EQ(kit::errorOf([] { BinToDec("1111111111111111"); }), rt::ErrOverflow);
    EXPECT_EQ(BinToLong(QString(31, '1')), 2147483647);
    // Blanks around are no part of the number; any character that is no binary digit is refused,
    // never read as 0 or as a digit of its own value.
    EXPECT_EQ(BinToLong(" 101\n"), 5);
    for (const char* bad : {"12", "2", "-1", "1e999", "NaN", "1,5", "12abc", "1 0", "1\n0", "."})
        EXPECT_EQ(kit::errorOf([&] { BinToLong(bad); }), rt::ErrTypeMismatch) << bad;
    EXPECT_EQ(kit::errorOf([] { BinToDec("1.1"); }), rt::ErrTypeMismatch);
    // Thirty-one ones are the largest value that fits, and one more digit is an overflow, not a
    // negative number.
    EXPECT_EQ(kit::errorOf([] { BinToLong(QString(32, '1')); }), rt::ErrOverflow);
}

TEST(BinaryText, RadixDigitsReadAsOneWholeValue)
{
    EXPECT_EQ(readRadix("17777777777", 8), 2147483647);
    EXPECT_EQ(readRadix("7FFFFFFF", 16), 2147483647);
    // Four hex digits read as 65535, not as a negative 16-bit number.
    EXPECT_EQ(readRadix("FFFF", 16), 65535);
    EXPECT_EQ(readRadix("ff", 16), 255);
    EXPECT_EQ(readRadix("177777", 8), 65535);
    // Octal 20000000000 and hex 80000000 are both 2147483648, the first value past the limit, so
    // the edge is tested from both sides.
    for (const char* big : {"20000000000", "37777777777"}) EXPECT_EQ(kit::errorOf([&] { readRadix(big, 8); }), rt::ErrOverflow);
    for (const char* big : {"80000000", "FFFFFFFF"}) EXPECT_EQ(kit::errorOf([&] { readRadix(big, 16); }), rt::ErrOverflow);
    // An empty text is a type mismatch and not zero, and 8 is refused because octal digits end at
    // 7.
    for (const char* bad : {"", "8", "-1", "1.5"}) EXPECT_EQ(kit::errorOf([&] { readRadix(bad, 8); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { readRadix("G", 16); }), rt::ErrTypeMismatch);
}
