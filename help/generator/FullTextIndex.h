#pragma once
// The full-text search index of a compiled help file ($FIftiMain): a B-tree of 4 KiB nodes over the
// lower-case words of the pages. A leaf entry names a word, whether it stands for the page titles or
// the page text, and where its word-location codes (WLC) lie: for each topic holding the word, the
// topic's number and the word's positions there, packed as scale-and-root bit codes.
//
// The build writes the entries itself, from the pages as their reader sees them (PageWords.h):
// chmcmd indexes the markup's character references as words and drops the apostrophe of "Ohm's".
// A viewer's whole-word search stops at the first entry that names the word, so each word comes
// first as one entry listing every page that shows it, then, if page titles hold it, as an entry
// listing those pages, which only a search of titles reads.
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

// A word as the index stores it (lower case, Latin-1) and its position on the page.
struct WordAt {
    std::string word;
    uint32_t position = 0;
};

// The words of one page: those of its title, then those of its text, numbered on from the title's.
struct PageWords {
    uint32_t topic = 0;
    std::vector<WordAt> title, text;
};

// Reads an index as viewers do; throws std::runtime_error on anything it cannot follow.
Index read(const QByteArray& data);
// Writes the index: entries sorted as viewers compare words, each word's entries in one leaf.
QByteArray write(const Index& index);
// The entries of the pages' words: for each word one listing every page that holds it, then, where
// titles hold it, one listing those pages with the word's positions in their titles.
std::vector<Entry> entriesOf(const std::vector<PageWords>& pages);

} // namespace fulltext
