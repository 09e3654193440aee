#pragma once
// Where a run stands: the score, stars and game state of the running game and a hash of its whole
// state (every ball, the cannon, shots, timers). Two runs that played the same game end with the
// same outcome, hash included: the replay check and bug reports compare these.
#include <cstdint>
#include <string>

#include "core/Json.h"

namespace lp {

struct GameOutcome {
    bool inGame = false;  ///< false outside the game scene; the other fields are then empty
    int score = 0;
    int stars = 0;
    std::string state;       ///< "Playing", "Succeed", "Failed", ...
    uint64_t stateHash = 0;  ///< FNV-1a of the game state answer's text

    static GameOutcome Current();
    Json ToJson() const;
};

}  // namespace lp
