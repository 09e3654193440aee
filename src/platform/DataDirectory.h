#pragma once
// Where the game keeps the player's data on a desktop: $XDG_DATA_HOME/longpo, else
// ~/.local/share/longpo. The app's --data-dir replaces it.
#include <filesystem>

namespace lp {

class DataDirectory {
public:
    /// The user's data directory for the game (not created here).
    static std::filesystem::path DefaultDataDir();
    /// The store file inside a data directory.
    static std::filesystem::path StoreFile(const std::filesystem::path& dataDir);
    /// Creates the directory (and its parents) if needed; false, logged, when it cannot.
    static bool Ensure(const std::filesystem::path& dataDir);
};

}  // namespace lp
