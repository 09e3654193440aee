#pragma once
// The bridge to the native rating component of the iOS build. It limits how often the player
// is asked to rate the game; the limits start from their defaults at every start and may be
// replaced by the online parameters that the native component hands over (GetParamBack),
// which also fill GameData::OnLineParam for the advert-interval rules. On Android nothing
// calls GetParamBack, so every rule keeps its built-in default.
#include <string>

#include "core/Singleton.h"

namespace lp {

class QNGoodReputationSDK_IOS : public Singleton<QNGoodReputationSDK_IOS> {
public:
    /// Rating prompts allowed per day.
    int QNAdgameByOnDay = 2;
    /// Rating prompts allowed per app version.
    int QNAdgameByVersions = 5;

    void OnDestroy() override;

    /// Online parameters from the native component: name=value pairs joined by "&". Adds them
    /// to GameData::OnLineParam and applies the two rating limits when they are integers.
    void GetParamBack(const std::string& msg);
};

}  // namespace lp
