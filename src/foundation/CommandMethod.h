#pragma once
// Static helpers of the game: level-table lookups for the current level
// (GameData::Ins()->LevelDataIns.m_Level), random helpers, the screen class, the integer-list
// encoding of the save data and the panel slide animations.
//
// Table lookups return nothing (and log) when a table, the level's key or the entry is missing
// or malformed: the level then cannot be set up, and the caller decides what to do.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/Math.h"
#include "foundation/GameEnums.h"

namespace lp {

class GameObject;
class Transform;

class CommandMethod {
public:
    /// Loads and parses one text resource; nothing (and an error line) when it is missing or
    /// not JSON.
    static std::optional<Json> LoadJson(const std::string& path);

    /// Ball count of the current level.
    static std::optional<int> LoadLevelBallsCount();
    /// [slow speed, normal speed] of the current level: 2.2 / move time.
    static std::optional<std::array<float, 2>> LoadLevelBallsSpeed();
    static std::array<float, 2> LoadLevelBallsSpeedByEveryDay();
    /// From the row of GameData's DifficultyEndLess (difficulty 5 uses the row of 4).
    static std::array<float, 2> LoadLevelBallsSpeedByEndLess();

    /// Colour sequences, exactly LevelDataIns.m_BallNumber long (empty when the table fails).
    static std::vector<BallColor> LevelRandomBallColors();
    static std::vector<BallColor> LevelRandomBallColorsByEveryDay();
    static std::vector<BallColor> LevelRandomBallColorsByEndLess();
    /// One colour drawn by the current level's colour weights (blue when the table fails).
    static BallColor BallRandom();
    /// Index drawn in proportion to the weights; 0 for an empty array.
    static int Rand(const std::vector<int>& rate);
    /// Length of the next run of one colour.
    static int GetNextBallCount(int minBallNumber, int maxBallNumber, int OneBallRob);

    /// Scores for one, two and three stars of the current level.
    static std::optional<std::array<int, 3>> GetStarScore();
    /// Base gold of the current level.
    static std::optional<int> GetFirstPassGold();
    /// [template name, x, y, z, rotation] of a ridge key "Level_<level>_<index>".
    static std::optional<std::array<std::string, 5>> GetRidgeData(const std::string& ridgeName);
    /// The ridges of the current level: as many as LevelData says the level has, each read
    /// from its key "Level_<level>_<index>" (a damaged row is logged and left out). A level
    /// without ridges looks nothing up.
    static std::vector<std::array<std::string, 5>> GetLevelRidges();
    /// Cannon position [x, y, z] (x and y in hundredths of a unit).
    static std::optional<std::array<int, 3>> GetShootPosByLevel();
    /// Hourglass position [x, y, z] on track `orbital` (0 or 1), x and y in hundredths.
    static std::optional<std::array<int, 3>> GetHourGlassPosByLevel(int orbital);

    /// Endless difficulty 0..5 reached by a score.
    static int GetDifficultyByScore(int totalScore);
    /// Screen class: 0 standard, 1 tall (h/w >= 1.8), 2 tablet-like (1.3 <= h/w < 1.4).
    /// Computed once from lp::Screen.
    static int GetIphoneDevice();
    /// Whether a scene position lies outside the visible play area of the screen class.
    static bool OutsideScreen(Vec3 position);

    /// JSON array text of integers, no spaces: [1,0,3].
    static std::string IntListToJson(const std::vector<int>& values);
    /// Integers of a stored list. Strict JSON first; damaged text keeps the integers that can
    /// still be read in order. Nothing when not even one can.
    static std::optional<std::vector<int>> JsonToIntList(const std::string& text);

    /// Puts `trans` at local (-startPosX, 0, 0) and slides its world x to endPosX (0.2 s).
    static void OpenPanelAni(Transform* trans, int startPosX, int endPosX);
    /// Slides `trans` to world x 1000 (0.2 s), then returns `go` to the pool.
    static void ClosePanelAni(Transform* trans, GameObject* go);
    /// Scales `trans` to 0 (0.2 s), then returns its object to the pool.
    static void ClosePanelScaleAni(Transform* trans);

    /// Forgets the loaded tables and the screen class (tests).
    static void ResetCaches();
};

}  // namespace lp
