#pragma once
// The widgets of the end panel of the daily and endless modes: the paths from the panel root
// that the template builder (scenes/PanelTemplates.cpp) creates and GameUIManager reaches.
// Declared once here; a test checks every path names the widget it should.
namespace lp::GameEndPanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/GameEndPanel";
inline constexpr const char* kName = "GameEndPanel";

/// Child 0 of the root: the body that slides in.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Parent";

inline constexpr const char* kSucceed = "Parent/Succeed";
inline constexpr const char* kFailed = "Parent/Failed";
inline constexpr const char* kEveryDayUI = "Parent/Succeed/EveryDayUI";
inline constexpr const char* kEveryDayContext = "Parent/Succeed/EveryDayUI/ContextText";
inline constexpr const char* kEveryDayAward = "Parent/Succeed/EveryDayUI/AwardText";
inline constexpr const char* kEndLessUI = "Parent/Succeed/EndLessUI";
inline constexpr const char* kEndLessRecord = "Parent/Succeed/EndLessUI/RecordBest";
inline constexpr const char* kEndLessScore = "Parent/Succeed/EndLessUI/ScoreText";
inline constexpr const char* kEndLessBest = "Parent/Succeed/EndLessUI/BestScoreText";
/// Five award pictures; award i goes with tier i + 1.
inline constexpr const char* kEndLessAwards = "Parent/Succeed/EndLessUI/Award";
inline constexpr const char* kSucceedBack = "Parent/Succeed/BackBtn";
inline constexpr const char* kSucceedWatchAds = "Parent/Succeed/WatchAds";
inline constexpr const char* kFailedEveryDay = "Parent/Failed/ContextTextEvery";
inline constexpr const char* kFailedEndLess = "Parent/Failed/ContextTextEnd";
inline constexpr const char* kFailedBack = "Parent/Failed/BackBtn";

}  // namespace lp::GameEndPanelWidgets
