#include "BinaryLabels.h"
#include "ByteFields.h"
#include "CharacterReferences.h"

#include <stdexcept>
#include <string>

namespace binarylabels {
namespace {

using bytefields::u8, bytefields::u16, bytefields::u32, bytefields::put16, bytefields::put32;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

constexpr qsizetype kTreeHeader = 0x4c;
constexpr qsizetype kListingHeader = 12; // free space, entries, previous block, next block
constexpr qsizetype kIndexHeader = 8;    // free space, entries, child block

// One keyword entry: a UTF-16 name, 16 bytes whose last four count the pages, the pages, and a
// tail (8 bytes in a listing block, the child block's number in an index block).
qsizetype entryEnd(const QByteArray& block, qsizetype at, qsizetype tail, QString& name)
{
    name.clear();
    for (uint16_t c; (c = u16(block, at)) != 0; at += 2) name += QChar(c);
    at += 2;
    const uint32_t pages = u32(block, at + 12);
    return at + 16 + 4 * qsizetype(pages) + tail;
}

QByteArray utf16(const QString& name)
{
    QByteArray out;
    for (const QChar c : name) out += char(c.unicode() & 0xff), out += char(c.unicode() >> 8);
    return out + QByteArray(2, '\0');
}

QByteArray repairBlock(const QByteArray& block, qsizetype header, qsizetype tail)
{
    QByteArray out = block.left(header);
    qsizetype at = header;
    for (int n = u16(block, 2); n > 0; --n) {
        QString name;
        const qsizetype end = entryEnd(block, at, tail, name);
        const qsizetype nameEnd = at + 2 * (name.size() + 1);
        out += utf16(references::decode(name)) + block.mid(nameEnd, end - nameEnd);
        at = end;
    }
    if (at > block.size()) fail("keyword index: entry past its block");
    put16(out, 0, uint16_t(block.size() - out.size()));
    return out + QByteArray(block.size() - out.size(), '\0');
}

QByteArray stringAt(const QByteArray& strings, qsizetype at)
{
    const qsizetype end = strings.indexOf('\0', at);
    return at >= 0 && at < strings.size() ? strings.mid(at, end < 0 ? -1 : end - at) : QByteArray();
}

// #STRINGS keeps each string within one 4096-byte block.
uint32_t appendString(QByteArray& strings, const QByteArray& text)
{
    if (strings.size() % 4096 + text.size() + 1 > 4096) strings.append(4096 - strings.size() % 4096, '\0');
    const uint32_t at = uint32_t(strings.size());
    strings += text + '\0';
    return at;
}

// A label's decoded copy, or -1 when it needs none.
int64_t decodedCopy(QByteArray& strings, uint32_t offset)
{
    const QByteArray label = stringAt(strings, offset);
    const QByteArray decoded = references::decode(QString::fromLatin1(label)).toLatin1();
    if (decoded == label) return -1;
    return appendString(strings, decoded);
}

} // namespace

QByteArray repairKeywordTree(const QByteArray& tree)
{
    if (tree.size() < kTreeHeader || tree[0] != ';' || tree[1] != ')') fail("not a keyword index");
    const qsizetype blockSize = u16(tree, 4);
    const uint32_t lastListing = u32(tree, 0x1a);
    const uint32_t blocks = u32(tree, 0x26);
    if (blockSize <= 0 || kTreeHeader + qsizetype(blocks) * blockSize > tree.size() || lastListing >= blocks)
        fail("keyword index: bad block count");
    QByteArray out = tree.left(kTreeHeader);
    for (uint32_t b = 0; b < blocks; ++b) {
        const QByteArray block = tree.mid(kTreeHeader + qsizetype(b) * blockSize, blockSize);
        if (b > lastListing) {
            out += repairBlock(block, kIndexHeader, 4);
            continue;
        }
        QByteArray listing = repairBlock(block, kListingHeader, 8);
        put32(listing, 4, b == 0 ? 0xffffffff : b - 1);
        put32(listing, 8, b == lastListing ? 0xffffffff : b + 1);
        out += listing;
    }
    return out + tree.mid(out.size());
}

bool repairContentsLabels(QByteArray& contents, QByteArray& topics, QByteArray& strings)
{
    constexpr uint32_t hasChildren = 4, hasPage = 8;
    bool changed = false;
    const qsizetype end = u32(contents, 12); // where the entries' topic list starts
    for (qsizetype at = u32(contents, 0); at + 20 <= end;) {
        const uint32_t props = u32(contents, at + 4);
        const uint32_t value = u32(contents, at + 8);
        if (props & hasPage) {
            const qsizetype topic = qsizetype(value) * 16;
            if (const int64_t copy = decodedCopy(strings, u32(topics, topic + 4)); copy >= 0)
                put32(topics, topic + 4, uint32_t(copy)), changed = true;
        } else if (const int64_t copy = decodedCopy(strings, value); copy >= 0)
            put32(contents, at + 8, uint32_t(copy)), changed = true;
        at += props & hasChildren ? 28 : 20;
    }
    return changed;
}

} // namespace binarylabels
