#pragma once
// A whole game played by the autoplayer in a fresh world of its own, on the shipped levels,
// and a hash of where it ended: the run's figures, every ball left on the tracks and every
// value saved. Two runs with the same mode, level and seed end with the same hash.
#include <cstdint>
#include <string>

namespace lp::test {

struct FixedGameOutcome {
    uint64_t hash = 0;
    /// The autoplayer's report and the number of frames, for failure messages.
    std::string summary;
};

/// Plays `mode` ("level", "everyday", "endless") on `level` with `seed` for at most
/// `maxFrames` frames (or until the autoplayer sees the run end).
FixedGameOutcome PlayFixedGame(const std::string& mode, int level, uint64_t seed, int maxFrames);

}  // namespace lp::test
