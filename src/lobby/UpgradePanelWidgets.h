#pragma once
// The widgets of the skill upgrade template: the names and paths that the template builder
// (scenes/UpgradeTemplate.cpp) creates. UpgradePanel is handed its widgets by the builder;
// automation and tests reach them by these paths, which a test checks.
namespace lp::UpgradePanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/UpgradePanel";
inline constexpr const char* kName = "UpgradePanel";

/// Child 0 of the root: the body that slides in.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Paths from the root.
inline constexpr const char* kClose = "Body/Board/CloseBtn";
/// One row per skill slot ("Skill_0", ...), holding "Level", "Bar/Fill" and the button
/// "UpSkill_<slot>" (the slot follows the "_"), whose caption "Text" is the cost.
inline constexpr const char* kSkills = "Body/Board/Skills";
inline constexpr const char* kRowPrefix = "Skill_";
inline constexpr const char* kButtonPrefix = "UpSkill_";
inline constexpr const char* kLevelName = "Level";
inline constexpr const char* kBarFill = "Bar/Fill";
inline constexpr const char* kCostName = "Text";

}  // namespace lp::UpgradePanelWidgets
