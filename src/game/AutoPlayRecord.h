#pragma once
// What an autoplayed run came to: the outcome and the figures of the JSON report that
// `longpo --autoplay --report FILE` writes. The autoplayer keeps it up to date while it plays;
// whoever started the run owns it.
#include <string>

#include "core/Json.h"

namespace lp {

class AutoPlayRecord {
public:
    /// The run has ended (a result panel showed, or the time cap was reached).
    bool finished = false;
    /// "win" or "loss"; empty while the run goes on.
    std::string outcome;
    /// The run was called off at the time cap rather than ended by the game.
    bool capped = false;
    std::string mode;  ///< "level", "everyday" or "endless"
    int level = 0;
    int score = 0;
    int stars = 0;
    int lives = 0;
    int shots = 0;
    int swaps = 0;
    int dumps = 0;  ///< shots thrown off the field on purpose
    int skills = 0;
    int removed = 0;
    int lost = 0;                 ///< balls that reached the end hole
    bool declinedRevive = false;  ///< the revive offer came and was turned down
    int maxChain = 0;
    int maxCombo = 0;
    double gameSeconds = 0;

    Json ToJson() const;
};

}  // namespace lp
