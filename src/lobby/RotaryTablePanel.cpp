/*
 * Runs one wheel draw at a time, paid with gold, with the day's free draw or with a video.
 * StartDraw picks the winning sector first; then SpinRoutine only changes the step time while
 * Update moves the highlight by it. Once the routine sets drawWinning, the highlight goes on
 * stepping until it meets rewardIndex, and a short delayed call ends the draw and grants the
 * prize. For that whole stretch isOnClickPlaying holds off further draws and closing.
 */
#include "lobby/RotaryTablePanel.h"

#include "core/Button.h"
#include "core/Clock.h"
#include "core/Image.h"
#include "core/KeyValueStore.h"
#include "core/Text.h"
#include "core/Time.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "lobby/LobbyLink.h"

namespace lp {

namespace {

constexpr const char* kNoGold = "金币不足";
/// Day stamp of the last free draw when none is stored.
constexpr const char* kNoFreeDrawYet = "2000/1/1";
constexpr float kCaptionWithLabel = 15, kCaptionAlone = 5;

// Gold and diamonds use 0 for none; prop needs -1, because 0 is a valid index.
struct Prize {
    int gold = 0;
    int diamonds = 0;
    int prop = -1;  ///< index into the stored prop counts
};
/// What each sector gives.
constexpr std::array<Prize, RotaryTablePanel::kSectorCount> kPrizes = {{{500, 0, -1},
                                                                        {1500, 0, -1},
                                                                        {2500, 0, -1},
                                                                        {0, 10, -1},
                                                                        {0, 30, -1},
                                                                        {0, 0, 0},
                                                                        {0, 0, 1},
                                                                        {0, 0, 2},
                                                                        {0, 0, 3},
                                                                        {0, 0, 4}}};

}  // namespace

RotaryTablePanel::RotaryTablePanel()
    : cooldown_(std::make_unique<VideoCooldown>(this, PlayerKey::WatchAdsRotaryTime, watchAdsCD,
                                                "WatchAdsDaoJiShi", "",
                                                VideoCooldown::LookAt::EveryStep)) {}

RotaryTablePanel::~RotaryTablePanel() = default;

void RotaryTablePanel::OnDestroy() {
    Unregister();
}

// May run again on the same panel: listeners are removed before they are added and the sector list
// is cleared, so one tap does not act twice and no sector is listed twice.
void RotaryTablePanel::CreateTurntablePanel() {
    CommandMethod::OpenPanelAni(transform->GetChild(TurnTablePanelWidgets::kBody), 1000, 0);
    if (drawByDisBtn) {
        drawByDisBtn->onClick.RemoveAllListeners();
        drawByDisBtn->onClick.AddListener([this] { OnClickDrawFun(); });
    }
    if (drawByAdsBtn) {
        drawByAdsBtn->onClick.RemoveAllListeners();
        drawByAdsBtn->onClick.AddListener([this] { OnClickDrawByAdsFun(); });
    }
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { OnClickCloseFun(); });
    }
    if (awardCloseBtn) {
        awardCloseBtn->onClick.RemoveAllListeners();
        awardCloseBtn->onClick.AddListener([this] {
            LobbyLink::SetIsLuckyPlaying(false);
            if (awardPanel) awardPanel->SetActive(false);
        });
    }
    rewardTransArr.clear();
    if (rewardImgTran)
        for (Transform* sector : rewardImgTran->children())
            rewardTransArr.push_back(sector->gameObject->GetComponent<Image>());

    isOnClickPlaying = false;
    drawEnd = true;
    // Has to be cleared before SetHaloPos below: after a finished draw it is still true and
    // haloIndex still equals rewardIndex, so SetHaloPos would book the award a second time.
    drawWinning = false;
    rewardTime = 0.6f;
    rewardTiming = 0;
    LobbyLink::SetIsLuckyPlaying(false);
    if (awardPanel) awardPanel->SetActive(false);

    // The label and the look have to be in place before RecoveryTime starts the cooldown that they
    // display.
    cooldown_->label = timeText;
    cooldown_->setLook = [this](bool available) {
        if (drawByAdsBtn) drawByAdsBtn->interactable = available;
        SetCaptionY(available ? kCaptionAlone : kCaptionWithLabel);
    };
    // One button serves both kinds of draw: with today's free draw spent it goes by the video
    // cooldown, otherwise it shows "x1" and is enabled regardless of any cooldown.
    if (FreeDrawByToDay()) {
        if (watchByAdsObj) watchByAdsObj->SetActive(true);
        RecoveryTime();
    } else {
        if (watchByAdsObj) watchByAdsObj->SetActive(false);
        SetCaptionY(kCaptionWithLabel);
        if (timeText) timeText->text = "x1";
        if (drawByAdsBtn) drawByAdsBtn->interactable = true;
    }
    SetHaloPos();
}

bool RotaryTablePanel::FreeDrawByToDay() {
    // A missing stamp falls back to a date that differs from today's. Dates are compared as text,
    // so the stamp has to be written in the format of TodayShortDate, as OnClickDrawByAdsFun does.
    const std::string last =
        KeyValueStore::Ins().GetString(KeyName(PlayerKey::LuckyDrawLastCheckTime), kNoFreeDrawYet);
    return last == Clock::TodayShortDate();
}

void RotaryTablePanel::OnClickDrawFun() {
    LobbyLink::PlayBTNSound();
    if (isOnClickPlaying) return;
    if (PlayerAssets::UserGlodCount() < kGoldDrawPrice) {
        LobbyLink::ShowLog(kNoGold);
        return;
    }
    PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() - kGoldDrawPrice);
    LobbyLink::UpdatePlayerAssetText();
    StartDraw();
}

void RotaryTablePanel::OnClickDrawByAdsFun() {
    LobbyLink::PlayBTNSound();
    if (isOnClickPlaying) return;
    if (FreeDrawByToDay()) {
        // The callback captures nothing and looks the panel up again, because the panel may be
        // gone when the video ends. The cooldown is stamped before that lookup, so it counts in
        // either case; a draw starts only when none is running.
        LobbyLink::RequestVideo([] {
            VideoCooldown::StampReward(PlayerKey::WatchAdsRotaryTime);
            RotaryTablePanel* wheel = Ins();
            if (!wheel) return;
            if (!wheel->isOnClickPlaying) wheel->StartDraw();
            wheel->RecoveryTime();
        });
        return;
    }
    // The day is stamped before the spin, so leaving in mid-draw does not bring the free draw
    // back.
    KeyValueStore::Ins().SetString(KeyName(PlayerKey::LuckyDrawLastCheckTime),
                                   Clock::TodayShortDate());
    SetCaptionY(kCaptionAlone);
    if (timeText) timeText->text = "";
    StartDraw();
}

void RotaryTablePanel::StartDraw() {
    rewardIndex = CommandMethod::Rand(awardRandomArr);
    isOnClickPlaying = true;
    LobbyLink::SetIsLuckyPlaying(true);
    drawEnd = false;
    drawWinning = false;
    StartRoutine(SpinRoutine());
}

Routine RotaryTablePanel::SpinRoutine() {
    rewardTime = 0.8f;
    co_await WaitSeconds(0.1f);
    // Faster and faster: 0.7 s a step down to 0.1 s, then two seconds at full speed.
    for (int i = 0; i < 7; ++i) {
        rewardTime -= 0.1f;
        co_await WaitSeconds(i < 6 ? 0.1f : 2.0f);
    }
    co_await WaitSeconds(0.1f);
    // Slowing down to 0.35 s a step.
    for (int i = 0; i < 5; ++i) {
        rewardTime += 0.05f;
        co_await WaitSeconds(i < 4 ? 0.1f : 1.0f);
    }
    drawWinning = true;
}

void RotaryTablePanel::Update() {
    if (drawEnd || rewardTransArr.empty()) return;
    rewardTiming += Time::deltaTime();
    if (rewardTiming < rewardTime) return;
    rewardTiming = 0;
    haloIndex = (haloIndex + 1) % static_cast<int>(rewardTransArr.size());
    SetHaloPos();
}

void RotaryTablePanel::SetHaloPos() {
    for (size_t i = 0; i < rewardTransArr.size(); ++i)
        if (Image* sector = rewardTransArr[i])
            sector->sprite = RotaryBgSprites[static_cast<int>(i) == haloIndex ? 1 : 0];
    // At 0.35 s a step the drawn sector is met after 1 to 10 steps; a highlight already on it when
    // drawWinning is set goes round once more. The 0.2 s delay must stay shorter than a step:
    // otherwise Update would move the highlight on, and InvokeSetHaloPos pays by haloIndex.
    if (drawWinning && haloIndex == rewardIndex)
        Invoke("InvokeSetHaloPos", 0.2f, [this] { InvokeSetHaloPos(); });
}

void RotaryTablePanel::InvokeSetHaloPos() {
    isOnClickPlaying = false;
    drawEnd = true;
    if (FreeDrawByToDay() && watchByAdsObj) watchByAdsObj->SetActive(true);
    ShowAwardPanel(haloIndex);
}

void RotaryTablePanel::ShowAwardPanel(int awardId) {
    if (awardPanel) awardPanel->SetActive(true);
    if (awardGroup) {
        awardGroup->localScale = {0.2f, 0.2f, 1};
        Tweens::Scale(awardGroup, 1, 0.2f);
        // Child i of the group shows the prize of sector i, so the template's order has to match
        // kPrizes.
        for (int i = 0; i < awardGroup->childCount(); ++i)
            awardGroup->GetChild(i)->gameObject->SetActive(i == awardId);
    }
    ++drawsFinished_;
    UpdateRewardedData(awardId);
}

void RotaryTablePanel::UpdateRewardedData(int awardId) {
    if (awardId < 0 || awardId >= kSectorCount) return;
    const Prize& prize = kPrizes[awardId];
    if (prize.gold) PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + prize.gold);
    if (prize.diamonds)
        PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + prize.diamonds);
    if (prize.prop >= 0) GameData::Ins()->SetPropSkillCountArr(prize.prop, 1);
    LobbyLink::UpdatePlayerAssetText();
}

void RotaryTablePanel::OnClickCloseFun() {
    if (isOnClickPlaying) return;
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
    CommandMethod::ClosePanelAni(transform->GetChild(TurnTablePanelWidgets::kBody), gameObject);
}

void RotaryTablePanel::SetCaptionY(float y) {
    if (freeLuckTextTrans) freeLuckTextTrans->localPosition = {0, y, 0};
}

}  // namespace lp
