#pragma once
// Names of the stored keys of the player's save data: the stored key is the member's name.
#include <string>

namespace lp {

enum class PlayerKey {
    FirstInstallationQNOrboGame = 0,
    InheritCocosDataCompletion = 1,
    LoginTimeByDay = 2,
    KTPlayValue = 3,
    KTPlayValueTimer = 4,
    KTPlayMaxValue = 5,
    WatchAdsTime = 6,
    SkillLevelArr = 7,
    PlayerPropCountArr = 8,
    PlayerPassLevelArr = 9,
    TotalScoreByLevel = 10,  ///< prefix only: "TotalScoreByLevel" + level number
    SigninLastCheckTime = 11,
    SigninAlreadyDaysList = 12,
    WatchAdsGetDisTime = 13,
    WatchAdsGetGoldTime = 14,
    WatchAdsRotaryTime = 15,
    LuckyDrawLastCheckTime = 16,
    PushSwitchIsOn = 17,  ///< defined, never stored
    RateWithUrlTime = 18,
    GamePlaqueTime = 19,
    LobbyPlaqueTime = 20,
};

/// Colour-blind marks on the balls: 1 shown, 0 or absent not (a desktop setting of our own).
inline constexpr const char* kColourMarksKey = "ColourMarks";

/// The stored key of a member: its name, e.g. "KTPlayValue".
std::string KeyName(PlayerKey key);

}  // namespace lp
