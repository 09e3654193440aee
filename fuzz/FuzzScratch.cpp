/*
 * Points the game's resource root at a folder named after the process id, so fuzz processes
 * running side by side keep separate inputs; each Put replaces the previous file at its path.
 */
#include "FuzzScratch.h"

#include <unistd.h>

#include <fstream>

#include "core/Resources.h"

namespace lp::fuzz {

FuzzScratch::FuzzScratch() {
    root_ = std::filesystem::temp_directory_path() / ("longpo-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(root_);
    Resources::SetRoot(root_.string());
}

void FuzzScratch::Put(const std::string& path, const std::string& bytes) const {
    const std::filesystem::path file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace lp::fuzz
