#pragma once
// The widgets of the lucky wheel template: the names and paths that the template builder
// (scenes/WheelTemplate.cpp) creates. RotaryTablePanel is handed its widgets by the builder;
// automation and tests reach them by these paths, which a test checks.
namespace lp::TurnTablePanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/TurnTablePanel";
inline constexpr const char* kName = "TurnTablePanel";

/// Child 0 of the root: the body that slides in.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Paths from the root.
inline constexpr const char* kClose = "Body/Board/CloseBtn";
/// The sectors, one image per sector in sector order ("Sector_0", ...), each with its prize.
inline constexpr const char* kSectors = "Body/Board/Wheel/Sectors";
inline constexpr const char* kSectorPrefix = "Sector_";
/// The free (or video) draw: its caption, the label under it and the video icon.
inline constexpr const char* kDrawByAds = "Body/Board/DrawByAdsBtn";
inline constexpr const char* kFreeLuckText = "Body/Board/DrawByAdsBtn/FreeLuckText";
inline constexpr const char* kTimeText = "Body/Board/DrawByAdsBtn/TimeText";
inline constexpr const char* kVideoIcon = "Body/Board/DrawByAdsBtn/VideoIcon";
/// The draw for gold.
inline constexpr const char* kDrawByGold = "Body/Board/DrawByDisBtn";
/// The award pop-up: one prize picture per sector ("Award_0", ...), and its close button.
inline constexpr const char* kAward = "Body/AwardPanel";
inline constexpr const char* kAwardGroup = "Body/AwardPanel/Content/AwardGroup";
inline constexpr const char* kAwardPrefix = "Award_";
inline constexpr const char* kAwardClose = "Body/AwardPanel/CloseBtn";

}  // namespace lp::TurnTablePanelWidgets
