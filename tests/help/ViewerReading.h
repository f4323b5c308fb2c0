#pragma once
// The help file read the way the viewer (xchm) reads it, which differs from a careful HTML reading:
// its Search tab walks the full-text index and stops at the first entry that names the word, its
// Index tab reads the binary keyword index block after block until a block says it is the last,
// its Contents tab shows the binary contents' strings as they are, and without the binary parts
// both tabs come from a sitemap parser of its own that drops every character reference (its
// entity table lookup never matches, as a look at the installed xchm shows: "&amp;" vanishes).
#include "HelpFile.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace helpfile {

struct SearchHit {
    QString page;  // the page's file name in the help file
    QString title; // the title the result list shows
};

class ViewerSearch {
public:
    explicit ViewerSearch(const ChmFile& chm);
    bool isOpen() const { return !m_index.isEmpty(); }
    // What a whole-word search of the Search tab lists for one word (with "Search titles only":
    // the pages whose title holds it).
    std::vector<SearchHit> find(const QString& word, bool titlesOnly = false) const;
    // Every word the index holds, leaf after leaf as a search for the start of a word reads them.
    QStringList words() const;

private:
    std::vector<SearchHit> hits(qsizetype from, qsizetype size, uint32_t count) const;
    QByteArray m_index, m_topics, m_strings, m_urlTable, m_urlStrings;
};

// The labels of the Index tab, one per page an entry leads to.
QStringList viewerIndexLabels(const ChmFile& chm);
// The entries of the binary contents in the tree's order: each label with the page it opens
// ("" for a book without a page of its own).
std::vector<std::pair<QString, QString>> viewerContentsEntries(const ChmFile& chm);
// The labels of the Contents tab, in the tree's order: from the binary contents when the file
// holds them, else from the contents file.
QStringList viewerContentsLabels(const ChmFile& chm);
// The labels of a contents or index file as the viewer's sitemap parser reads them.
QStringList viewerSitemapLabels(const QByteArray& sitemap);
// The file the help file's system information names as its contents (code 0) or index (code 1).
QString systemFileName(const ChmFile& chm, int code);

// The entries of a contents or index file, each label (decoded as HTML decodes an attribute
// value) with the page it opens ("" for a book without a page).
std::vector<std::pair<QString, QString>> sitemapEntries(const QByteArray& sitemap);

} // namespace helpfile

namespace helpfile {

// The second reader (kchmviewer) builds its own search index from each page's markup: it splits
// words at blanks, tags and punctuation (the punctuation kept as words of its own), reads a
// double quotation mark as an apostrophe, and replaces a named character reference by its
// character inside the word it touches ("&quot;Overflow&quot;" is the one word "overflow" with a
// quotation mark at each end, which no search finds). A numeric reference it does not decode: its
// "&" joins the word before it and its digits stand as a word. Returns the page's words, in lower case.
QStringList secondReaderWords(const QByteArray& html);
// The words the second reader looks up for what a student types (all must be on a page for it to
// be listed): "Ohm's" is "ohm", "'" and "s".
QStringList secondReaderTerms(const QString& typed);

} // namespace helpfile
