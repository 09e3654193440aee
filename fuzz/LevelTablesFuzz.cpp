// Level tables: any text in place of one of the six tables, looked up for any level, through
// every lookup the game makes when it sets a level up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScratch.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"

namespace {
const char* const kTables[] = {"LevelBallCount",    "LevelBallMoveTime", "LevelBallRandom",
                               "LevelPropPosition", "LevelStarScore",    "LevelRidge"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static lp::fuzz::FuzzScratch scratch;
    // One world for the whole run, never destroyed: at exit the values that registered for the
    // world's end are already gone, and ending it then would touch them.
    static lp::Engine& engine = *new lp::Engine;
    (void)engine;
    static bool quiet = (lp::Log::SetConsoleLevel(lp::LogLevel::Error), true);
    (void)quiet;
    if (size < 2) return 0;
    const std::string table = kTables[data[0] % 6];
    const int level = data[1] % 80;  // a few beyond the last level too
    scratch.Put("GameData/" + table,
                std::string(reinterpret_cast<const char*>(data + 2), size - 2));
    lp::CommandMethod::ResetCaches();
    lp::GameData::Ins()->LevelDataIns.m_Level = level;
    const int count = lp::CommandMethod::LoadLevelBallsCount().value_or(0);
    lp::GameData::Ins()->LevelDataIns.m_BallNumber = count;
    lp::CommandMethod::LoadLevelBallsSpeed();
    lp::CommandMethod::LevelRandomBallColors();
    lp::CommandMethod::BallRandom();
    lp::CommandMethod::GetStarScore();
    lp::CommandMethod::GetFirstPassGold();
    lp::CommandMethod::GetShootPosByLevel();
    lp::CommandMethod::GetHourGlassPosByLevel(0);
    lp::CommandMethod::GetHourGlassPosByLevel(1);
    lp::CommandMethod::GetRidgeData("Level_" + std::to_string(level) + "_0");
    std::filesystem::remove(scratch.root() / ("GameData/" + table + ".json"));
    return 0;
}
