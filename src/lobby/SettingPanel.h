#pragma once
// The settings, a pop-up of the lobby: the music, sound-effect and vibration switches (stored
// under the same keys as the pause panel's: 0 on, 1 off), the colour-blind marks on the balls
// (our own switch: 1 on, 0 off, off at first) and the links to the publisher's terms
// of service and privacy policy, opened in the system browser. The two addresses are settings
// ("UserAgreementUrl", "PrivacyPolicyUrl" in Settings/settings, shared with the boot
// scene's agreement dialog).
//
// Its template and widgets: SettingPanelWidgets.h; the builder hands the panel its widgets.
#include <string>

#include "core/Singleton.h"
#include "lobby/SettingPanelWidgets.h"

namespace lp {

class Toggle;

class SettingPanel : public Singleton<SettingPanel> {
public:
    static constexpr const char* kPath = SettingPanelWidgets::kPath;
    static constexpr const char* kTermsUrlSetting = "UserAgreementUrl";
    static constexpr const char* kPrivacyUrlSetting = "PrivacyPolicyUrl";

    GameObject* CloseObj = nullptr;
    Toggle* bgmToggle = nullptr;
    Toggle* effToggle = nullptr;
    Toggle* vibrationToggle = nullptr;
    Toggle* colourMarksToggle = nullptr;
    GameObject* SuggestObj = nullptr;
    GameObject* ServerObj = nullptr;
    GameObject* PrivacyObj = nullptr;
    std::string userUrl;
    std::string privacyUrl;

    void Start() override;
    void OnDestroy() override;
    void CreateSetPanel();
    void BGMSwitch(bool isOn);
    void EFFSwitch(bool isOn);
    void VibrationSwitch(bool isOn);
    /// Shape marks on the ball colours from the next game on.
    void ColourMarksSwitch(bool isOn);
    void OnClick_Suggest(GameObject* go);
    void CloseFun(GameObject* go);

private:
    void Wire();
    static void ShowOffMark(Toggle* toggle, bool isOn);
    bool wired_ = false;
};

}  // namespace lp
