#pragma once
// The widgets of the settings template: the child indices, names and paths that the template
// builder (scenes/SettingTemplate.cpp) creates and SettingPanel reaches. A test checks them.
namespace lp::SettingPanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/SettingPanel";
inline constexpr const char* kName = "SettingPanel";

/// Child 0 of the root: the body that slides down.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Paths from the root.
inline constexpr const char* kClose = "Body/Board/CloseObj";
/// The switch rows, each with its toggle "Switch".
inline constexpr const char* kMusicSwitch = "Body/Board/Switches/Music/Switch";
inline constexpr const char* kSoundSwitch = "Body/Board/Switches/Sound/Switch";
inline constexpr const char* kVibrationSwitch = "Body/Board/Switches/Vibration/Switch";
/// Colour-blind play: shape marks on the balls (stored 1 on, 0 off; off at first).
inline constexpr const char* kColourMarksSwitch = "Body/Board/Switches/ColourMarks/Switch";
/// The links; the panel tells them apart by these names.
inline constexpr const char* kSuggestName = "Suggest";
inline constexpr const char* kServerName = "Server";
inline constexpr const char* kPrivacyName = "Privacy";
inline constexpr const char* kSuggest = "Body/Board/Suggest";
inline constexpr const char* kServer = "Body/Board/Server";
inline constexpr const char* kPrivacy = "Body/Board/Privacy";

/// Children of a switch: the grey "off" switch shown while off, the green one while on.
inline constexpr int kOffMark = 0;
inline constexpr int kOnMark = 1;
inline constexpr const char* kOffMarkName = "OffMark";
inline constexpr const char* kOnMarkName = "OnMark";

}  // namespace lp::SettingPanelWidgets
