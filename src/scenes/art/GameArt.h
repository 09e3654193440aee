#pragma once
// The one entry point of the game's generated art and sound: registers every sprite,
// material, texture and audio clip generator with lp::Resources under its path (ArtPaths.h,
// SoundPaths.h; listed in docs/art.md). Assets are made on their first load and then shared.
// Call once at start-up (the app and the scene tests do); calling again is harmless.

namespace lp {

void RegisterGameArt();

}  // namespace lp
