#pragma once
// A random stream of one's own (splitmix64), for helpers that must not draw from the game's
// shared source: the autoplayer's aim error, say, so that a recorded game replays without it.
#include <cstdint>

namespace lp {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed) : state_(seed) {}
    /// Float in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    uint64_t state_;
};

}  // namespace lp
