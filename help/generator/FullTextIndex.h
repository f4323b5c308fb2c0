#pragma once
// The full-text search index of a compiled help file ($FIftiMain): a B-tree of 4 KiB nodes over the
// lower-case words of the pages. A leaf entry names a word, whether it stands for the page titles or
// the page text, and where its word-location codes (WLC) lie: for each topic holding the word, the
// topic's number and the word's positions there, packed as scale-and-root bit codes.
//
// chmcmd writes a word that a page title and a page text both hold as two entries, the titles'
// first. A viewer's whole-word search stops at the first entry that matches, so it lists only the
// pages with the word in their title. completeIndex() puts first one entry that lists every page
// holding the word, followed by the titles' entry, which only a search of titles reads.
#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace fulltext {

struct TopicHits {
    uint32_t topic = 0;               // the page's number in #TOPICS
    std::vector<uint32_t> locations;  // word positions on the page, ascending
};

struct Entry {
    std::string word; // lower case
    bool title = false;
    std::vector<TopicHits> topics; // ascending by topic
};

struct Index {
    QByteArray header; // the 0x400-byte header, kept for the fields this code does not change
    uint8_t topicRoot = 0, countRoot = 0, locationRoot = 0; // root sizes of the three bit codes
    std::vector<Entry> entries;
};

// Reads an index as viewers do; throws std::runtime_error on anything it cannot follow.
Index read(const QByteArray& data);
// Writes the index: entries sorted as viewers compare words, each word's entries in one leaf.
QByteArray write(const Index& index);
// One entry per word listing every page that holds it, then the title entry where there is one.
void completeIndex(Index& index);

} // namespace fulltext
