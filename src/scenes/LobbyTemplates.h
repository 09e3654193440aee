#pragma once
// The lobby's own pop-up templates, registered by path: the level start panel
// ("Prefabs/PopPrefabs/StartGamePanel") and the prop help sheet
// ("Prefabs/PopPrefabs/PropShuoMing"). Their trees are in lobby/StartGamePanelLayout.h.
namespace lp {

/// Safe to call more than once.
void RegisterLobbyTemplates();

}  // namespace lp
