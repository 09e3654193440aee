#pragma once
// The bridge to the mini-game platform: sharing to a chat with a random text and picture
// (successful when the player stays away more than 3 seconds) and the platform's rewarded
// video. Inert in the Android build except for these two.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/WorldLocal.h"

namespace lp {

class MiniGameVideoAd;

class WXSDK : public Singleton<WXSDK> {
public:
    /// Rewarded-video placements.
    enum class WitchVideo {
        Video_buqian = 1,       ///< make-up sign-in
        Video_zuanpan = 2,      ///< lucky wheel
        Video_wujin = 3,        ///< endless mode
        Video_chuangguan = 4,   ///< level start
        Video_jiesuan = 5,      ///< result panel
        Video_shopjinbi = 6,    ///< shop gold
        Video_shoptili = 7,     ///< shop stamina
        Video_shopzuanshi = 8,  ///< shop diamonds
        Video_fuhuo = 9,        ///< revive
    };
    /// Nothing sets it.
    static inline WorldLocal<int> WitchVideo_index{0};

    /// Share texts; text i goes with picture i (scene-set).
    std::vector<std::string> list_shareTextList;
    /// Share picture addresses (scene-set).
    std::vector<std::string> list_shareImgUrl;
    /// Picture identifiers of the platform (scene-set).
    std::vector<std::string> list_shareImgID;
    /// Not used.
    std::vector<std::string> list_sharShareMenuList;
    /// Run when a share counts as successful.
    std::function<void()> ShareCompleteCallBack;
    /// Run when the platform's rewarded video was watched to the end.
    std::function<void()> OnVideoCompleteCallBack;
    /// The platform advert shown by ShowAdVideo, made from AdVideoId_1 when the bridge starts.
    std::shared_ptr<MiniGameVideoAd> ad1;
    /// Ad-unit identifier of the platform's rewarded video (setting "WXAdVideoId").
    std::string AdVideoId_1;
    /// Picture address and text of the share in progress.
    static inline WorldLocal<std::string> Urltemp{std::string()};
    static inline WorldLocal<std::string> Texttemp{std::string()};

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Starts a share of a random text and picture; ShareCompleteCallBack runs if it counts.
    void OnShareClick();
    /// The share itself: `completed` hears whether it counted (`id` is not used).
    void Share(int id, std::function<void(bool)> completed);
    /// Shows the platform's rewarded video; `swicth` names the placement for the log.
    void ShowAdVideo(const std::string& swicth);
    /// Called once the online parameters are applied; nothing to do on this platform.
    void init();

private:
    int showListenerId_ = 0;
};

}  // namespace lp
