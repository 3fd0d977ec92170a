/*
 * Supplies two shared random sources, each seeded from the clock on first use, and the generator
 * behind them. Range draws from Next, so each call with a non-empty range advances the state by
 * one step.
 */
#include "engine/base/Random.h"

#include <chrono>

namespace tarnvale {

namespace {
uint64_t ClockSeed() {
    return std::chrono::system_clock::now().time_since_epoch().count();
}

// The shared source of the game's rolls starts from the millisecond within the current second.
uint64_t MillisecondSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
}
}  // namespace

Random& Random::Rules() {
    static Random source(MillisecondSeed());
    return source;
}

Random& Random::Cosmetic() {
    static Random source(~ClockSeed());
    return source;
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int32_t Random::Range(int32_t min, int32_t max) {
    // An empty or reversed range returns `min` without using up a number.
    if (max <= min) return min;
    // `max` is excluded: Range(1, 7) gives 1 to 6. The 64-bit difference holds spans too wide for
    // int32_t.
    return static_cast<int32_t>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

}  // namespace tarnvale
