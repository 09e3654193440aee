#pragma once
// The shop, a pop-up of the lobby: the five props for gold or diamonds (page 0), gold for
// diamonds and free gold and diamonds for a rewarded video (page 1), stamina for a video or
// for diamonds (page 2). The three pages sit in one scrolling list; the lobby opens it with the
// page to show first.
//
// Its template and widgets: ShoppingPanelWidgets.h.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "lobby/ShoppingPanelWidgets.h"
#include "lobby/VideoCooldown.h"

namespace lp {

class Button;
class Image;
class RectTransform;
class Text;

class ShoppingPanel : public Singleton<ShoppingPanel> {
public:
    static constexpr const char* kPath = ShoppingPanelWidgets::kPath;
    /// Prop rows 0..2 cost gold, rows 3 and 4 diamonds.
    static constexpr int kFirstDiamondRow = 3;
    static constexpr int kStaminaPrice = 15;  ///< diamonds for one stamina point
    static constexpr int kFreeGold = 1000;    ///< "Gold_1", for a video
    static constexpr int kFreeDiamonds = 10;  ///< for a video

    // --- Scene references (set by the template) ---
    RectTransform* ScrollViewMaskBGTrans = nullptr;
    RectTransform* ContextTrans = nullptr;
    Button* CloseBtn = nullptr;
    std::array<RectTransform*, ShoppingPanelWidgets::kPageCount> ContextLayer{};
    Image* GoldImage = nullptr;
    Image* TLImage = nullptr;
    /// The player's gold and diamonds on the panel itself.
    Text* walletGold = nullptr;
    Text* walletDiamonds = nullptr;

    // --- Prices ---
    std::array<int, 5> buyPrice = {1500, 1500, 1000, 15, 30};
    std::array<int, 5> buyGlodPrice = {1, 10, 50, 100, 200};
    std::array<int, 5> getGoldoins = {1000, 1050, 5500, 11500, 24000};

    // --- Widgets found when the panel is filled ---
    std::array<Button*, 5> propButtons{};
    std::array<Text*, 5> propCountTexts{};
    std::array<Button*, 5> goldButtons{};
    Button* watckAdsButton = nullptr;
    Text* timeText = nullptr;
    Text* timeGoldText = nullptr;
    Image* watckAdsGoldImage = nullptr;
    Button* AddWatchAdsKTBtn = nullptr;
    Text* AddKTWatchAdsText = nullptr;
    Button* AddBuyKTBtn = nullptr;
    GameObject* awardGoldPanel = nullptr;

    // --- The three video cooldowns of the shop (1 second each) ---
    int watchAdsCDGold = 1, watchAdsCD = 1, watchAdsCD_KT = 1;
    VideoCooldown& goldCooldown() { return *gold_; }
    VideoCooldown& diamondCooldown() { return *diamond_; }
    VideoCooldown& staminaCooldown() { return *stamina_; }

    ShoppingPanel();
    ~ShoppingPanel() override;
    void OnDestroy() override;

    /// Fills the panel and slides it in, page `index` first.
    void CreateShoppingPanel(int index);
    void Close();
    void BuyProp(GameObject* go);
    void BuyGlod(GameObject* go);
    void BuyDiamond();
    void AddKTByDisBuy();
    void AddKTByWatchAbs();
    void ShowAwardGoldPanel(bool isGold, int Count);
    void HideAwardGoldPanel();
    void UpdatePropCount();
    /// Shows the player's gold and diamonds on the panel (after every change of either).
    void UpdateWallet();
    void RecoveryTimeGold() { gold_->Recovery(); }
    void RecoveryTime() { diamond_->Recovery(); }
    void RecoveryTime_KT() { stamina_->Recovery(); }

    /// The page shown first (the one at the top of the list).
    int firstPage() const;

private:
    /// The lobby's currency texts and the panel's own.
    static void RefreshAssets();
    Transform* Page(int page) const;
    Transform* Row(int page, int row) const;
    void FillPropsPage();
    void FillGoldPage();
    void FillStaminaPage();
    void LayoutPages();
    void ApplyScreenClass();

    std::unique_ptr<VideoCooldown> gold_, diamond_, stamina_;
    bool wired_ = false;
};

}  // namespace lp
