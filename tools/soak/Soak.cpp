// longpo_soak: plays the game headless with the autoplayer for a long stretch of game time in
// one process, one run after another, and prints what it holds as it goes. Built with the
// sanitizers (scripts/soak.sh), it shows that long play leaks nothing, errs nowhere and keeps
// its pools and memory flat.
//
//   longpo_soak MODE GAME_SECONDS [--seed N] [--sample SECONDS]
//
// MODE is "levels" (levels 1..75 in turn, over and over) or "endless" (endless games in turn).
// One JSON line per sample on stdout: game seconds, runs, objects in the engine, pooled
// objects, resident memory; a last line sums the runs up. Exit code 0 when no error line was
// logged.
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "core/Engine.h"
#include "core/Json.h"
#include "core/Log.h"
#include "foundation/PoolManager.h"
#include "game/AutoPlayRecord.h"
#include "game/AutoPlayer.h"
#include "scenes/FreshWorld.h"
#include "scenes/GameLaunch.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevels = 75;

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int PooledObjects() {
    lp::PoolManager* pool = lp::PoolManager::Ins();
    return pool ? static_cast<int>(pool->objectPool.size()) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: longpo_soak levels|endless GAME_SECONDS [--seed N] "
                     "[--sample SECONDS]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const double target = std::atof(argv[2]);
    uint64_t seed = 1;
    double sampleEvery = 60;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        if (std::string(argv[i]) == "--sample") sampleEvery = std::atof(argv[i + 1]);
    }
    if ((mode != "levels" && mode != "endless") || target <= 0) return 2;

    lp::Log::SetConsoleLevel(lp::LogLevel::Error);  // error lines still reach stderr
    int errors = 0;
    lp::Log::AddListener(
        [&](lp::LogLevel level, std::string_view) { errors += level == lp::LogLevel::Error; });

    lp::FreshWorld::Settings settings;
    settings.seed = seed;
    settings.screenWidth = 540;
    settings.screenHeight = 960;
    lp::FreshWorld world(std::move(settings));
    lp::Engine& engine = world.engine();

    double played = 0, nextSample = 0;
    int runs = 0, wins = 0, level = 0, maxObjects = 0, maxPooled = 0;
    long firstKiB = 0, maxKiB = 0;
    auto sample = [&] {
        const long kib = ResidentKiB();
        if (firstKiB == 0) firstKiB = kib;
        maxKiB = std::max(maxKiB, kib);
        maxObjects = std::max(maxObjects, engine.ObjectCount());
        maxPooled = std::max(maxPooled, PooledObjects());
        lp::Json line = {{"gameSeconds", static_cast<long>(played)},
                         {"runs", runs},
                         {"objects", engine.ObjectCount()},
                         {"pooled", PooledObjects()},
                         {"residentKiB", kib}};
        std::cout << line.dump() << std::endl;
    };
    while (played < target) {
        level = level % kLevels + 1;
        if (!lp::LaunchGame(mode == "levels" ? "level" : "endless", level)) return 1;
        engine.Tick(0);
        lp::AutoPlayRecord record;
        lp::AutoPlayer::Attach(&record);
        while (!record.finished && lp::AutoPlayer::Exists() && played < target + 1800) {
            engine.Tick(kFrame);
            played += kFrame;
            if (played >= nextSample) {
                sample();
                nextSample += sampleEvery;
            }
        }
        ++runs;
        wins += record.outcome == "win";
    }
    sample();
    lp::Json summary = {{"mode", mode},
                        {"gameSeconds", static_cast<long>(played)},
                        {"runs", runs},
                        {"wins", wins},
                        {"errors", errors},
                        {"maxObjects", maxObjects},
                        {"maxPooled", maxPooled},
                        {"firstResidentKiB", firstKiB},
                        {"maxResidentKiB", maxKiB}};
    std::cout << summary.dump() << std::endl;
    return errors == 0 ? 0 : 1;
}
