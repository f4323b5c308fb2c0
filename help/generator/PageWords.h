#pragma once
// A page's words as the full-text search finds them, taken from the page as its reader sees it:
// character references decoded ("&minus;" is a sign, not a word), markup gone.
#include "FullTextIndex.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace pagewords {

struct ShownPage {
    QString title; // what the search results list the page by
    QString text;  // the body's text
};

// The page's title and text. A line break stands wherever a block begins or ends and around a
// subscript or superscript, which is no part of the word before it ("log" with a lowered 2 reads
// "log"); what a reader never sees (the head, scripts, styles, comments) is left out. The bytes are
// read as the pages are written: Latin-1, anything else as a numeric reference.
ShownPage shownPage(const QByteArray& html);

// The words a search finds the text by, numbered from `first` in order: each run of letters and
// digits, in lower case and Latin-1 (the help file's code page; a character it lacks, like a Greek
// letter, ends a word). A word joined by an apostrophe is also stored under the part before it, as
// the viewers look a typed "Ohm's" or "Ohm" up whole: "Ohm's" gives "ohm's" and "ohm".
std::vector<fulltext::WordAt> searchWords(const QString& text, uint32_t first = 0);

// The page's words: its title's, then its text's.
fulltext::PageWords pageWords(uint32_t topic, const QByteArray& html);

} // namespace pagewords
