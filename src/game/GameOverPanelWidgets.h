#pragma once
// The widgets of the level result panel template (success page, failure page, revive offer):
// the child indices and names that the template builder (scenes/PanelTemplates.cpp) creates and
// LevelResultPanel reaches. Declared once here; the builder creates the children in this order,
// and a test checks every index names the widget it should.
namespace lp::GameOverPanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/GameOverPanel";
inline constexpr const char* kName = "GameOverPanel";

/// Children of the panel root (the dim backdrop).
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";

/// Children of the body: the success page and the failure side.
inline constexpr int kSucceed = 0;
inline constexpr int kFailed = 1;
inline constexpr const char* kSucceedName = "Succeed";
inline constexpr const char* kFailedName = "Failed";

/// Children of the success page (captions and the coin icon follow).
namespace Succeed {
inline constexpr int kDecor = 0;
/// "再玩一次" and "下一关": both take the player back to the lobby.
inline constexpr int kRive = 1;
inline constexpr int kNext = 2;
/// The three figures, in the order SetScore fills them.
inline constexpr int kScoreText = 3;
inline constexpr int kBestScoreText = 4;
inline constexpr int kGoldText = 5;
inline constexpr int kStars = 6;
inline constexpr int kWatchAds = 7;
inline constexpr int kRecordBest = 8;
}  // namespace Succeed

/// Children of the stars group: three empty slots, then the three stars.
inline constexpr int kFirstStar = 3;
/// Children of the watch-video button: the caption, then the icon.
inline constexpr int kWatchCaption = 0;
inline constexpr const char* kWatchIconName = "Icon";

/// Children of the failure side.
namespace Failed {
inline constexpr int kFrame = 0;
inline constexpr int kFailPage = 1;
inline constexpr int kRevivePage = 2;
inline constexpr const char* kFailPageName = "FailPage";
inline constexpr const char* kRevivePageName = "RevivePage";
}  // namespace Failed

/// Children of the failure page (title, captions and tip follow).
namespace FailPage {
inline constexpr int kScoreText = 0;
inline constexpr int kBestScoreText = 1;
/// "返回大厅" and "再试一次": both take the player back to the lobby.
inline constexpr int kQuit = 2;
inline constexpr int kRive = 3;
}  // namespace FailPage

/// Children of the revive page (title, heart, message and wallet follow). A button's name is
/// what the revive asks for.
namespace RevivePage {
inline constexpr int kDiamond = 0;
inline constexpr int kAdvert = 1;
inline constexpr int kClose = 2;
inline constexpr int kButtonCount = 3;
inline constexpr const char* kDiamondName = "diamond";
inline constexpr const char* kAdvertName = "advert";
inline constexpr const char* kCloseName = "close";
}  // namespace RevivePage

}  // namespace lp::GameOverPanelWidgets
