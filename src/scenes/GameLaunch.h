#pragma once
// Starts a game straight away, as the start panels would after the player chose it: the app's
// --level N and --mode flags use it.
#include <string>

namespace lp {

/// `mode` is "level" (numbered level `level`, 1..75), "everyday" or "endless" (these pick
/// their level as their start panels do; `level` is ignored). Sets GameData and LevelData and
/// loads the game scene; false (and an error line) for an unknown mode or a level out of range.
bool LaunchGame(const std::string& mode, int level);
/// The selection part of LaunchGame alone: sets GameData and LevelData for `mode` and
/// `level` without loading a scene (a screen then loads the game scene itself).
bool SelectGame(const std::string& mode, int level);

}  // namespace lp
