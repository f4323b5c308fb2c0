#pragma once
// Little-endian fields of the compiled help file's binary parts, read and written in place. A read
// past the end throws: the repair step then stops the build rather than write a damaged file.
#include <QByteArray>
#include <cstdint>
#include <stdexcept>

namespace bytefields {

inline void need(const QByteArray& d, qsizetype at, qsizetype size)
{
    if (at < 0 || at + size > d.size()) throw std::runtime_error("help file part: read past the end");
}

inline uint8_t u8(const QByteArray& d, qsizetype at)
{
    need(d, at, 1);
    return uint8_t(d[at]);
}

inline uint16_t u16(const QByteArray& d, qsizetype at)
{
    need(d, at, 2);
    return uint16_t(uint8_t(d[at]) | uint8_t(d[at + 1]) << 8);
}

inline uint32_t u32(const QByteArray& d, qsizetype at)
{
    need(d, at, 4);
    const auto b = [&](qsizetype i) { return uint32_t(uint8_t(d[at + i])); };
    return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

inline void put16(QByteArray& d, qsizetype at, uint16_t v)
{
    need(d, at, 2);
    d[at] = char(v & 0xff);
    d[at + 1] = char(v >> 8);
}

inline void put32(QByteArray& d, qsizetype at, uint32_t v)
{
    need(d, at, 4);
    for (int i = 0; i < 4; ++i) d[at + i] = char(v >> (8 * i) & 0xff);
}

} // namespace bytefields
