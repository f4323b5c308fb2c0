/*
 * Reads the parts of a compiled help file the way its readers do, to tell what their search, index
 * and contents would show. ViewerSearch loads its parts once and walks the word index; the index
 * and contents functions read the binary part first and fall back to the sitemap when it yields
 * nothing. Missing parts become empty arrays and the number readers return 0 outside the data, so
 * a damaged file mostly ends in empty results. The last two functions stand apart: they split a
 * page and a typed query by the same character classes, so that their words can be compared.
 */
#include "ViewerReading.h"
#include "CharacterReferences.h"

#include <QRegularExpression>
#include <stdexcept>

namespace helpfile {
namespace {

// Lowest byte first: 10 02 00 00 in hex is 0x210. If one of the four bytes lies outside the data
// the result is 0, which callers often take as "no node" or "no entry".
uint32_t u32(const QByteArray& d, qsizetype at)
{
    if (at < 0 || at + 4 > d.size()) return 0;
    // The step through uint8_t matters where char is signed: a byte of 0xff would otherwise widen
    // to 0xffffffff.
    const auto b = [&](qsizetype i) { return uint32_t(uint8_t(d[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

uint16_t u16(const QByteArray& d, qsizetype at)
{
    if (at < 0 || at + 2 > d.size()) return 0;
    return uint16_t(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8);
}

uint8_t u8(const QByteArray& d, qsizetype at) { return at >= 0 && at < d.size() ? uint8_t(d[at]) : 0; }

// A zero-terminated string of #STRINGS or #URLSTR. The file's code page is Windows-1252; titles
// hold Latin-1 at most, where the two agree.
QString stringAt(const QByteArray& d, qsizetype at)
{
    if (at < 0 || at >= d.size()) return {};
    const qsizetype end = d.indexOf('\0', at);
    // Without a closing zero the string runs to the end of the data, since mid() takes -1 as "all
    // the rest".
    return QString::fromLatin1(d.mid(at, end < 0 ? -1 : end - at));
}

// The leaves' numbers: 7-bit groups, lowest first.
uint32_t encInt(const QByteArray& d, qsizetype& at)
{
    // The top bit of a byte says that another follows: 0x85 0x01 gives 5 + (1 << 7) = 133. The
    // offset is moved past the number, and callers rely on this even where they drop the value.
    uint32_t value = 0;
    for (int shift = 0; at < d.size(); shift += 7) {
        const uint8_t b = u8(d, at++);
        value |= uint32_t(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    return value;
}

// Scale-and-root codes, most significant bit first, as the viewer decodes them.
class Bits {
public:
    // Only a reference is kept, so the bytes must outlive the reader.
    Bits(const QByteArray& d, qsizetype at) : m_d(d), m_at(at) {}
    void nextByte()
    {
        // At bit 7 nothing of the current byte has been read, so it is already a fresh one and
        // must not be skipped.
        if (m_bit != 7) ++m_at, m_bit = 7;
    }
    uint64_t code(int root)
    {
        // The run of ones sets the length and a zero ends it. Past the end of the data the bits
        // read as 0, so the run ends there too.
        int ones = 0;
        while (bit()) ++ones;
        // With root 2, the bits 0 11 give 3; 10 01 gives 1 + 4 = 5; 110 001 has two ones, so three
        // bits follow, and gives 1 + 8 = 9.
        const int n = root + (ones ? ones - 1 : 0);
        uint64_t value = 0;
        for (int i = 0; i < n; ++i) value = value << 1 | bit();
        return ones ? value | uint64_t(1) << n : value;
    }

private:
    uint64_t bit()
    {
        const uint64_t b = u8(m_d, m_at) >> m_bit & 1;
        if (m_bit == 0) ++m_at, m_bit = 7;
        else --m_bit;
        return b;
    }
    const QByteArray& m_d;
    qsizetype m_at;
    int m_bit = 7;
};

// The word of a node entry: the first `shared` bytes of the previous word, then the new ones.
QByteArray nodeWord(const QByteArray& d, qsizetype at, const QByteArray& previous)
{
    // The length byte also counts the byte that holds the shared length, hence length - 1 new
    // bytes. After "help", the length 4, shared 3 and "met" give "helmet". Entries must therefore
    // be read in order from the start of their node.
    const int length = u8(d, at);
    return previous.left(u8(d, at + 1)) + d.mid(at + 2, length - 1);
}

// The viewer's decoding: "&" starts a reference that runs to ";", and the reference vanishes:
// its table lookup (bsearch over wide names with a narrow key) never matches, so even "&amp;"
// comes out as nothing. Anything after an "&" with no ";" vanishes too.
QString viewerDecode(const QString& text)
{
    // "Salt &amp; Water" comes out as "Salt  Water", with both blanks kept. A ";" outside a
    // reference is ordinary text.
    QString out;
    bool inReference = false;
    for (const QChar c : text) {
        if (c == u'&') inReference = true;
        else if (c == u';' && inReference) inReference = false;
        else if (!inReference) out += c;
    }
    return out;
}

// A <param> tag's name and value attributes as the viewer picks them out.
struct Parameter {
    QString name, value;
    bool reference = false; // the value holds an "&"
};

Parameter viewerParameter(const QString& tag)
{
    QString name, value;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < tag.size() && tag[i].isSpace()) ++i;
    };
    while (i < tag.size()) {
        skipBlanks();
        QString key;
        while (i < tag.size() && !tag[i].isSpace() && tag[i] != u'=') key += tag[i++].toLower();
        skipBlanks();
        if (i < tag.size()) {
            // A key with no "=" after it ends the reading; the attributes found before it are
            // kept.
            if (tag[i] != u'=') break;
            ++i;
        }
        skipBlanks();
        QString text;
        if (i < tag.size() && tag[i] == u'"') {
            ++i;
            while (i < tag.size() && tag[i] != u'"') text += tag[i++];
            // Steps over the closing mark, if there is one; an unclosed value runs to the end of
            // the tag.
            if (i < tag.size()) ++i;
        } else
            while (i < tag.size() && !tag[i].isSpace()) text += tag[i++];
        // The value of "name" is lowered, so callers can compare it with "name" and "local"
        // whatever its case; the value attribute keeps its own. A repeated attribute replaces the
        // earlier one.
        if (key == QLatin1String("name")) name = text.toLower();
        else if (key == QLatin1String("value")) value = text;
    }
    return {name, value, value.contains(u'&')};
}

} // namespace

ViewerSearch::ViewerSearch(const ChmFile& chm)
{
    const auto part = [&chm](const char* name) { return chm.read(QString::fromLatin1(name)).value_or(QByteArray()); };
    m_topics = part("#TOPICS");
    m_strings = part("#STRINGS");
    m_urlTable = part("#URLTBL");
    m_urlStrings = part("#URLSTR");
    m_index = part("$FIftiMain");
    // The bytes at 0x1e, 0x20 and 0x22 are the scales of the codes, and Bits decodes scale 2 only.
    // With the index cleared, its header fields read as 0, so find and words return nothing.
    if (m_index.size() < 0x400 || u8(m_index, 0x1e) != 2 || u8(m_index, 0x20) != 2 || u8(m_index, 0x22) != 2)
        m_index.clear();
}

std::vector<SearchHit> ViewerSearch::find(const QString& text, bool titlesOnly) const
{
    const QByteArray word = text.toLower().toLatin1();
    const qsizetype nodeSize = u32(m_index, 0x2e);
    // The header gives the root node at 0x14, the depth at 0x18 and the node size at 0x2e. At
    // depth 1 the root is itself a leaf and the descent is skipped.
    qsizetype node = u32(m_index, 0x14);
    // Down the index nodes: to the first child whose last word is not before the word.
    for (int level = u16(m_index, 0x18); level > 1; --level) {
        // The node's first two bytes count the unused bytes at its end: 96 unused of 4096 put the
        // end at node + 4000.
        const qsizetype end = node + nodeSize - u16(m_index, node);
        QByteArray entry;
        qsizetype at = node + 2;
        // An entry takes its length byte, the bytes that it counts, a four-byte child offset and
        // two more bytes: length + 7.
        for (; at < end; at += u8(m_index, at) + 7) {
            entry = nodeWord(m_index, at, entry);
            if (word.compare(entry, Qt::CaseInsensitive) <= 0) break;
        }
        // The word sorts after the last word of this node, so the index does not hold it.
        if (at >= end) return {};
        node = u32(m_index, at + u8(m_index, at) + 1);
    }
    // Along the leaf to the first entry naming the word.
    const qsizetype end = node + nodeSize - u16(m_index, node + 6);
    // A leaf starts with eight bytes, the next leaf's offset at 0 and the unused length at 6. The
    // shared prefix starts anew in each node, so entry begins empty.
    QByteArray entry;
    for (qsizetype at = node + 8; at < end;) {
        entry = nodeWord(m_index, at, entry);
        // Moves past the length byte, the word and the title flag, which is then the byte just
        // behind.
        at += 2 + u8(m_index, at);
        const bool ofTitles = u8(m_index, at - 1) != 0;
        const uint32_t count = encInt(m_index, at);
        const qsizetype locations = u32(m_index, at);
        at += 6;
        const uint32_t size = encInt(m_index, at);
        // The skip comes after the whole entry has been read, because at must stand on the next
        // entry and that one may borrow letters from this word.
        if (titlesOnly && !ofTitles) continue;
        // The first match ends the search, so without titlesOnly the pages of a second entry for
        // the same word are not added.
        if (word.compare(entry, Qt::CaseInsensitive) == 0) return hits(locations, size, count);
    }
    return {};
}

QStringList ViewerSearch::words() const
{
    const qsizetype nodeSize = u32(m_index, 0x2e);
    qsizetype node = u32(m_index, 0x14);
    // Follows the first child of each node down to the leftmost leaf; from there the leaves are
    // chained.
    for (int level = u16(m_index, 0x18); level > 1; --level) node = u32(m_index, node + 2 + u8(m_index, node + 2) + 1);
    QStringList words;
    // A next offset of 0 ends the chain. The limit of 10000 leaves ends it where damaged offsets
    // lead back in a circle.
    for (int leaves = 0; node != 0 && node + nodeSize <= m_index.size() && leaves < 10000; ++leaves) {
        const qsizetype end = node + nodeSize - u16(m_index, node + 6);
        QByteArray entry;
        for (qsizetype at = node + 8; at < end;) {
            entry = nodeWord(m_index, at, entry);
            at += 2 + u8(m_index, at);
            // This number and the one below are read only to move at to the next entry.
            encInt(m_index, at);
            at += 6;
            encInt(m_index, at);
            // A word can have an entry for titles and one for text side by side; comparing with
            // the last word lists it once.
            if (words.isEmpty() || words.last() != QString::fromLatin1(entry)) words << QString::fromLatin1(entry);
        }
        node = u32(m_index, node);
    }
    return words;
}

std::vector<SearchHit> ViewerSearch::hits(qsizetype from, qsizetype size, uint32_t count) const
{
    const QByteArray wlc = m_index.mid(from, size);
    Bits bits(wlc, 0);
    std::vector<SearchHit> out;
    uint64_t topic = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // The record of each page starts on a byte of its own, so the bits left over from the page
        // before are dropped.
        bits.nextByte();
        // Topics are stored as differences: the codes 3 and 2 stand for topics 3 and 5.
        topic += bits.code(u8(m_index, 0x1f));
        const qsizetype entry = qsizetype(topic) * 16;
        const uint32_t title = u32(m_topics, entry + 4);
        // The topic leads to its #URLTBL entry, and that to the #URLSTR entry whose name starts 8
        // bytes in. A title offset of 0xffffffff means that the topic has none.
        const qsizetype url = u32(m_urlTable, u32(m_topics, entry + 8) + 8);
        out.push_back({stringAt(m_urlStrings, url + 8),
                       title == 0xffffffff ? QStringLiteral("Untitled in index") : stringAt(m_strings, title)});
        // The word's places on the page are not returned, but their codes have to be read, or the
        // next page would start in the middle of them.
        for (uint64_t hitsOnPage = bits.code(u8(m_index, 0x21)); hitsOnPage > 0; --hitsOnPage) bits.code(u8(m_index, 0x23));
    }
    return out;
}

QString systemFileName(const ChmFile& chm, int code)
{
    const QByteArray system = chm.read(QStringLiteral("#SYSTEM")).value_or(QByteArray());
    // After four leading bytes come records of a two-byte code, a two-byte length and the data, so
    // each step is 4 plus the length. The first record with the code wins.
    for (qsizetype at = 4; at + 4 <= system.size(); at += 4 + u16(system, at + 2))
        if (u16(system, at) == code) return stringAt(system, at + 4);
    return {};
}

QStringList viewerIndexLabels(const ChmFile& chm)
{
    QStringList labels;
    // The binary index: listing blocks of 2048 bytes from 0x4c, read in turn until one whose
    // "next" is -1; each entry is a UTF-16 name, then 16 bytes (a see-also flag, the number of
    // pages at 12), the pages and 8 more bytes.
    const QByteArray tree = chm.read(QStringLiteral("$WWKeywordLinks/BTree")).value_or(QByteArray());
    for (qsizetype block = 0x4c; block + 12 <= tree.size();) {
        const int free = u16(tree, block);
        const int32_t next = int32_t(u32(tree, block + 8));
        // at and left move together, so at + left stays at the end of the block, and that is how
        // the next block is found below.
        int left = 2048 - 12;
        qsizetype at = block + 12;
        while (left > free && at < tree.size()) {
            QString name;
            for (uint16_t c = 1; c != 0 && at + 2 <= tree.size(); at += 2, left -= 2)
                if ((c = u16(tree, at)) != 0) name += QChar(c);
            const bool seeAlso = u16(tree, at) != 0;
            const uint32_t pages = u32(tree, at + 12);
            at += 16, left -= 16;
            // A see-also entry is followed by a string in place of page numbers. It is read past
            // and the entry gives no label.
            if (seeAlso)
                for (uint16_t c = 1; c != 0 && at + 2 <= tree.size(); at += 2, left -= 2) c = u16(tree, at);
            else
                for (uint32_t p = 0; p < pages && left > free; ++p, at += 4, left -= 4) labels << name;
            at += 8, left -= 8;
        }
        if (next == -1) break;
        // Blocks are taken in the order they lie in the part; "next" is asked only for the -1 that
        // marks the last.
        block = at + left;
    }
    if (!labels.isEmpty()) return labels;
    // Record 1 of #SYSTEM names the index sitemap; without it the default name is tried.
    const QString hhk = systemFileName(chm, 1);
    return viewerSitemapLabels(chm.read(hhk.isEmpty() ? QStringLiteral("index.hhk") : hhk).value_or(QByteArray()));
}

namespace {

// The binary contents: entries of 20 bytes (28 for a book: then its first child at 20), flags at
// 4 (4 a book, 8 an entry that opens a page), a topic or string at 8 and the next sibling at 16.
// A topic (#TOPICS, 16 bytes) holds its title at 4 and its #URLTBL entry at 8, which holds the
// page's #URLSTR entry at 8, which holds the page's name at 8.
struct ContentsParts {
    QByteArray contents, topics, strings, urlTable, urlStrings;
};

void contentsLevel(const ContentsParts& p, uint32_t at, std::vector<std::pair<QString, QString>>& entries, int depth)
{
    // An offset of 0 ends the siblings. The limits on depth and count end the walk where damaged
    // offsets form a circle.
    for (int guard = 0; at != 0 && at + 20 <= p.contents.size() && depth < 16 && guard < 10000; ++guard) {
        const uint32_t flags = u32(p.contents, at + 4);
        const uint32_t index = u32(p.contents, at + 8);
        // An entry with neither flag adds nothing, but its siblings are still followed.
        if (flags & 0xc) {
            const qsizetype topic = qsizetype(index) * 16;
            // An entry that opens a page takes its title from the topic; a plain book holds the
            // #STRINGS offset itself.
            const uint32_t string = flags & 8 ? u32(p.topics, topic + 4) : index;
            // An entry without a title ends this level, so the siblings after it are not listed.
            if (string == 0xffffffff) return;
            const QString page = flags & 8 ? stringAt(p.urlStrings, u32(p.urlTable, u32(p.topics, topic + 8) + 8) + 8) : QString();
            entries.emplace_back(stringAt(p.strings, string), page);
        }
        // Children are added right after their book and before its next sibling, which keeps the
        // order of the opened tree. The offset at 20 exists only for books.
        if (flags & 4) contentsLevel(p, u32(p.contents, at + 20), entries, depth + 1);
        at = u32(p.contents, at + 16);
    }
}

} // namespace

std::vector<std::pair<QString, QString>> viewerContentsEntries(const ChmFile& chm)
{
    const auto part = [&chm](const char* name) { return chm.read(QString::fromLatin1(name)).value_or(QByteArray()); };
    const ContentsParts parts{part("#TOCIDX"), part("#TOPICS"), part("#STRINGS"), part("#URLTBL"), part("#URLSTR")};
    std::vector<std::pair<QString, QString>> entries;
    // The first four bytes hold the offset of the first top-level entry.
    if (parts.contents.size() >= 4) contentsLevel(parts, u32(parts.contents, 0), entries, 0);
    return entries;
}

QStringList viewerContentsLabels(const ChmFile& chm)
{
    // The sitemap is read only when the binary contents give no entry at all.
    if (const auto entries = viewerContentsEntries(chm); !entries.empty()) {
        QStringList labels;
        for (const auto& entry : entries) labels << entry.first;
        return labels;
    }
    const QString hhc = systemFileName(chm, 0);
    return viewerSitemapLabels(chm.read(hhc.isEmpty() ? QStringLiteral("toc.hhc") : hhc).value_or(QByteArray()));
}

QStringList viewerSitemapLabels(const QByteArray& sitemap)
{
    QStringList labels;
    const QString text = QString::fromLatin1(sitemap);
    bool inQuote = false, inTag = false, inObject = false, reference = false, local = false;
    QString tag, name;
    for (const QChar c : text) {
        // Marks are counted everywhere, so "<" and ">" between two of them belong to a value and
        // not to a tag. The mark itself still goes on into the tag's text.
        if (c == u'"') inQuote = !inQuote;
        else if (c == u'<' && !inQuote) {
            inTag = true;
            tag.clear();
            continue;
        } else if (c == u'>' && !inQuote) {
            inTag = false;
            const QString t = tag.trimmed();
            const QString tagName = t.section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toLower();
            if (inObject && tagName == QLatin1String("/object")) {
                inObject = false;
                // The label is added when the object closes, once its parameters are known; an
                // object without a name gives none.
                if (!name.isEmpty()) labels << (reference ? viewerDecode(name) : name);
            } else if (inObject && tagName == QLatin1String("param")) {
                const Parameter p = viewerParameter(t.mid(tagName.size()));
                // The first name that is not empty is kept and later ones are ignored; local is
                // handled the same way.
                if ((p.name == QLatin1String("name") && name.isEmpty()) || (p.name == QLatin1String("local") && !local)) {
                    reference = reference || p.reference;
                    if (p.name == QLatin1String("name")) name = p.value;
                    else local = !p.value.isEmpty();
                }
            } else if (!inObject && tagName == QLatin1String("object")) {
                inObject = true;
                name.clear();
                local = reference = false;
            }
            continue;
        }
        if (inTag) tag += c;
    }
    return labels;
}

std::vector<std::pair<QString, QString>> sitemapEntries(const QByteArray& sitemap)
{
    // Matches only this exact spelling and order of attributes. The Local part is optional, and
    // without it the second string of the pair is empty.
    static const QRegularExpression item(
        QStringLiteral("<param name=\"Name\" value=\"([^\"]*)\">(?:\\s*<param name=\"Local\" value=\"([^\"]*)\">)?"));
    static const QRegularExpression reference(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|amp|lt|gt|quot|apos);"));
    const auto decode = [](QString value) {
        // The next search starts one character after the replacement, so nothing is decoded twice:
        // "&amp;lt;" becomes "&lt;" and not "<".
        for (QRegularExpressionMatch m = reference.match(value); m.hasMatch(); m = reference.match(value, m.capturedStart() + 1)) {
            const QString code = m.captured(1);
            QString c;
            if (code.startsWith(QLatin1String("#x"))) c = QChar(char16_t(code.mid(2).toUInt(nullptr, 16)));
            else if (code.startsWith(u'#')) c = QChar(char16_t(code.mid(1).toUInt()));
            else c = QString::fromLatin1(code == QLatin1String("amp") ? "&" : code == QLatin1String("lt") ? "<"
                                         : code == QLatin1String("gt") ? ">" : code == QLatin1String("quot") ? "\"" : "'");
            value.replace(m.capturedStart(), m.capturedLength(), c);
        }
        return value;
    };
    std::vector<std::pair<QString, QString>> entries;
    for (const QRegularExpressionMatch& m : item.globalMatch(QString::fromLatin1(sitemap)))
        entries.emplace_back(decode(m.captured(1)), decode(m.captured(2)));
    return entries;
}

} // namespace helpfile

namespace helpfile {
namespace {

// Punctuation that ends a word and is a word of its own; "$" and "_" belong to words.
bool splitsAsWord(QChar c) { return QStringLiteral("!()*&^%#@[]{}':;,.?/|<>\\-+=~`").contains(c); }
// Characters in neither class, such as blanks, only end a word.
bool inSecondReadersWord(QChar c) { return c.isLetterOrNumber() || c == u'$' || c == u'_'; }

} // namespace

QStringList secondReaderWords(const QByteArray& html)
{
    const QString text = QString::fromLatin1(html);
    enum class State { Text, Tag, Quoted, Reference } state = State::Text;
    QChar quote;
    QString word, name;
    QStringList words;
    const auto endWord = [&] {
        if (!word.isEmpty()) words << word.toLower();
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (state == State::Tag) {
            // Any quotation mark inside a tag opens a value that runs to the same mark.
            if (c == u'"' || c == u'\'') state = State::Quoted, quote = c;
            else if (c == u'>') state = State::Text;
            // Tag names and attribute values give no words.
            continue;
        }
        if (state == State::Quoted) {
            if (c == quote) state = State::Tag;
            continue;
        }
        if (state == State::Reference) {
            if (c.isLetterOrNumber()) {
                name += c;
                continue;
            }
            state = State::Text;
            if (c != u';' && c != u'<') {
                // Not a reference ("&" alone, or "&#..."): the "&" joins the word, and this
                // character is read again as text.
                if (name.isEmpty()) word += u'&';
                // The loop's ++i brings this character back in the Text state, so "&#233;" gives
                // the words "&", "#", "233" and ";". A name that has begun is lost: "AT&T " gives
                // only "at".
                --i;
                continue;
            }
            if (name.compare(QLatin1String("nbsp"), Qt::CaseInsensitive) != 0) {
                // The character joins the word whatever it is.
                try {
                    // A name that makes the decoder throw a runtime_error adds nothing, and the
                    // word goes on after it.
                    word += references::decode(u'&' + name + u';');
                } catch (const std::runtime_error&) {
                }
                continue;
            }
            // A non-breaking blank falls through to the text rules below and ends the word as a
            // plain blank does.
            c = u' ';
        }
        if (c == u'<') {
            state = State::Tag;
            // A tag splits a word: "wa<b>ter</b>" gives "wa" and "ter".
            endWord();
            continue;
        }
        if (c == u'&') {
            state = State::Reference;
            name.clear();
            continue;
        }
        // The double mark is not in the list of splitsAsWord; turned into an apostrophe, it ends
        // the word and becomes a word of its own.
        if (c == u'"') c = u'\'';
        if (inSecondReadersWord(c)) word += c;
        else if (splitsAsWord(c)) {
            endWord();
            words << QString(c);
        } else
            endWord();
    }
    // A text that ends in a word has no character after it to close it.
    endWord();
    return words;
}

QStringList secondReaderTerms(const QString& typed)
{
    QStringList terms;
    QString term;
    for (const QChar c : typed.toLower()) {
        if (inSecondReadersWord(c)) {
            term += c;
            continue;
        }
        if (!term.isEmpty()) terms << term;
        term.clear();
        // "H2O, pH" gives "h2o", "," and "ph". A double mark is not replaced here as it is for
        // pages; it only ends the term.
        if (splitsAsWord(c)) terms << QString(c);
    }
    if (!term.isEmpty()) terms << term;
    return terms;
}

} // namespace helpfile
