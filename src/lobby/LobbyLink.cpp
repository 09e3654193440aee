#include "lobby/LobbyLink.h"

#include <algorithm>

#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/ServicesBridge.h"
#include "foundation/PlayerKey.h"
#include "foundation/SoundManager.h"

namespace lp {

namespace {
constexpr int kDefaultStamina = 5;
constexpr int kStaminaCap = 30;
}  // namespace

void LobbyLink::ShowLog(const std::string& text) {
    Log::Info("提示: " + text);
}

void LobbyLink::PlayBTNSound() {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayBtnSound();
}

void LobbyLink::PlayCoinSound() {}

void LobbyLink::UpdatePlayerAssetText() {}

void LobbyLink::ShowGamePanel() {}

void LobbyLink::StartLevelPanelPropCount() {}

void LobbyLink::SetShowRedPoint(bool) {}

void LobbyLink::SetIsLuckyPlaying(bool playing) {
    luckyPlayingAlone_ = playing;
}

bool LobbyLink::IsLuckyPlaying() {
    return luckyPlayingAlone_;
}

void LobbyLink::SetBGMVolume() {}

void LobbyLink::ShowStorePanel(int index) {
    Log::Info("打开商店: " + std::to_string(index));
}

void LobbyLink::ShowDownBtnBg(int) {}

void LobbyLink::RequestVideo(std::function<void()> reward) {
    ServicesBridge* bridge = ServicesBridge::Current();
    if (!bridge || !bridge->ShowRewardedVideo(std::move(reward)))
        Log::Warning("没有视频桥, 无法播放激励视频");
}

int LobbyLink::KTValue() {
    return KeyValueStore::Ins().GetInt(KeyName(PlayerKey::KTPlayValue), kDefaultStamina);
}

int LobbyLink::KTMaxValue() {
    const int stored =
        KeyValueStore::Ins().GetInt(KeyName(PlayerKey::KTPlayMaxValue), kDefaultStamina);
    return std::min(stored, kStaminaCap);
}

void LobbyLink::AddKTAndUpdateText() {
    KeyValueStore::Ins().SetInt(KeyName(PlayerKey::KTPlayValue), KTValue() + 1);
}

}  // namespace lp
