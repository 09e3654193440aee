/*
 * Forwards the requests of pop-up panels to the lobby manager, which is looked up afresh at each
 * use, so a panel holds no pointer to it. Without a lobby some calls fall back to the log, the
 * SoundManager or the stored stamina; others, such as the currency texts and the tab highlight, do
 * nothing.
 */
#include "lobby/LobbyLink.h"

#include "core/Log.h"
#include "core/ServicesBridge.h"
#include "foundation/SoundManager.h"
#include "lobby/LobbyUIManager.h"
#include "lobby/PhysicalValuesPanel.h"

namespace lp {

namespace {
LobbyUIManager* Lobby() {
    return LobbyUIManager::Ins();
}
}  // namespace

void LobbyLink::ShowLog(const std::string& text) {
    if (LobbyUIManager* lobby = Lobby())
        lobby->ShowLog(text);
    else
        Log::Info("提示: " + text);
}

void LobbyLink::PlayBTNSound() {
    if (LobbyUIManager* lobby = Lobby())
        lobby->PlayBTNSound();
    else if (SoundManager* sound = SoundManager::Ins())
        sound->PlayBtnSound();
}

void LobbyLink::PlayCoinSound() {
    if (LobbyUIManager* lobby = Lobby()) lobby->PlayCoinSound();
}

void LobbyLink::UpdatePlayerAssetText() {
    if (LobbyUIManager* lobby = Lobby()) lobby->UpdatePlayerAssetText();
}

void LobbyLink::ShowGamePanel() {
    if (LobbyUIManager* lobby = Lobby()) lobby->ShowGamePanel();
}

void LobbyLink::StartLevelPanelPropCount() {
    if (LobbyUIManager* lobby = Lobby()) lobby->StartLevelPanelPropCount();
}

void LobbyLink::SetShowRedPoint(bool isShow) {
    if (LobbyUIManager* lobby = Lobby()) lobby->SetShowRedPoint(isShow);
}

void LobbyLink::SetIsLuckyPlaying(bool playing) {
    // The flag lives on the lobby when there is one and in luckyPlayingAlone_ otherwise.
    // IsLuckyPlaying chooses the same way, so it reads back what was set as long as the lobby
    // neither comes nor goes in between.
    if (LobbyUIManager* lobby = Lobby())
        lobby->IsLuckyPlaying = playing;
    else
        luckyPlayingAlone_ = playing;
}

bool LobbyLink::IsLuckyPlaying() {
    LobbyUIManager* lobby = Lobby();
    return lobby ? lobby->IsLuckyPlaying : luckyPlayingAlone_;
}

void LobbyLink::SetBGMVolume() {
    if (LobbyUIManager* lobby = Lobby()) lobby->SetBGMVolume();
}

void LobbyLink::ShowStorePanel(int index) {
    if (LobbyUIManager* lobby = Lobby())
        lobby->ShowStorePanel(index);
    else
        Log::Info("打开商店: " + std::to_string(index));
}

void LobbyLink::ShowDownBtnBg(int index) {
    if (LobbyUIManager* lobby = Lobby()) lobby->ShowDownBtnBg(index);
}

void LobbyLink::RequestVideo(std::function<void()> reward) {
    ServicesBridge* bridge = ServicesBridge::Current();
    // A missing bridge or a refused request ends in the warning, and the caller gets no other sign
    // of it.
    if (!bridge || !bridge->ShowRewardedVideo(std::move(reward)))
        Log::Warning("没有视频桥, 无法播放激励视频");
}

int LobbyLink::KTValue() {
    return PhysicalValuesPanel::KTValue();
}

int LobbyLink::KTMaxValue() {
    return PhysicalValuesPanel::KTMaxValue();
}

void LobbyLink::AddKTAndUpdateText() {
    // Without the panel the point is added here and capped: with a maximum of 30, 29 becomes 30
    // and 30 stays.
    if (PhysicalValuesPanel* stamina = PhysicalValuesPanel::Ins())
        stamina->AddKTAndUpdateText();
    else if (KTValue() < KTMaxValue())
        PhysicalValuesPanel::SetKTValue(KTValue() + 1);
}

}  // namespace lp
