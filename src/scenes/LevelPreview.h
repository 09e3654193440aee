#pragma once
// The level viewer for designers: a level's background with its tracks, direction of travel,
// start and end holes, the cannon, the hourglasses and the bridges marked on top.
// `longpo --preview-level N --screenshot FILE.png` shows it (headless works).
namespace lp {

inline constexpr const char* kLevelPreviewScene = "Scenes/LevelPreview";

void RegisterLevelPreview();
/// Selects level `level` and loads the viewer at the end of the frame; false if out of range.
bool PreviewLevel(int level);

}  // namespace lp
