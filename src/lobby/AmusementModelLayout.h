#pragma once
// Paths inside the lobby's daily and endless start panel (AmusementModelPanel), shared by the
// scene that builds it and the panel that finds its widgets. Child 0 of the panel is "Bg",
// the part that scales in and out.
namespace lp::AmusementModelLayout {

inline constexpr const char* kBg = "Bg";
inline constexpr const char* kHelp = "Bg/WenHaoButton";
inline constexpr const char* kEveryDayPage = "Bg/EveryDayUIBg";
inline constexpr const char* kEndLessPage = "Bg/EndLessUIBg";
inline constexpr const char* kEveryDayStart = "Bg/EveryDayUIBg/StartBtn";
inline constexpr const char* kEveryDayVideoStart = "Bg/EveryDayUIBg/StartAdsBtn";
inline constexpr const char* kEveryDayFinish = "Bg/EveryDayUIBg/FinishUI";
inline constexpr const char* kEveryDayGoal = "Bg/EveryDayUIBg/ContextText";
inline constexpr const char* kEveryDayFinishToggle = "Bg/EveryDayUIBg/FinishToggle";
inline constexpr const char* kEndLessStart = "Bg/EndLessUIBg/StartBtn";
inline constexpr const char* kEndLessVideoStart = "Bg/EndLessUIBg/LessStartAdsBtn";
inline constexpr const char* kEndLessAttempts = "Bg/EndLessUIBg/ContextText";
inline constexpr const char* kEndLessBest = "Bg/EndLessUIBg/BestScoreText";

}  // namespace lp::AmusementModelLayout
