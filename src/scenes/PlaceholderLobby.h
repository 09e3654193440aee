#pragma once
// A stand-in for "Scenes/LobbyScene" until the lobby exists: a clearly marked screen that
// shows how the last game ended and the player's purse, and starts the next game (continue
// the levels, the daily challenge, the endless mode), so the whole loop can be played.
namespace lp {

inline constexpr const char* kLobbySceneName = "Scenes/LobbyScene";

/// Registers the stand-in unless a lobby scene is registered already.
void RegisterPlaceholderLobby();

/// The level "继续闯关" starts: the level the last game asked to reopen, else the last level
/// played, else the furthest open level.
int PlaceholderLobbyNextLevel();

}  // namespace lp
