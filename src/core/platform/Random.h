#pragma once
// The program's one pseudo-random generator, shared by the games, the dice and the random fills.
// It is seeded once per run from the clock; tests install a generator of their own.
#include <cstdint>
#include <random>

namespace rt {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value r, 0 <= r < 1.
    virtual double next() = 0;
};

// A Mersenne twister with a fixed seed: the same sequence on every run.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : m_engine(seed) {}
    double next() override;

private:
    std::mt19937 m_engine;
};

// The generator in use.
RandomSource& random();
// Installs a generator (null: the program's own); returns the previous one.
RandomSource* setRandom(RandomSource* source);

// A whole number from 0 to max, both included: the integer part of (max + 1) * r, taken in
// single precision.
int drawWhole(int max);

} // namespace rt
