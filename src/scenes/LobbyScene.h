#pragma once
// "Scenes/LobbyScene": the lobby the game opens on and returns to after every game. The top
// bar (stamina with its countdown, gold, diamonds, settings), the map carousel of five pages
// with their level stops, stars and locks, the start button, the three mode buttons, the
// daily and endless start panel, the bottom bar of five tabs with the arrow marker, the pop-up
// layer, the toast, the music, the coin sound and the fade. LobbyUIManager drives it.
namespace lp {

inline constexpr const char* kLobbySceneName = "Scenes/LobbyScene";

/// Registers the scene, its templates and the lobby's automation commands. Safe to call more
/// than once.
void RegisterLobbyScene();

}  // namespace lp
