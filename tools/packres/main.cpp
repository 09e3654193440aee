// longpo_packres SOURCE_DIR OUT_DIR: the resources as the package ships them. JSON files (level
// tables, tracks, settings) are written without the indentation the level tool gives them for
// review; other files are copied as they are. The game reads both the same way.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: longpo_packres SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path from = argv[1], to = argv[2];
    std::error_code ec;
    fs::remove_all(to, ec);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const fs::path out = to / fs::relative(entry.path(), from);
        fs::create_directories(out.parent_path());
        if (entry.path().extension() != ".json") {
            fs::copy_file(entry.path(), out, fs::copy_options::overwrite_existing);
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded()) {  // shipped as it is: the game reports it when it reads it
            fs::copy_file(entry.path(), out, fs::copy_options::overwrite_existing);
            continue;
        }
        std::ofstream(out, std::ios::binary) << json.dump() << "\n";
    }
    return 0;
}
