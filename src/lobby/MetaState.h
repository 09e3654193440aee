#pragma once
// What the automation's lobby.state reports of the meta-game: the skill levels, the lucky
// wheel (today's free draw, a draw running, the highlight, the video cooldown), the sign-in
// week (today, the days signed and each day's state) and the shop's free-offer cooldowns.
// Read from the store and from the panels that are open; nothing here changes anything.
#include "core/Json.h"

namespace lp {

class MetaState {
public:
    /// Adds "skillLevels", "wheel", "signIn" and "shop" to a lobby.state answer.
    static void AddTo(Json& out);
};

}  // namespace lp
