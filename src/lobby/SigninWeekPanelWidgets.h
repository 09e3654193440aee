#pragma once
// The widgets of the weekly sign-in template: the child indices, names and paths that the
// template builder (scenes/SignInTemplate.cpp) creates and SigninWeekPanel reaches. Declared
// once here; a test checks every index and path names the widget it should.
namespace lp::SigninWeekPanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/SigninWeekPanel";
inline constexpr const char* kName = "SigninWeekPanel";

/// Child 0 of the root: the body that slides in.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Paths from the root.
inline constexpr const char* kClose = "Body/Board/CloseBtn";
/// The day buttons "Day_0" (Monday) .. "Day_6" (Sunday): the day index follows the "_".
inline constexpr const char* kDays = "Body/Board/Days";
inline constexpr const char* kDayPrefix = "Day_";
/// The reward pop-up: one reward picture per day ("Reward_0", ...), and its close button.
inline constexpr const char* kReward = "Body/SigninSuccess";
inline constexpr const char* kRewardGroup = "Body/SigninSuccess/Content/SigninGroup";
inline constexpr const char* kRewardPrefix = "Reward_";
inline constexpr const char* kRewardClose = "Body/SigninSuccess/CloseBtn";

/// Children of the buttons of days 0..5 (Sunday's card has its own look, and its check mark
/// is found by name).
namespace Day {
inline constexpr int kState = 0;  ///< "未签到", "点击签到", "可补签", "已签到"
inline constexpr int kVideoIcon = 1;
inline constexpr int kShareIcon = 2;
inline constexpr int kCheck = 3;  ///< shown over a signed day
inline constexpr const char* kStateName = "State";
inline constexpr const char* kVideoIconName = "Video";
inline constexpr const char* kShareIconName = "Share";
inline constexpr const char* kCheckName = "Check";
}  // namespace Day

}  // namespace lp::SigninWeekPanelWidgets
