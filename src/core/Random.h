#pragma once
// The one shared uniform random source of the game. Seedable, so a headless run repeats.
#include <cstdint>

namespace lp {

class Random {
public:
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();
    static void Seed(uint64_t seed);
    static uint64_t CurrentSeed();

private:
    static uint64_t Next();
};

}  // namespace lp
