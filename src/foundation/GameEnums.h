#pragma once
// Enumerations shared by every subsystem of the game. The integer values are part of the
// save data and of resource paths ("Materials/Balls/BallMaterial_" + 3 is red): keep them.

namespace lp {

/// Mode of the game being set up or played.
enum class GameModel { CheckPoint = 0, EveryDay = 1, EndLess = 2 };

/// State of one game; only GameManager changes it.
enum class GameState {
    Default = 0,
    Stop = 1,
    Playing = 2,
    Revive = 3,
    Fallback = 4,
    Failed = 5,
    Succeed = 6
};

/// How the chains move this frame, derived from the movement timers.
enum class MoveStatus { Forward = 0, Back = 1, Pause = 2, Slow = 3, Skill_Huo = 4, Skill_Back = 5 };

/// Ball colours; `normal` is colourless (colour-wild and bomb-type balls).
enum class BallColor {
    normal = -1,
    blue = 0,
    green = 1,
    purple = 2,
    red = 3,
    gray = 4,
    yellow = 5
};

/// Number of real colours (blue .. yellow).
constexpr int kBallColorCount = 6;

/// Special ball kinds.
enum class BallType {
    normal = 0,
    colours = 1,  ///< colour-wild
    bomb = 2,
    eliminate = 10,
    suspend = 11,  ///< pause
    retreat = 12,
    retard = 13,  ///< slow-down
    bubble = 14
};

}  // namespace lp
