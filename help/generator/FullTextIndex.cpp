#include "FullTextIndex.h"
#include "ByteFields.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <stdexcept>

namespace fulltext {
namespace {

using bytefields::u8, bytefields::u16, bytefields::u32, bytefields::put16, bytefields::put32;

constexpr qsizetype kHeaderSize = 0x400;
constexpr qsizetype kNodeSize = 4096;
constexpr qsizetype kLeafHeader = 8;  // next leaf, 0, free space
constexpr qsizetype kIndexHeader = 2; // free space

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("full-text index: " + what); }

void append32(QByteArray& d, uint32_t v)
{
    d.append(4, '\0');
    put32(d, d.size() - 4, v);
}

// The leaves' counts and sizes: 7-bit groups, lowest first, the high bit set on all but the last.
uint32_t readEncInt(const QByteArray& d, qsizetype& at)
{
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const uint8_t b = u8(d, at++);
        value |= uint32_t(b & 0x7f) << shift;
        if (!(b & 0x80)) return value;
    }
    fail("number too long");
}

QByteArray encInt(uint32_t value)
{
    QByteArray out;
    do {
        const char group = char(value & 0x7f);
        value >>= 7;
        out += char(group | (value ? 0x80 : 0));
    } while (value);
    return out;
}

// Scale-and-root codes (scale 2, root r), most significant bit first: a value below 2^r is "0"
// and r bits; a value of n > r bits is n - r ones, a zero and its n - 1 low bits.
class BitReader {
public:
    BitReader(const QByteArray& d, qsizetype from, qsizetype to) : m_d(d), m_pos(from), m_end(to) {}
    void align()
    {
        if (m_bit) m_bit = 0, ++m_pos;
    }
    uint32_t code(int root)
    {
        int ones = 0;
        while (bit()) ++ones;
        const int bits = ones ? root + ones - 1 : root;
        if (bits > 31) fail("code too long");
        uint32_t value = 0;
        for (int i = 0; i < bits; ++i) value = value << 1 | bit();
        return ones ? value | 1u << bits : value;
    }

private:
    uint32_t bit()
    {
        if (m_pos >= m_end) fail("word locations run past their end");
        const uint32_t b = uint8_t(m_d[m_pos]) >> (7 - m_bit) & 1;
        if (++m_bit == 8) m_bit = 0, ++m_pos;
        return b;
    }
    const QByteArray& m_d;
    qsizetype m_pos, m_end;
    int m_bit = 0;
};

class BitWriter {
public:
    explicit BitWriter(QByteArray& out) : m_out(out) {}
    void align()
    {
        if (m_used) m_out += char(m_byte), m_byte = 0, m_used = 0;
    }
    void code(uint32_t value, int root)
    {
        const int width = std::bit_width(value);
        if (width <= root) {
            put(0);
            for (int i = root - 1; i >= 0; --i) put(value >> i & 1);
            return;
        }
        for (int i = 0; i < width - root; ++i) put(1);
        put(0);
        for (int i = width - 2; i >= 0; --i) put(value >> i & 1);
    }

private:
    void put(uint32_t b)
    {
        m_byte = uint8_t(m_byte | b << (7 - m_used));
        if (++m_used == 8) align();
    }
    QByteArray& m_out;
    uint8_t m_byte = 0;
    int m_used = 0;
};

std::vector<TopicHits> readLocations(const Index& index, const QByteArray& d, uint32_t count, qsizetype from, qsizetype size)
{
    if (from + size > d.size()) fail("word locations past the end");
    BitReader bits(d, from, from + size);
    std::vector<TopicHits> topics(count);
    uint32_t topic = 0;
    for (TopicHits& hits : topics) {
        topic += bits.code(index.topicRoot);
        hits.topic = topic;
        uint32_t location = 0;
        hits.locations.resize(bits.code(index.countRoot));
        for (uint32_t& at : hits.locations) at = location += bits.code(index.locationRoot);
        bits.align();
    }
    return topics;
}

QByteArray locationBytes(const Index& index, const Entry& entry)
{
    QByteArray out;
    BitWriter bits(out);
    uint32_t topic = 0;
    for (const TopicHits& hits : entry.topics) {
        bits.code(hits.topic - topic, index.topicRoot);
        topic = hits.topic;
        bits.code(uint32_t(hits.locations.size()), index.countRoot);
        uint32_t location = 0;
        for (uint32_t at : hits.locations) bits.code(at - location, index.locationRoot), location = at;
        bits.align();
    }
    return out;
}

// A word in a node: its length past the part it shares with the previous word (+1), that shared
// length, and the rest.
QByteArray nodeWord(const std::string& word, const std::string& previous)
{
    size_t shared = 0;
    while (shared < word.size() && shared < previous.size() && shared < 255 && word[shared] == previous[shared]) ++shared;
    if (shared == word.size() && shared > 0) --shared; // keep at least one new byte, as a reader expects
    const std::string rest = word.substr(shared);
    if (rest.size() + 1 > 255) fail("word too long: " + word);
    QByteArray out;
    out += char(rest.size() + 1);
    out += char(shared);
    out += QByteArray::fromStdString(rest);
    return out;
}

std::string readNodeWord(const QByteArray& d, qsizetype& at, const std::string& previous)
{
    const int length = u8(d, at) - 1;
    const int shared = u8(d, at + 1);
    if (length < 0 || shared > int(previous.size()) || at + 2 + length > d.size()) fail("bad word in a node");
    std::string word = previous.substr(0, size_t(shared)) + d.mid(at + 2, length).toStdString();
    at += 2 + length;
    return word;
}

struct Child {
    std::string lastWord;
    uint32_t offset;
};

// A level of index nodes over the children: each entry the last word of a child and where it is.
std::vector<Child> indexLevel(QByteArray& out, const std::vector<Child>& children)
{
    std::vector<Child> nodes;
    QByteArray node;
    std::string previous;
    const auto flush = [&] {
        const qsizetype free = kNodeSize - node.size();
        node[0] = char(free & 0xff), node[1] = char(free >> 8);
        node.append(free, '\0');
        nodes.push_back({previous, uint32_t(out.size())});
        out += node;
        node.clear();
    };
    for (const Child& child : children) {
        QByteArray entry = nodeWord(child.lastWord, node.isEmpty() ? std::string() : previous);
        if (!node.isEmpty() && node.size() + entry.size() + 6 > kNodeSize) {
            flush();
            entry = nodeWord(child.lastWord, std::string());
        }
        if (node.isEmpty()) node.append(kIndexHeader, '\0');
        node += entry;
        append32(node, child.offset);
        node.append(2, '\0');
        previous = child.lastWord;
    }
    flush();
    return nodes;
}

} // namespace

Index read(const QByteArray& d)
{
    if (d.size() < kHeaderSize || u32(d, 0) != 0x00280000) fail("not a full-text index");
    if (u8(d, 0x1e) != 2 || u8(d, 0x20) != 2 || u8(d, 0x22) != 2 || u32(d, 0x2e) != kNodeSize) fail("unknown layout");
    Index index;
    index.header = d.left(kHeaderSize);
    index.topicRoot = u8(d, 0x1f);
    index.countRoot = u8(d, 0x21);
    index.locationRoot = u8(d, 0x23);
    uint32_t node = u32(d, 0x14);
    for (int level = u16(d, 0x18); level > 1; --level) {
        qsizetype at = node + kIndexHeader;
        readNodeWord(d, at, std::string());
        node = u32(d, at);
    }
    for (qsizetype leaves = 0; node != 0; ++leaves) {
        if (leaves > d.size() / kNodeSize || node + kNodeSize > d.size()) fail("bad leaf chain");
        const qsizetype end = node + kNodeSize - u16(d, node + 6);
        std::string previous;
        for (qsizetype at = node + kLeafHeader; at < end;) {
            Entry entry;
            entry.word = previous = readNodeWord(d, at, previous);
            entry.title = u8(d, at++) != 0;
            const uint32_t count = readEncInt(d, at);
            const uint32_t offset = u32(d, at);
            at += 6;
            const uint32_t size = readEncInt(d, at);
            entry.topics = readLocations(index, d, count, offset, size);
            index.entries.push_back(std::move(entry));
        }
        node = u32(d, node);
    }
    return index;
}

QByteArray write(const Index& index)
{
    std::vector<Entry> entries = index.entries;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.word < b.word; });

    QByteArray out = index.header;
    std::vector<Child> leaves;
    qsizetype lastLeaf = -1;
    uint32_t lastFree = 0;
    size_t first = 0;
    while (first < entries.size()) {
        // Whole words to a leaf: a search reads a word's entries in the leaf the index leads it to.
        std::vector<QByteArray> heads;
        std::vector<QByteArray> locations;
        qsizetype used = kLeafHeader;
        size_t last = first;
        std::string previous;
        while (last < entries.size()) {
            size_t groupEnd = last;
            while (groupEnd < entries.size() && entries[groupEnd].word == entries[last].word) ++groupEnd;
            qsizetype groupSize = 0;
            std::vector<QByteArray> groupHeads, groupLocations;
            std::string prev = previous;
            for (size_t i = last; i < groupEnd; ++i) {
                QByteArray bytes = locationBytes(index, entries[i]);
                QByteArray head = nodeWord(entries[i].word, prev) + char(entries[i].title ? 1 : 0)
                                  + encInt(uint32_t(entries[i].topics.size()));
                head.append(6, '\0'); // offset of the locations, filled in below, and a zero word
                head += encInt(uint32_t(bytes.size()));
                groupSize += head.size();
                groupHeads.push_back(head);
                groupLocations.push_back(bytes);
                prev = entries[i].word;
            }
            if (used + groupSize > kNodeSize) {
                if (last == first) fail("a word's entries do not fit a node: " + entries[last].word);
                break;
            }
            used += groupSize;
            previous = prev;
            heads.insert(heads.end(), groupHeads.begin(), groupHeads.end());
            locations.insert(locations.end(), groupLocations.begin(), groupLocations.end());
            last = groupEnd;
        }
        QByteArray leaf(kLeafHeader, '\0');
        for (size_t i = 0; i < heads.size(); ++i) {
            QByteArray head = heads[i];
            const qsizetype offsetAt = head.size() - encInt(uint32_t(locations[i].size())).size() - 6;
            put32(head, offsetAt, uint32_t(out.size()));
            out += locations[i];
            leaf += head;
        }
        lastFree = uint32_t(kNodeSize - leaf.size());
        leaf[6] = char(lastFree & 0xff), leaf[7] = char(lastFree >> 8);
        leaf.append(lastFree, '\0');
        if (lastLeaf >= 0) put32(out, lastLeaf, uint32_t(out.size()));
        lastLeaf = out.size();
        leaves.push_back({entries[last - 1].word, uint32_t(out.size())});
        out += leaf;
        first = last;
    }
    if (leaves.empty()) fail("no words");

    // One index node at most over the leaves: xchm and the chm library's Python binding lose their
    // place descending through a second level of index nodes (a few hundred leaves are needed first).
    std::vector<Child> level = leaves;
    uint16_t depth = 1;
    if (level.size() > 1) level = indexLevel(out, level), ++depth;
    if (level.size() > 1) fail("more words than one index node can lead to");
    put32(out, 0x08, level.front().offset);
    put32(out, 0x10, uint32_t(leaves.size()));
    put32(out, 0x14, level.front().offset);
    out[0x18] = char(depth & 0xff), out[0x19] = char(depth >> 8);
    put32(out, 0x46, uint32_t(entries.size()));
    put32(out, 0x56, lastFree);
    return out;
}

std::vector<Entry> entriesOf(const std::vector<PageWords>& pages)
{
    using Places = std::map<uint32_t, std::set<uint32_t>>; // topic -> positions
    std::map<std::string, Places> all, inTitles;
    for (const PageWords& page : pages) {
        for (const WordAt& w : page.title) {
            all[w.word][page.topic].insert(w.position);
            inTitles[w.word][page.topic].insert(w.position);
        }
        for (const WordAt& w : page.text) all[w.word][page.topic].insert(w.position);
    }
    const auto entry = [](const std::string& word, bool title, const Places& places) {
        Entry e{word, title, {}};
        for (const auto& [topic, at] : places) e.topics.push_back({topic, {at.begin(), at.end()}});
        return e;
    };
    std::vector<Entry> entries;
    for (const auto& [word, places] : all) {
        entries.push_back(entry(word, false, places));
        if (const auto titles = inTitles.find(word); titles != inTitles.end()) entries.push_back(entry(word, true, titles->second));
    }
    return entries;
}

} // namespace fulltext
