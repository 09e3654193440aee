#pragma once
// Automation commands of the game scene (see docs/automation.md):
//   game.state  the game state, movement status and timers, score, lives, counters, every
//               track's segments ball by ball, the cannon, the shots in flight and the pickups;
//               "panel" the panel in front ("pause", "revive", "failed", "succeed",
//               "everyday", "fail_model", "endless" or ""), "lastToast", and "video" while the
//               host's video overlay shows
//   game.aim    {"world":[x,y]}: the pointer goes there, presses and releases (a shot)
#include "core/Json.h"

namespace lp {

void RegisterGameAutomation();

/// The answer of game.state (also for tests).
Json GameStateJson();

}  // namespace lp
