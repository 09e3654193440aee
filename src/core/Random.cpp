/*
 * Steps one shared 64-bit state by a fixed constant and scrambles it for each draw, so the seed
 * and the order of calls decide the results.
 */
#include "core/Random.h"

namespace lp {

namespace {
uint64_t g_seed = 0x4c6f6e67706fULL;
uint64_t g_state = g_seed;
}  // namespace

// splitmix64: tiny, fast and good enough for gameplay draws.
uint64_t Random::Next() {
    uint64_t z = (g_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Range(3, 7) has span 4, so remainders 0..3 give 3..6; subtracting in 64 bits keeps wide
    // ranges from overflowing.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

void Random::Seed(uint64_t seed) {
    g_seed = seed;
    g_state = seed;
}

uint64_t Random::CurrentSeed() {
    return g_seed;
}

}  // namespace lp
