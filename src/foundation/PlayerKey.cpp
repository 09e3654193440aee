/*
 * Maps each stored-key enum member to its text by using the enum value as an array index.
 */
#include "foundation/PlayerKey.h"

#include <array>

namespace lp {

std::string KeyName(PlayerKey key) {
    // Must follow the enum's numbering exactly: a swapped or inserted entry would point keys at
    // each other's saved data.
    static constexpr std::array<const char*, 21> kNames = {
        "FirstInstallationQNOrboGame",
        "InheritCocosDataCompletion",
        "LoginTimeByDay",
        "KTPlayValue",
        "KTPlayValueTimer",
        "KTPlayMaxValue",
        "WatchAdsTime",
        "SkillLevelArr",
        "PlayerPropCountArr",
        "PlayerPassLevelArr",
        "TotalScoreByLevel",
        "SigninLastCheckTime",
        "SigninAlreadyDaysList",
        "WatchAdsGetDisTime",
        "WatchAdsGetGoldTime",
        "WatchAdsRotaryTime",
        "LuckyDrawLastCheckTime",
        "PushSwitchIsOn",
        "RateWithUrlTime",
        "GamePlaqueTime",
        "LobbyPlaqueTime",
    };
    auto i = static_cast<size_t>(key);
    // A negative value casts to a huge size_t, so it too yields the empty string.
    return i < kNames.size() ? kNames[i] : "";
}

}  // namespace lp
