#pragma once
// The game scene's HUD: the canvas "GameCanvas" with GameUIManager and every widget it is
// given, the platform bridges, and the pop-up panel templates, the placeholder lobby and the
// host's automation commands it relies on.
//
// Widgets by path:
//   "GameCanvas/TopBar" (TopUIRect) with "StopBtn", "ScoreText", "LevelBadge/LevelText",
//   "HealthText", "ExHealthText", "ScoreBar" ("ScoreSlider", "ScoreStars/Holder_i/Star",
//   "DifficultLines/Line_i"), "GameProgress"; "GameCanvas/EveryDayText";
//   "GameCanvas/Skills/Back", "GameCanvas/Skills/Huo" (child 0 the cooldown mask, "Count"
//   the count); "GameCanvas/PopPanelParent"; "GameCanvas/ShowLogPanel" (with "Text"
//   and "SureBtn"), "GameCanvas/ShowLogPanel2"; "GameCanvas/ProgressImage" (the fade).
namespace lp {

/// Registers what the HUD loads by name. Safe to call more than once.
void RegisterGameHud();
/// Builds the bridges and the HUD into the scene being built.
void BuildGameHud();

}  // namespace lp
