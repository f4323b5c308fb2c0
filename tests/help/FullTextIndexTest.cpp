// The full-text index the build writes, on small indexes of its own: what it writes reads back, and
// a word comes first as one entry listing every page that holds it.
#include "FullTextIndex.h"

#include <gtest/gtest.h>

namespace {

// Builds an index with no entries whose header already holds the fixed values, so a test adds
// entries and passes it to write.
fulltext::Index emptyIndex()
{
    fulltext::Index index;
    index.header = QByteArray(0x400, '\0');
    index.header[2] = 0x28;
    for (int at : {0x1e, 0x20, 0x22}) index.header[at] = 2; // scale 2 for the three codes
    index.header[0x2f] = 0x10;                               // nodes of 4096 bytes
    // Each chained assignment puts one number in both the header byte and the matching field, so
    // the two agree.
    index.topicRoot = index.header[0x1f] = 1;
    index.countRoot = index.header[0x21] = 1;
    index.locationRoot = index.header[0x23] = 4;
    return index;
}

// Gives one line per entry, such as "slope text: 1@7,9, 3@0,2,": topic, "@", then its locations,
// each followed by a comma.
std::string describe(const fulltext::Entry& e)
{
    std::string out = e.word + (e.title ? " title:" : " text:");
    for (const fulltext::TopicHits& hits : e.topics) {
        out += ' ';
        out += std::to_string(hits.topic);
        out += '@';
        for (uint32_t at : hits.locations) out += std::to_string(at) + ",";
    }
    return out;
}

// Keeps the entries in their order, so comparing two lists checks the order as well as the
// content.
std::vector<std::string> describe(const fulltext::Index& index)
{
    std::vector<std::string> out;
    for (const fulltext::Entry& e : index.entries) out.push_back(describe(e));
    return out;
}

TEST(FullTextIndex, AWordComesFirstAsOneEntryListingEveryPageThenAsTheTitlesEntry)
{
    fulltext::Index index = emptyIndex();
    // The pages come in the order 3, 1, 9 but are expected by number. Title words count in the
    // text entry too: page 9 has no body, yet stands under "slope text".
    index.entries = fulltext::entriesOf({{3, {{"slope", 0}}, {{"the", 1}, {"slope", 2}}},
                                         {1, {}, {{"slope", 7}, {"value", 8}, {"slope", 9}}},
                                         {9, {{"line", 0}, {"slope", 1}}, {}}});
    EXPECT_EQ(describe(fulltext::read(fulltext::write(index))),
              (std::vector<std::string>{"line text: 9@0,", "line title: 9@0,", "slope text: 1@7,9, 3@0,2, 9@1,",
                                        "slope title: 3@0, 9@1,", "the text: 3@1,", "value text: 1@8,"}));
}

TEST(FullTextIndex, ManyWordsReadBackAcrossLeaves)
{
    fulltext::Index index = emptyIndex();
    for (uint32_t i = 0; i < 6000; ++i) {
        // The numbers run from 100000 to 141993, always six digits, so the words are already in
        // ascending order.
        const std::string word = "w" + std::to_string(100000 + i * 7);
        index.entries.push_back({word, false, {{i % 70, {i, i + 3 * i}}, {70 + i % 5, {2}}}});
        if (i % 3 == 0) index.entries.push_back({word, true, {{i % 70, {0}}}});
    }
    const QByteArray written = fulltext::write(index);
    EXPECT_GT(written.size(), 0x400 + 10 * 4096) << "the words should fill several leaves";
    EXPECT_EQ(describe(fulltext::read(written)), describe(index));
}

TEST(FullTextIndex, RefusesWhatIsNotAnIndex)
{
    // The first input has the header's full length but only zeros, the second is just five bytes;
    // both must throw.
    EXPECT_THROW(fulltext::read(QByteArray(0x400, '\0')), std::runtime_error);
    EXPECT_THROW(fulltext::read(QByteArray("short")), std::runtime_error);
}

} // namespace
