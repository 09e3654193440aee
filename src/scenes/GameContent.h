#pragma once
// Registers everything the game is made of: art and sounds, templates and scenes. The app and
// the scene tests call it once before loading a scene; calling it again is harmless.
namespace lp {

void RegisterGameContent();

}  // namespace lp
