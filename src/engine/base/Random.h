#pragma once

#include <cstdint>

namespace tarnvale {

/// A seedable generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// Rolls that decide what happens; seeding this source fixes a fight.
    static Random& Rules();
    /// Rolls that only change how things look or sound.
    static Random& Cosmetic();

    void Seed(uint64_t seed) { _state = seed; }
    uint64_t Next();
    /// Uniform from `min` up to but excluding `max`; `min` when the range is empty.
    int32_t Range(int32_t min, int32_t max);
    float RangeF(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

private:
    uint64_t _state;
};

}  // namespace tarnvale
