#include "platform/Random.h"

#include <chrono>
#include <cmath>

namespace rt {

namespace {

RandomSource*& installed()
{
    static RandomSource* source = nullptr;
    return source;
}

RandomSource& programGenerator()
{
    // Seeded once, at first use: reseeding from a clock at every roll repeats the sequence
    // whenever two rolls fall in the same clock tick.
    static SeededRandom generator(
        uint32_t(std::chrono::system_clock::now().time_since_epoch().count() & 0xFFFFFFFFu));
    return generator;
}

} // namespace

double SeededRandom::next()
{
    // 32 random bits over 2^32: always below 1.
    return double(m_engine()) / 4294967296.0;
}

RandomSource& random() { return installed() ? *installed() : programGenerator(); }

RandomSource* setRandom(RandomSource* source)
{
    RandomSource* previous = installed();
    installed() = source;
    return previous;
}

int drawWhole(int max)
{
    float r = float(random().next());
    // A draw just below 1 can round up to 1 in single precision; keep it inside the range.
    if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
    const float product = float(max + 1) * r;
    const int drawn = int(std::floor(product));
    return drawn > max ? max : drawn;
}

} // namespace rt
