#pragma once
// A small engine demo: a sprite moved by a tween, a button that changes a Chinese text and a
// routine that counts. Shown until the game's own scenes are there, and used by the
// screenshot test of the engine layer.
namespace lp {

/// Registers "Scenes/Demo".
void RegisterDemoScene();

}  // namespace lp
