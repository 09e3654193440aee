/*
 * Sells props, gold and stamina for gold, diamonds or a watched video, and gives diamonds for a
 * video. CreateShoppingPanel finds the widgets of the pages, attaches listeners on the first
 * opening only, brings the requested page to the top and lays the pages out. A purchase checks the
 * balance, changes the player's amounts, then refreshes the lobby's display and the shop's own
 * wallet. Video rewards arrive later through callbacks that look the panel up again, so the reward
 * and its cooldown stamp are kept even when the shop is gone.
 */
#include "lobby/ShoppingPanel.h"

#include "core/Button.h"
#include "core/Image.h"
#include "core/RectTransform.h"
#include "core/Text.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "lobby/LobbyLink.h"

namespace lp {

namespace W = ShoppingPanelWidgets;

namespace {

constexpr const char* kNoGold = "金币不足, 请兑换后重试";
constexpr const char* kNoDiamonds = "钻石不足, 请获取后重试";
constexpr const char* kStaminaFull = "当前体力值已满";
constexpr const char* kFreeText = "免费";
/// Tint of the free-gold button while its cooldown runs.
constexpr Color kCoolingTint{0.78f, 0.78f, 0.78f, 1};

// Null when the child or the component on it is absent; callers test the result before use.
template <class T>
T* ChildComponent(Transform* t, int index) {
    GameObject* go = ChildObject(t, index);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

// The three cooldowns share this panel, so each has its own stored key and its own timer name.
ShoppingPanel::ShoppingPanel()
    : gold_(std::make_unique<VideoCooldown>(this, PlayerKey::WatchAdsGetGoldTime, watchAdsCDGold,
                                            "WatchAdsDaoJiShiGold", kFreeText,
                                            VideoCooldown::LookAt::Recovery)),
      diamond_(std::make_unique<VideoCooldown>(this, PlayerKey::WatchAdsGetDisTime, watchAdsCD,
                                               "WatchAdsDaoJiShi", kFreeText,
                                               VideoCooldown::LookAt::Recovery)),
      stamina_(std::make_unique<VideoCooldown>(this, PlayerKey::WatchAdsTime, watchAdsCD_KT,
                                               "WatchAdsDaoJiShi_KT", kFreeText,
                                               VideoCooldown::LookAt::EveryStep)) {}

ShoppingPanel::~ShoppingPanel() = default;

void ShoppingPanel::OnDestroy() {
    // A video reward that arrives after the panel is gone must not reach it.
    Unregister();
}

// Null for an index out of range or a page that is not set. Pages are found through ContextLayer,
// not by sibling order, so Row stays right after CreateShoppingPanel has moved a page to the
// front.
Transform* ShoppingPanel::Page(int page) const {
    return page >= 0 && page < W::kPageCount && ContextLayer[page] ? ContextLayer[page]->transform
                                                                   : nullptr;
}

Transform* ShoppingPanel::Row(int page, int row) const {
    Transform* p = Page(page);
    return p ? p->GetChild(row) : nullptr;
}

void ShoppingPanel::CreateShoppingPanel(int index) {
    if (!wired_ && CloseBtn) CloseBtn->onClick.AddListener([this] { Close(); });
    // The fill steps run on every opening but add listeners only while wired_ is false. It is set
    // after them; set earlier, the buttons would get no listeners.
    FillPropsPage();
    FillGoldPage();
    FillStaminaPage();
    UpdateWallet();
    wired_ = true;
    // Has to come before LayoutPages, which goes by sibling order: 0, 1, 2 opened at page 2
    // becomes 2, 0, 1. For an index without a page the order stays as it was.
    if (Transform* first = Page(index)) first->SetSiblingIndex(0);
    LayoutPages();
    CommandMethod::OpenPanelAni(transform->GetChild(W::kBody), 1000, 0);
    ApplyScreenClass();
}

void ShoppingPanel::FillPropsPage() {
    for (int r = 0; r < 5; ++r) {
        Transform* row = Row(W::kPageProps, r);
        propButtons[r] = ChildComponent<Button>(row, W::Row::kButton);
        propCountTexts[r] = ChildComponent<Text>(row, W::Row::kCount);
        if (!wired_ && propButtons[r]) {
            // The listener passes the button's object, and BuyProp finds the row by its name, not
            // by its position.
            GameObject* go = propButtons[r]->gameObject;
            propButtons[r]->onClick.AddListener([this, go] { BuyProp(go); });
        }
    }
    UpdatePropCount();
}

void ShoppingPanel::FillGoldPage() {
    for (int g = 0; g < 5; ++g) {
        goldButtons[g] = ChildComponent<Button>(Row(W::kPageGold, g), W::Row::kButton);
        if (!wired_ && goldButtons[g]) {
            GameObject* go = goldButtons[g]->gameObject;
            goldButtons[g]->onClick.AddListener([this, go] { BuyGlod(go); });
        }
    }
    watckAdsButton = ChildComponent<Button>(Row(W::kPageGold, W::kFreeDiamondRow), W::Row::kButton);
    timeText =
        watckAdsButton ? watckAdsButton->gameObject->GetComponentInChildren<Text>() : nullptr;
    if (!wired_ && watckAdsButton) watckAdsButton->onClick.AddListener([this] { BuyDiamond(); });
    diamond_->label = timeText;
    diamond_->setLook = [this](bool available) {
        if (watckAdsButton) watckAdsButton->interactable = available;
    };

    // Button 0 of the gold page is the free one; the other four cost diamonds.
    GameObject* freeGold = goldButtons[0] ? goldButtons[0]->gameObject : nullptr;
    timeGoldText = freeGold ? freeGold->GetComponentInChildren<Text>() : nullptr;
    watckAdsGoldImage = freeGold ? freeGold->GetComponent<Image>() : nullptr;
    gold_->label = timeGoldText;
    gold_->setLook = [this](bool available) {
        if (!watckAdsGoldImage) return;
        // The free-gold button is switched off through its image: with raycastTarget false it
        // takes no taps.
        watckAdsGoldImage->raycastTarget = available;
        watckAdsGoldImage->color = available ? Color::White() : kCoolingTint;
    };
    gold_->Cancel();

    awardGoldPanel = ChildObject(transform->GetChild(W::kBody), W::kAward);
    if (awardGoldPanel) {
        // Hidden here so that a reopened shop does not still show the last award.
        awardGoldPanel->SetActive(false);
        auto* close = ChildComponent<Button>(&awardGoldPanel->transform, W::Award::kClose);
        if (!wired_ && close) close->onClick.AddListener([this] { HideAwardGoldPanel(); });
    }
    RecoveryTimeGold();
}

void ShoppingPanel::FillStaminaPage() {
    AddWatchAdsKTBtn =
        ChildComponent<Button>(Row(W::kPageStamina, W::kFreeStaminaRow), W::Row::kButton);
    AddKTWatchAdsText =
        AddWatchAdsKTBtn ? AddWatchAdsKTBtn->gameObject->GetComponentInChildren<Text>() : nullptr;
    AddBuyKTBtn = ChildComponent<Button>(Row(W::kPageStamina, W::kBuyStaminaRow), W::Row::kButton);
    if (!wired_) {
        if (AddWatchAdsKTBtn) AddWatchAdsKTBtn->onClick.AddListener([this] { AddKTByWatchAbs(); });
        if (AddBuyKTBtn) AddBuyKTBtn->onClick.AddListener([this] { AddKTByDisBuy(); });
    }
    stamina_->label = AddKTWatchAdsText;
    stamina_->setLook = [this](bool available) {
        if (AddWatchAdsKTBtn) AddWatchAdsKTBtn->interactable = available;
    };
    RecoveryTime_KT();
}

// The pages follow each other from the top of the content in their sibling order, so the page
// moved first is the one on screen.
void ShoppingPanel::LayoutPages() {
    if (!ContextTrans) return;
    // Pages of height 600 and 900 land at 0 and -600, and a third at -1500. A child without a
    // RectTransform takes no room.
    float y = 0;
    for (Transform* page : ContextTrans->transform->children()) {
        RectTransform* rt = page->rect();
        if (!rt) continue;
        rt->SetAnchoredPosition({0, -y});
        y += rt->sizeDelta.y;
    }
    // Scrolls back to the top, where the page moved to the front lies.
    ContextTrans->SetAnchoredPosition({0, 0});
}

void ShoppingPanel::ApplyScreenClass() {
    const bool tall = CommandMethod::GetIphoneDevice() == 1;
    if (ScrollViewMaskBGTrans)
        ScrollViewMaskBGTrans->SetAnchoredPosition3D({0, tall ? -160.0f : -100.0f, 0});
    // The content height is a fixed figure for each screen class, not the sum from LayoutPages, so
    // taller pages need it raised here as well.
    if (ContextTrans) ContextTrans->sizeDelta = {0, tall ? 2180.0f : 2080.0f};
}

// Reads back the sibling order that CreateShoppingPanel set; -1 means there is no content or its
// first child is not one of the pages.
int ShoppingPanel::firstPage() const {
    Transform* first = ContextTrans ? ContextTrans->transform->GetChild(0) : nullptr;
    for (int p = 0; p < W::kPageCount; ++p)
        if (first && Page(p) == first) return p;
    return -1;
}

void ShoppingPanel::Close() {
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
    CommandMethod::ClosePanelAni(transform->GetChild(W::kBody), gameObject);
}

void ShoppingPanel::BuyProp(GameObject* go) {
    LobbyLink::PlayBTNSound();
    const std::string name = go ? go->name : "";
    int row = -1;
    for (int r = 0; r < 5; ++r)
        if (name == W::kPropButtons[r]) row = r;
    if (row < 0) return;
    const int price = buyPrice[row];
    // Rows below kFirstDiamondRow are paid in gold, the rest in diamonds. The balance is tested
    // before anything is changed, so a refused purchase costs nothing. kPropSlots turns the row on
    // screen into the index of the stored count.
    if (row < kFirstDiamondRow) {
        if (PlayerAssets::UserGlodCount() < price) {
            LobbyLink::ShowLog(kNoGold);
            return;
        }
        GameData::Ins()->SetPropSkillCountArr(W::kPropSlots[row], 1);
        PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() - price);
    } else {
        if (PlayerAssets::UserDiamondCount() < price) {
            LobbyLink::ShowLog(kNoDiamonds);
            return;
        }
        GameData::Ins()->SetPropSkillCountArr(W::kPropSlots[row], 1);
        PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() - price);
    }
    RefreshAssets();
    UpdatePropCount();
    LobbyLink::StartLevelPanelPropCount();
}

void ShoppingPanel::BuyGlod(GameObject* go) {
    LobbyLink::PlayBTNSound();
    const std::string name = go ? go->name : "";
    if (name == W::kGoldButtons[0]) {
        // The gold is added first and needs no panel. The stamp comes before RecoveryTimeGold, so
        // that the cooldown shown is the new one.
        LobbyLink::RequestVideo([] {
            PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + kFreeGold);
            RefreshAssets();
            ShoppingPanel* shop = Ins();
            VideoCooldown::StampReward(PlayerKey::WatchAdsGetGoldTime);
            if (!shop) return;
            shop->RecoveryTimeGold();
            shop->ShowAwardGoldPanel(true, kFreeGold);
        });
        return;
    }
    for (int k = 1; k < 5; ++k) {
        if (name != W::kGoldButtons[k]) continue;
        // Too few diamonds leaves the loop for the message at the end; a completed purchase
        // returns before it. A balance equal to the price is enough.
        if (PlayerAssets::UserDiamondCount() < buyGlodPrice[k]) break;
        PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() + getGoldoins[k]);
        PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() - buyGlodPrice[k]);
        RefreshAssets();
        ShowAwardGoldPanel(true, getGoldoins[k]);
        return;
    }
    LobbyLink::ShowLog(kNoDiamonds);
}

void ShoppingPanel::BuyDiamond() {
    LobbyLink::PlayBTNSound();
    LobbyLink::RequestVideo([] {
        PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() + kFreeDiamonds);
        RefreshAssets();
        ShoppingPanel* shop = Ins();
        VideoCooldown::StampReward(PlayerKey::WatchAdsGetDisTime);
        // Without a panel there is no countdown or award window to update; the diamonds and the
        // stamp are already in place.
        if (!shop) return;
        shop->RecoveryTime();
        shop->ShowAwardGoldPanel(false, kFreeDiamonds);
    });
}

void ShoppingPanel::AddKTByDisBuy() {
    if (PlayerAssets::UserDiamondCount() < kStaminaPrice) {
        LobbyLink::ShowLog(kNoDiamonds);
        return;
    }
    // Tested before the price is taken, so a tap at full stamina costs nothing.
    if (LobbyLink::KTValue() >= LobbyLink::KTMaxValue()) {
        LobbyLink::ShowLog(kStaminaFull);
        return;
    }
    PlayerAssets::SetUserDiamondCount(PlayerAssets::UserDiamondCount() - kStaminaPrice);
    RefreshAssets();
    LobbyLink::AddKTAndUpdateText();
}

void ShoppingPanel::AddKTByWatchAbs() {
    LobbyLink::PlayBTNSound();
    // Tested before the video is requested, so nobody watches one for a point that would not fit.
    if (LobbyLink::KTValue() >= LobbyLink::KTMaxValue()) {
        LobbyLink::ShowLog(kStaminaFull);
        return;
    }
    LobbyLink::RequestVideo([] {
        LobbyLink::AddKTAndUpdateText();
        ShoppingPanel* shop = Ins();
        VideoCooldown::StampReward(PlayerKey::WatchAdsTime);
        if (shop) shop->RecoveryTime_KT();
    });
}

void ShoppingPanel::ShowAwardGoldPanel(bool isGold, int Count) {
    if (!awardGoldPanel) return;
    awardGoldPanel->SetActive(true);
    std::vector<Text*> texts;
    // Inactive texts have to be included: the last award switched one of the two off, and without
    // it fewer than two would be found and the amount would not be updated. The order counts: the
    // first text is for gold, the second for diamonds.
    if (Transform* content = awardGoldPanel->transform.GetChild(W::Award::kContent))
        content->gameObject->GetComponentsInChildren(texts, true);
    if (texts.size() < 2) return;
    texts[0]->text = std::to_string(Count);
    texts[0]->gameObject->SetActive(isGold);
    texts[1]->text = std::to_string(Count);
    texts[1]->gameObject->SetActive(!isGold);
}

void ShoppingPanel::HideAwardGoldPanel() {
    LobbyLink::PlayBTNSound();
    if (awardGoldPanel) awardGoldPanel->SetActive(false);
}

// The video callbacks call this when the shop may already be gone; then only the lobby's display
// is refreshed.
void ShoppingPanel::RefreshAssets() {
    LobbyLink::UpdatePlayerAssetText();
    if (ShoppingPanel* shop = Ins()) shop->UpdateWallet();
}

void ShoppingPanel::UpdateWallet() {
    if (walletGold) walletGold->text = std::to_string(PlayerAssets::UserGlodCount());
    if (walletDiamonds) walletDiamonds->text = std::to_string(PlayerAssets::UserDiamondCount());
}

void ShoppingPanel::UpdatePropCount() {
    const std::vector<int> counts = GameData::Ins()->GetPropSkillCountArr();
    // Row r shows the stored count at kPropSlots[r], the same mapping BuyProp uses, so counts has
    // to reach the highest slot listed there.
    for (int r = 0; r < 5; ++r)
        if (propCountTexts[r])
            propCountTexts[r]->text = "X" + std::to_string(counts[W::kPropSlots[r]]);
}

}  // namespace lp
