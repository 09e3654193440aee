#pragma once
// The rules that limit how often the player is asked to rate the game, and the decision whether
// a rating happened. It stands between the game and the native rating component of the iOS
// build; on Android nothing native calls back, so only the moment the rating page was opened is
// recorded (RateWithUrl), but the counters are kept the same way everywhere.
//
// Stored: "IsVersionCommentKey" (1 once this version was rated or got feedback),
// "VersionPopupCount", "TodayPopupCount", "TodayPopupTime" (day stamp of the last counted
// prompt), "CFBundleVersion_" + version tag (the counters were reset for that tag) and
// RateWithUrlTime (when the rating page was opened).
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace lp {

class QNGoodReputationSDK_IOS : public Singleton<QNGoodReputationSDK_IOS> {
public:
    /// Settings of the native rating component (Settings/settings).
    static constexpr const char* kKeySetting = "QNRateAppKey";
    static constexpr const char* kAppIdSetting = "QNRateAppId";

    /// App key of the native rating component and the store identifier of the app.
    std::string QNKey;
    std::string AppID;
    /// Prompts allowed per day and per app version (online parameters may change them).
    int QNAdgameByOnDay = 2;
    int QNAdgameByVersions = 5;

    /// What the lobby does when the player comes back from the store page or sent feedback:
    /// clear its bottom-bar selection, show its main panel. Set by the scene that has a lobby.
    std::function<void()> clearLobbySelection;
    std::function<void()> showLobbyMainPanel;

    void Awake() override;
    void OnDestroy() override;

    /// Records when the store rating page was opened; the message is not used.
    void RateWithUrl(const std::string& rateSuccessMessage);
    /// The player came back from the store page: more than 5 seconds away counts as rated.
    void RateBlock();
    /// Whether a rating prompt may be shown now; counts it when it may.
    bool GetGoodReputation();
    /// Resets the counters once per version tag.
    void VersionUpdating();
    /// Online parameters from the native component: name=value pairs joined by "&". Adds them
    /// to GameData::OnLineParam (the advert-interval rules read them) and applies the two
    /// rating limits when they are integers.
    void GetParamBack(const std::string& msg);
    void RateTipOkBlock();
    void RateTipCancelBlock();
    bool IsCanRate() const { return false; }
    std::string GetParamOf(const std::string&) const { return ""; }
    void RateWithTip(const std::string&, const std::string&, const std::string&, const std::string&,
                     const std::string&) {}

    /// Application version, "_", build version: "1.2_0".
    static std::string VersionTag();

    // Stored properties.
    static int IsVersionComment();
    static void SetIsVersionComment(int value);
    static int VersionPopupCount();
    static void SetVersionPopupCount(int value);
    static int TodayPopupCount();
    static void SetTodayPopupCount(int value);
    static std::string TodayPopupTime();
    static void SetTodayPopupTime(const std::string& value);
};

}  // namespace lp
