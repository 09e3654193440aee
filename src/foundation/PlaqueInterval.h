#pragma once
// The frequency rule of interstitial adverts, shared by the game (pause, "GamePlaqueTime",
// 15 s) and the lobby ("LobbyPlaqueTime", 60 s): the stored key and the online parameter have
// the same name. A request passes when no earlier one is stored or when the interval has gone
// by since it; a passing request stores the current time as the new last one.
#include <string>

#include "foundation/PlayerKey.h"

namespace lp {

class PlaqueInterval {
public:
    static constexpr int kGameDefault = 15;   ///< seconds between in-game interstitials
    static constexpr int kLobbyDefault = 60;  ///< seconds between lobby interstitials

    /// The online parameter `name` (GameData::OnLineParam) as whole seconds; `fallback` when
    /// absent, and (logged) when it is not an integer.
    static int Seconds(const std::string& name, int fallback);
    /// Applies the rule for the stored key `key` (and the parameter of the same name): true,
    /// with the time stored, when the advert may be requested now. A stored time that is not a
    /// number counts as none.
    static bool Pass(PlayerKey key, int fallbackSeconds);
};

}  // namespace lp
