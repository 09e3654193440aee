#pragma once
// The widgets of the pause panel template: the child indices and names that the template
// builder (scenes/PanelTemplates.cpp) creates and GameUIManager reaches. Declared once here;
// the builder creates the children in this order, and a test checks every index names the
// widget it should.
namespace lp::PausePanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/PausePanel";
inline constexpr const char* kName = "PausePanel";

/// Children of the panel root (the dim backdrop).
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Children of the body.
inline constexpr int kTitle = 0;
inline constexpr int kMusicRow = 1;
inline constexpr int kSoundRow = 2;
inline constexpr int kRestart = 3;
inline constexpr int kContinue = 4;
inline constexpr int kTip = 5;
/// The emblem: a press plays the click sound.
inline constexpr int kBadge = 6;
inline constexpr int kVibrationRow = 7;
/// The desktop's keys (not on a phone).
inline constexpr int kKeys = 8;

/// Children of a switch row: the toggle, then its icon and caption.
inline constexpr int kRowToggle = 0;
/// Children of a row's toggle: the "off" look, then the "on" look.
inline constexpr int kToggleOffMark = 0;
inline constexpr int kToggleOnMark = 1;

}  // namespace lp::PausePanelWidgets
