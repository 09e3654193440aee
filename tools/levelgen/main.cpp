// longpo_levelgen: turns the level definitions in tools/levels into the level tables and track
// assets under resources/.
//
//   longpo_levelgen [--check] [--force] [--verbose] <definitions dir> <resources dir>
//
// --check   compare with the files on disk instead of writing; exit 1 if any differ
// --force   write even when a level breaks a layout rule (for trying a layout out)
// --verbose print a line of measurements per level

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Level.h"
#include "Output.h"

int main(int argc, char** argv) {
    bool check = false;
    bool force = false;
    bool verbose = false;
    std::vector<std::string> dirs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (a == "--force") {
            force = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else {
            dirs.push_back(a);
        }
    }
    if (dirs.size() != 2) {
        std::fprintf(stderr,
                     "usage: longpo_levelgen [--check] [--force] [--verbose] <levels> "
                     "<resources>\n");
        return 2;
    }
    try {
        const levelgen::Definitions defs = levelgen::LoadDefinitions(dirs[0]);
        std::vector<levelgen::BuiltLevel> built;
        built.reserve(defs.levels.size());
        int problems = 0;
        for (const levelgen::LevelDef& d : defs.levels) {
            built.push_back(levelgen::BuildLevel(d, defs.settings));
            if (verbose) std::printf("%s\n", built.back().summary.c_str());
            for (const std::string& p : built.back().problems) {
                std::fprintf(stderr, "%s\n", p.c_str());
                ++problems;
            }
        }
        if (problems > 0 && !force) {
            std::fprintf(stderr, "%d problem(s); nothing written\n", problems);
            return 1;
        }
        const levelgen::OutputFiles files = levelgen::RenderOutputs(built);
        if (check) {
            const std::vector<std::string> differ = levelgen::CompareOutputs(files, dirs[1]);
            for (const std::string& f : differ)
                std::fprintf(stderr, "out of date: %s\n", f.c_str());
            return differ.empty() ? 0 : 1;
        }
        levelgen::WriteOutputs(files, dirs[1]);
        std::printf("wrote %zu files for %zu levels\n", files.size(), built.size());
        return problems > 0 ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "longpo_levelgen: %s\n", e.what());
        return 1;
    }
}
