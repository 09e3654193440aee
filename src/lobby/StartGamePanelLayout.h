#pragma once
// The tree of "Prefabs/PopPrefabs/StartGamePanel" and "Prefabs/PopPrefabs/PropShuoMing",
// shared by the templates (scenes/LobbyTemplates.cpp), the panels that drive them, the
// automation and the tests. Paths are from the panel's root.
//
// StartGamePanel: root (dim backdrop, StartingLevelPanel) / child 0 "Body" (slides in):
//   "Title" (its "Text" the map's name), "CloseBtn", "Header" (the map's stars and passed
//   levels), "List" (the scrolling viewport) / "Levels" (LevelTransParent): fifteen buttons
//   "Level_1".."Level_15", each 0 caption, 1 "Stars" (0..2 empty slots, 3..5 stars), 2 "Lock",
//   3 "Badge" (the number); "DrawerMask" / "SelectPropPanel" (the prop drawer): "Prop_0"..
//   "Prop_2" (each child 0 its check mark, then "Icon", "Count", "Buy"), "StartBtn",
//   "StartAdsBtn" (its "Icon" the free-start picture), "ClosePropBtn", "HelpBtn".
// PropShuoMing: root (dim backdrop) / child 0 "Bg": "Title", "Close", one row per prop.
namespace lp::StartGamePanelLayout {

inline constexpr const char* kBody = "Body";
inline constexpr const char* kTitleText = "Body/Title/Text";
inline constexpr const char* kClose = "Body/CloseBtn";
inline constexpr const char* kHeaderStars = "Body/Header/StarText";
inline constexpr const char* kHeaderPassed = "Body/Header/PassedText";
inline constexpr const char* kList = "Body/List";
inline constexpr const char* kLevels = "Body/List/Levels";
inline constexpr const char* kDrawer = "Body/DrawerMask/SelectPropPanel";
inline constexpr const char* kStartBtn = "Body/DrawerMask/SelectPropPanel/StartBtn";
inline constexpr const char* kStartAdsBtn = "Body/DrawerMask/SelectPropPanel/StartAdsBtn";
inline constexpr const char* kClosePropBtn = "Body/DrawerMask/SelectPropPanel/ClosePropBtn";
inline constexpr const char* kHelpBtn = "Body/DrawerMask/SelectPropPanel/HelpBtn";
/// Prop widget i of the drawer: kDrawer + "/Prop_" + i.
inline constexpr const char* kPropPrefix = "Body/DrawerMask/SelectPropPanel/Prop_";
/// Level button n (1..15) of the list: kLevels + "/Level_" + n.
inline constexpr const char* kLevelPrefix = "Body/List/Levels/Level_";

inline constexpr int kLevelCaption = 0;
inline constexpr int kLevelStars = 1;
inline constexpr int kLevelLock = 2;

inline constexpr const char* kSheetBody = "Bg";
inline constexpr const char* kSheetClose = "Bg/Close";

}  // namespace lp::StartGamePanelLayout
