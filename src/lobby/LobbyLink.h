#pragma once
// What the lobby's pop-up panels (shop, wheel, sign-in, upgrade, settings, rating) ask of the
// lobby: toasts, sounds, the currency texts, the map area, the tab highlight, the stamina.
// Each call goes to the lobby scene's LobbyUIManager and stamina panel when they exist; a panel
// opened on its own (a test scene with a pop-up layer) still works: toasts go to the log, the
// button sound to the SoundManager, the stamina to the store.
#include <functional>
#include <string>

namespace lp {

class LobbyLink {
public:
    /// One-second toast.
    static void ShowLog(const std::string& text);
    static void PlayBTNSound();
    static void PlayCoinSound();
    /// Refreshes the lobby's gold and diamond texts.
    static void UpdatePlayerAssetText();
    /// Shows the map area again (a panel that hid it closes).
    static void ShowGamePanel();
    /// Refreshes the level start panel's prop counts if it is open.
    static void StartLevelPanelPropCount();
    /// The red point on the sign-in tab.
    static void SetShowRedPoint(bool isShow);
    /// Blocks the lobby's guarded tabs while a wheel draw runs or its award is shown.
    static void SetIsLuckyPlaying(bool playing);
    static bool IsLuckyPlaying();
    /// Stops or restarts the lobby music after the music switch.
    static void SetBGMVolume();
    /// Opens the shop on page `index` (0 props, 1 gold and diamonds, 2 stamina).
    static void ShowStorePanel(int index);
    /// Tab highlight; -1 clears it.
    static void ShowDownBtnBg(int index);

    /// Asks the host for a rewarded video and leaves `reward` in the bridge's completion slot:
    /// it runs once the video was watched (the slot is cleared first). A closed video grants
    /// nothing.
    static void RequestVideo(std::function<void()> reward);

    /// Stamina points and their maximum.
    static int KTValue();
    static int KTMaxValue();
    /// One stamina point more, with the lobby's stamina text refreshed.
    static void AddKTAndUpdateText();

private:
    static inline bool luckyPlayingAlone_ = false;
};

}  // namespace lp
