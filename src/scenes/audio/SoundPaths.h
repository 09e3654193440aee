#pragma once
// Resource paths of the game's synthesized sounds (lp::Resources::LoadAudio). Scenes and
// templates assign these clips to their audio sources.
#include <string>

namespace lp::SoundPaths {

// Interface
inline constexpr const char* kButton = "Audio/UI/Button";
inline constexpr const char* kWin = "Audio/UI/Win";
inline constexpr const char* kLose = "Audio/UI/Lose";
inline constexpr const char* kCoin = "Audio/UI/Coin";
inline constexpr const char* kStar = "Audio/UI/Star";

// Play
inline constexpr const char* kGameStart = "Audio/Game/Start";
inline constexpr const char* kShoot = "Audio/Game/Shoot";
inline constexpr const char* kSwap = "Audio/Game/Swap";
inline constexpr const char* kHit = "Audio/Game/Hit";
/// The removal burst; "Audio/Game/Pop_<n>" for n = 1..kPopSteps rises a semitone per step,
/// for chains and combos.
inline constexpr const char* kPop = "Audio/Game/Pop";
inline constexpr int kPopSteps = 10;
inline std::string Pop(int step) {
    return std::string(kPop) + "_" + std::to_string(step);
}
inline constexpr const char* kCombo = "Audio/Game/Combo";
inline constexpr const char* kChain = "Audio/Game/Chain";
inline constexpr const char* kMeteor = "Audio/Game/Meteor";
inline constexpr const char* kSkillBack = "Audio/Game/SkillBack";
inline constexpr const char* kHourglass = "Audio/Game/Hourglass";
inline constexpr const char* kWarning = "Audio/Game/Warning";
inline constexpr const char* kRibbon = "Audio/Game/Ribbon";
inline constexpr const char* kScore100 = "Audio/Game/Score100";

// The special balls' sounds are the special-ball table's (foundation/SpecialBalls.h).

// Music loops
inline constexpr const char* kLobbyMusic = "Audio/Music/Lobby";
inline constexpr const char* kGameMusic = "Audio/Music/Game";

}  // namespace lp::SoundPaths
