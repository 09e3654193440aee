#pragma once
// The lobby's automation command `lobby.state` (docs/automation.md): map page and unlocked
// page, stamina and its countdown, the purse, the open panel, the selected level and the
// chosen props. Every lobby button is reached by path with the driver's `click`.
#include "core/Json.h"

namespace lp {

/// The answer of `lobby.state`; throws std::runtime_error outside the lobby scene.
Json LobbyStateJson();
void RegisterLobbyAutomation();

}  // namespace lp
