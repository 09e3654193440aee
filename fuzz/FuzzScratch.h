#pragma once
// A resource folder of its own for a fuzz target: each input is written where the game reads
// a file from, then read back through the game's own loaders.
#include <filesystem>
#include <string>

namespace lp::fuzz {

class FuzzScratch {
public:
    FuzzScratch();
    /// Writes `bytes` to the resource path `path` ("GameData/LevelBallCount" -> ".json").
    void Put(const std::string& path, const std::string& bytes) const;
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace lp::fuzz
