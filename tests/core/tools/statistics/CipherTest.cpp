// The modulo-41 cipher: the worked examples, the round trip over every allowed key, and the
// report's 60-character lines.
#include "tools/statistics/Cipher.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace stats;

namespace {

// A symbol's number is its position in this string counted from 1, so the order matters: A is 1,
// the comma 27, 0 is 32 and 9 is 41.
const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ,._:?0123456789");

TEST(Cipher, SymbolNumbers)
{
    EXPECT_EQ(symbolNumber('A'), 1);
    EXPECT_EQ(symbolNumber('Z'), 26);
    EXPECT_EQ(symbolNumber(','), 27);
    EXPECT_EQ(symbolNumber('_'), 29);
    EXPECT_EQ(symbolNumber(' '), 29);
    EXPECT_EQ(symbolNumber('0'), 32);
    EXPECT_EQ(symbolNumber('9'), 41);
    // 0 marks a character outside the alphabet; lower-case letters are not folded to capitals.
    for (QChar c : QStringLiteral("a;\n-!z")) EXPECT_EQ(symbolNumber(c), 0) << c.toLatin1();
    // The position counts from 0, and -1 means that every character is allowed. A space passes
    // because it shares the underscore's number.
    EXPECT_EQ(firstInvalid(QStringLiteral("AB;C")), 2);
    EXPECT_EQ(firstInvalid(QStringLiteral("A B_9")), -1);
}

TEST(Cipher, WorkedExamples)
{
    struct Case {
        const char* text;
        int m, a;
        const char* encoded;
        const char* decoded;
    };
    // Symbol n becomes m * n + a modulo 41, with remainder 0 read as 41. Under m = 2 and a = 1, C
    // (3) gives 7, which is G, and T (20) gives 41, which is 9.
    const Case cases[] = {
        {"CAT", 2, 1, "GC9", "CAT"},
        {"A_B", 2, 1, "CRE", "A B"},
        {"A B", 2, 1, "CRE", "A B"},
        {"9", 2, 1, "A", "9"},
        {"Z", 2, 1, "L", "Z"},
        {"HELLO_WORLD.", 1, 0, "HELLO_WORLD.", "HELLO WORLD."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(encode(c.text, c.m, c.a), c.encoded);
        EXPECT_EQ(decode(c.encoded, c.m, c.a), c.decoded);
    }
    EXPECT_EQ(decode("A", 2, 1), "9");
}

TEST(Cipher, EveryAllowedKeyDecodesWhatItEncoded)
{
    QString expected = kAlphabet;
    // Decoding writes a space for the underscore, so the round trip changes that one symbol.
    expected.replace('_', ' ');
    for (int m = kMinMultiplier; m <= kMaxMultiplier; ++m) {
        for (int a = kMinAddend; a <= kMaxAddend; ++a) {
            const QString code = encode(kAlphabet, m, a);
            ASSERT_EQ(firstInvalid(code), -1) << m << " " << a;
            // A key is a permutation of the alphabet: no two symbols share a code.
            ASSERT_EQ(QSet<QChar>(code.begin(), code.end()).size(), 41) << m << " " << a;
            ASSERT_EQ(decode(code, m, a), expected) << m << " " << a;
        }
    }
}

TEST(Cipher, AddendAboveTheMultiplierStillDecodes)
{
    // Searching for a multiple stops at a negative quotient here; the inverse does not.
    EXPECT_EQ(decode(encode("ABC", 2, 5), 2, 5), "ABC");
    // H is 8 and encodes to 48 - 41 = 7. Decoding meets 7 - 40 = -33, which must wrap round to 8.
    EXPECT_EQ(decode(encode("HELLO", 1, 40), 1, 40), "HELLO");
}

TEST(Cipher, ReportLinesBreakAfterEverySixtiethCharacter)
{
    EXPECT_EQ(reportLines(QString(61, 'A')), (QStringList{QString(60, 'A'), "A"}));
    // A full line is broken even when nothing follows it, which leaves an empty last line.
    EXPECT_EQ(reportLines(QString(60, 'B')), (QStringList{QString(60, 'B'), QString()}));
    EXPECT_EQ(reportLines("ABC"), QStringList{"ABC"});
    EXPECT_EQ(reportLines(QString(125, 'C')).size(), 3);
}

TEST(Cipher, AlphabetCaption)
{
    EXPECT_EQ(alphabetCaption(), "A   B   C   D   E   F   G   H   I   J   K   L   M   N   O   P   Q   R   S   T   U   V   W"
                                 "   X   Y   Z   ,   .   _   :   ?   0   1   2   3   4   5   6   7   8   9");
}

} // namespace
