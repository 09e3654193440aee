#pragma once
// The lucky wheel, a pop-up of the lobby: one free draw a day, then draws for a rewarded video
// (with the video cooldown), and draws for 1500 gold at any time. The prize is drawn by weight
// before the highlight starts; the highlight then runs round the sectors, speeds up, holds,
// slows down and stops on the drawn sector, and the award panel opens and grants the prize.
// While a draw runs (and until its award panel is closed) the lobby's guarded tabs are blocked.
//
// Its template and widgets: TurnTablePanelWidgets.h; the builder hands the panel its widgets.
#include <array>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/Sprite.h"
#include "lobby/TurnTablePanelWidgets.h"
#include "lobby/VideoCooldown.h"

namespace lp {

class Button;
class Image;
class Text;

class RotaryTablePanel : public Singleton<RotaryTablePanel> {
public:
    static constexpr const char* kPath = TurnTablePanelWidgets::kPath;
    static constexpr int kSectorCount = 10;
    static constexpr int kGoldDrawPrice = 1500;

    // --- Scene references (set by the template) ---
    Button* drawByDisBtn = nullptr;
    Button* drawByAdsBtn = nullptr;
    GameObject* watchByAdsObj = nullptr;
    Transform* freeLuckTextTrans = nullptr;
    Text* timeText = nullptr;
    Button* closeBtn = nullptr;
    Transform* rewardImgTran = nullptr;
    GameObject* awardPanel = nullptr;
    Transform* awardGroup = nullptr;
    Button* awardCloseBtn = nullptr;
    /// 0 a sector at rest, 1 the highlighted sector.
    std::array<SpritePtr, 2> RotaryBgSprites{};
    Text* TrunText = nullptr;

    // --- Own state ---
    std::vector<Image*> rewardTransArr;
    bool isOnClickPlaying = false;
    bool drawEnd = true;
    bool drawWinning = false;
    float rewardTime = 0.8f;
    float rewardTiming = 0;
    int haloIndex = 0;
    int rewardIndex = 0;
    /// Draw weights of sectors 0..8 (sector 9 is shown but never drawn).
    std::vector<int> awardRandomArr = {20, 10, 5, 10, 5, 10, 10, 10, 10};
    int watchAdsCD = 1;
    VideoCooldown& cooldown() { return *cooldown_; }

    RotaryTablePanel();
    ~RotaryTablePanel() override;
    void OnDestroy() override;
    void Update() override;

    void CreateTurntablePanel();
    /// Today's free draw is used already.
    static bool FreeDrawByToDay();
    void OnClickDrawFun();
    void OnClickDrawByAdsFun();
    void SetHaloPos();
    void InvokeSetHaloPos();
    void ShowAwardPanel(int awardId);
    /// Grants the prize of a sector.
    static void UpdateRewardedData(int awardId);
    void OnClickCloseFun();
    void RecoveryTime() { cooldown_->Recovery(); }

    /// Awards granted so far by this panel (automation and tests).
    int drawsFinished() const { return drawsFinished_; }

private:
    void StartDraw();
    Routine SpinRoutine();
    void SetCaptionY(float y);

    std::unique_ptr<VideoCooldown> cooldown_;
    int drawsFinished_ = 0;
};

}  // namespace lp
