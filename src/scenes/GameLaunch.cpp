/*
 * Turns a mode name into the shared selection in GameData and, for a launch, loads the game scene
 * on it. Each mode is checked before anything is written, so a refused request leaves mode, level
 * and props as they were.
 */
#include "scenes/GameLaunch.h"

#include <array>

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/SceneManager.h"
#include "foundation/GameData.h"
#include "scenes/GameScene.h"

namespace lp {

namespace {
/// The levels the endless mode is played on.
constexpr std::array<int, 5> kEndLessLevels{10, 22, 44, 60, 66};
}  // namespace

bool LaunchGame(const std::string& mode, int level) {
    if (!SelectGame(mode, level)) return false;
    // Makes the scene's name known before the load, whether or not the full content was
    // registered.
    RegisterGameScene();
    Engine::Ins().scenes().LoadSceneNow(kGameSceneName);
    return true;
}

bool SelectGame(const std::string& mode, int level) {
    GameData& data = *GameData::Ins();
    LevelData& selection = data.LevelDataIns;
    if (mode == "level") {
        if (level < 1 || level > GameData::LevelCount) {
            Log::Error("关卡超出范围: " + std::to_string(level));
            return false;
        }
        data.gameModel = GameModel::CheckPoint;
        selection.m_Level = level;
    } else if (mode == "everyday") {
        if (data.ChallengesNumber() == -1) {
            Log::Error("今日挑战已完成，明天再来");
            return false;
        }
        data.gameModel = GameModel::EveryDay;
        selection.m_Level = Random::Range(1, 75);  // level 75 is never the daily level
    } else if (mode == "endless") {
        data.gameModel = GameModel::EndLess;
        // The upper bound is exclusive: Range(0, 5) gives an index from 0 to 4, which stays inside
        // the table.
        selection.m_Level =
            kEndLessLevels[Random::Range(0, static_cast<int>(kEndLessLevels.size()))];
    } else {
        Log::Error("未知模式: " + mode);
        return false;
    }
    // Started straight away: no pre-game prop was chosen.
    selection.Prop1 = selection.Prop2 = selection.Prop3 = false;
    return true;
}

}  // namespace lp
