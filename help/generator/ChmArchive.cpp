#include "ChmArchive.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace chmarchive {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("help file container: " + what); }

uint64_t le(const QByteArray& d, qsizetype at, int bytes)
{
    if (at < 0 || at + bytes > d.size()) fail("read past the end");
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | uint8_t(d[at + i]);
    return v;
}

void putLe(QByteArray& d, qsizetype at, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) d[at + i] = char(v >> (8 * i) & 0xff);
}

// The directory's numbers: 7-bit groups, most significant first, the high bit set on all but the last.
uint64_t readNumber(const QByteArray& d, qsizetype& at, qsizetype end)
{
    uint64_t v = 0;
    for (int i = 0; i < 10; ++i) {
        if (at >= end) fail("directory entry past its chunk");
        const uint8_t b = uint8_t(d[at++]);
        v = v << 7 | (b & 0x7f);
        if (!(b & 0x80)) return v;
    }
    fail("directory number too long");
}

QByteArray number(uint64_t v)
{
    QByteArray out(1, char(v & 0x7f));
    while (v >>= 7) out.prepend(char(0x80 | (v & 0x7f)));
    return out;
}

struct DirEntry {
    QByteArray name;
    uint64_t section, offset, length;
};

constexpr qsizetype kListingHeader = 0x14; // "PMGL", free space, 0, previous chunk, next chunk

// A listing chunk as chmcmd lays it out: the entries, then from the chunk's end backwards the
// number of entries and the offset of every interval-th entry (past the header).
QByteArray listingChunk(const QByteArray& header, const std::vector<DirEntry>& entries, qsizetype size, int interval)
{
    QByteArray chunk = header.left(kListingHeader);
    std::vector<uint16_t> quickRefs;
    for (size_t i = 0; i < entries.size(); ++i) {
        const qsizetype start = chunk.size() - kListingHeader;
        const DirEntry& e = entries[i];
        chunk += number(uint64_t(e.name.size())) + e.name + number(e.section) + number(e.offset) + number(e.length);
        if ((i + 1) % size_t(interval) == 0) quickRefs.push_back(uint16_t(start));
    }
    const qsizetype used = chunk.size();
    if (used + 2 * qsizetype(quickRefs.size() + 1) > size) fail("a directory chunk overflows");
    chunk.append(size - used, '\0');
    putLe(chunk, 4, uint64_t(size - used), 4);
    putLe(chunk, size - 2, entries.size(), 2);
    for (size_t n = 0; n < quickRefs.size(); ++n) putLe(chunk, size - 4 - 2 * qsizetype(n), quickRefs[n], 2);
    return chunk;
}

} // namespace

void replaceFile(QByteArray& chm, const QByteArray& name, const QByteArray& content)
{
    if (!chm.startsWith("ITSF") || le(chm, 4, 4) != 3) fail("not a version 3 ITSF file");
    const qsizetype sectionHeader = qsizetype(le(chm, 0x38, 8));
    const qsizetype directory = qsizetype(le(chm, 0x48, 8));
    const qsizetype dataOffset = qsizetype(le(chm, 0x58, 8));
    if (chm.mid(directory, 4) != "ITSP") fail("no directory");
    const qsizetype chunkSize = qsizetype(le(chm, directory + 0x10, 4));
    const int interval = 1 + (1 << int(le(chm, directory + 0x14, 4) & 15));
    const qsizetype chunks = directory + qsizetype(le(chm, directory + 0x08, 4));
    const qsizetype chunkCount = qsizetype(le(chm, directory + 0x2c, 4));

    for (int64_t index = int32_t(le(chm, directory + 0x20, 4)), seen = 0; index >= 0; ++seen) {
        if (index >= chunkCount || seen > chunkCount) fail("bad chunk chain");
        const qsizetype at = chunks + index * chunkSize;
        const QByteArray chunk = chm.mid(at, chunkSize);
        if (!chunk.startsWith("PMGL")) fail("listing chunk expected");
        const qsizetype end = chunkSize - qsizetype(le(chunk, 4, 4));
        std::vector<DirEntry> entries;
        qsizetype target = -1;
        for (qsizetype p = kListingHeader; p < end;) {
            DirEntry e;
            const qsizetype length = qsizetype(readNumber(chunk, p, end));
            e.name = chunk.mid(p, length);
            p += length;
            e.section = readNumber(chunk, p, end);
            e.offset = readNumber(chunk, p, end);
            e.length = readNumber(chunk, p, end);
            if (e.name == name) target = qsizetype(entries.size());
            entries.push_back(e);
        }
        if (target >= 0) {
            // Laying the chunk out again unchanged must give it back byte for byte, or this code does
            // not write what the compiler wrote.
            if (listingChunk(chunk, entries, chunkSize, interval) != chunk) fail("directory layout not understood");
            entries[size_t(target)] = {name, 0, uint64_t(chm.size() - dataOffset), uint64_t(content.size())};
            chm.replace(at, chunkSize, listingChunk(chunk, entries, chunkSize, interval));
            chm += content;
            putLe(chm, sectionHeader + 8, uint64_t(chm.size()), 8);
            return;
        }
        index = int32_t(le(chunk, 0x10, 4));
    }
    fail("no file named " + name.toStdString());
}

} // namespace chmarchive
