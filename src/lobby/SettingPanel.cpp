/*
 * Shows the stored switches, stores their changes and opens the two document links. Wire does the
 * one-time set-up and is reached from CreateSetPanel and from Start, whichever comes first; after
 * that the switch handlers store their value and update the off mark. The link addresses are read
 * in Wire, so a later change of the settings does not reach a panel already wired.
 */
#include "lobby/SettingPanel.h"

#include "core/AppServices.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/ServiceSettings.h"
#include "core/Toggle.h"
#include "core/Tween.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "foundation/PlayerKey.h"
#include "foundation/PoolManager.h"
#include "lobby/LobbyLink.h"

namespace lp {

void SettingPanel::OnDestroy() {
    Unregister();
}

void SettingPanel::CreateSetPanel() {
    if (Transform* body = transform->GetChild(SettingPanelWidgets::kBody)) {
        // Starts the body 1000 units above its place, to slide down in 0.2 seconds.
        body->localPosition = body->localPosition + Vec3{0, 1000, 0};
        Tweens::MoveY(body, 0, 0.2f);
    }
    // The switches show the stored state from the panel's first frame on.
    Wire();
}

// The wiring happens when the panel is first shown.
void SettingPanel::Start() {
    Wire();
}

void SettingPanel::Wire() {
    // CreateSetPanel and Start can both run on one panel; a second pass would add the switch
    // listeners twice.
    if (wired_) return;
    wired_ = true;
    userUrl = ServiceSettings::Text(kTermsUrlSetting);
    privacyUrl = ServiceSettings::Text(kPrivacyUrlSetting);
    if (CloseObj)
        EventTriggerListener::Get(CloseObj)->onClick = [this](GameObject* go) { CloseFun(go); };
    // The three links share one handler, which tells them apart by object name, so renaming one in
    // the template breaks its link.
    for (GameObject* link : {SuggestObj, ServerObj, PrivacyObj})
        if (link)
            EventTriggerListener::Get(link)->onClick = [this](GameObject* go) {
                OnClick_Suggest(go);
            };
    if (bgmToggle) bgmToggle->onValueChanged.AddListener([this](bool on) { BGMSwitch(on); });
    if (effToggle) effToggle->onValueChanged.AddListener([this](bool on) { EFFSwitch(on); });
    if (vibrationToggle)
        vibrationToggle->onValueChanged.AddListener([this](bool on) { VibrationSwitch(on); });
    if (colourMarksToggle)
        colourMarksToggle->onValueChanged.AddListener([this](bool on) { ColourMarksSwitch(on); });
    GameData& data = *GameData::Ins();
    // The handlers are attached by now; one that SetIsOn sets off stores the value just read,
    // since a stored 0 gives on and on stores 0. The colour marks count the other way: 1 is on,
    // and a missing key gives off.
    if (bgmToggle) bgmToggle->SetIsOn(data.SoundBGMSwitch() == 0);
    if (effToggle) effToggle->SetIsOn(data.SoundEffSwitch() == 0);
    if (vibrationToggle) vibrationToggle->SetIsOn(data.VibrationSwitch() == 0);
    if (colourMarksToggle)
        colourMarksToggle->SetIsOn(KeyValueStore::Ins().GetInt(kColourMarksKey, 0) == 1);
    if (SuggestObj) SuggestObj->SetActive(false);
}

void SettingPanel::ShowOffMark(Toggle* toggle, bool isOn) {
    Transform* mark = toggle ? toggle->transform->GetChild(SettingPanelWidgets::kOffMark) : nullptr;
    if (mark) mark->gameObject->SetActive(!isOn);
}

void SettingPanel::BGMSwitch(bool isOn) {
    GameData::Ins()->SetSoundBGMSwitch(isOn ? 0 : 1);
    ShowOffMark(bgmToggle, isOn);
    // Comes after the store, because the call is passed no value of its own.
    LobbyLink::SetBGMVolume();
}

void SettingPanel::EFFSwitch(bool isOn) {
    GameData::Ins()->SetSoundEffSwitch(isOn ? 0 : 1);
    ShowOffMark(effToggle, isOn);
}

void SettingPanel::VibrationSwitch(bool isOn) {
    GameData::Ins()->SetVibrationSwitch(isOn ? 0 : 1);
    ShowOffMark(vibrationToggle, isOn);
}

void SettingPanel::ColourMarksSwitch(bool isOn) {
    KeyValueStore::Ins().SetInt(kColourMarksKey, isOn ? 1 : 0);
    ShowOffMark(colourMarksToggle, isOn);
}

void SettingPanel::OnClick_Suggest(GameObject* go) {
    LobbyLink::PlayBTNSound();
    const std::string name = go ? go->name : "";
    // "Suggest" has no destination in this build.
    if (name == SettingPanelWidgets::kServerName) {
        AppServices::Ins().OpenUrl(userUrl);
    } else if (name == SettingPanelWidgets::kPrivacyName) {
        AppServices::Ins().OpenUrl(privacyUrl);
    }
}

void SettingPanel::CloseFun(GameObject*) {
    LobbyLink::PlayBTNSound();
    // Without a pool the panel is only hidden; it stays wired, and wired_ keeps a later opening
    // from wiring it again.
    if (PoolManager* pool = PoolManager::Ins())
        pool->Dispose(gameObject);
    else
        gameObject->SetActive(false);
}

}  // namespace lp
