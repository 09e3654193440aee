// The shop: prices and shortages, diamonds for gold, the stamina purchase's order of checks,
// the free offers and their video cooldowns, and the page the lobby asks for.
#include "core/Button.h"
#include "core/Image.h"
#include "helpers/MetaPanelTestEnv.h"
#include "lobby/ShoppingPanel.h"

namespace lp::test {
namespace {

// Opens the shop on a chosen page, presses a row's button and compares the stored gold, diamonds,
// props and stamina with the toast, award panel and labels the player sees. A paid row settles at
// the click, while a free offer asks the host for a video and pays only when that video ends. The
// usual order is to set the balances, call Open, press through Buy, then finish or close the
// video. Balances live outside the panel, so they carry over from case to case unless set again.
class ShopTest : public MetaPanelTest {
protected:
    static constexpr const char* kShop = "PopCanvas/PopPanelTrans/ShoppingPanel/";
    static constexpr const char* kContent =
        "PopCanvas/PopPanelTrans/ShoppingPanel/Body/Board/ScrollView/Viewport/Content/";

    // The panel is loaded before its instance is used, and the short run gives it time to settle
    // before anything is clicked.
    void Open(int page) {
        Load(ShoppingPanel::kPath);
        ShoppingPanel::Ins()->CreateShoppingPanel(page);
        Run(0.3f);
    }
    /// A row's button by page and name, scrolled into view and clicked.
    ::testing::AssertionResult Buy(const std::string& page, int row, const std::string& button) {
        const std::string path =
            std::string(kContent) + page + "/Row_" + std::to_string(row) + "/" + button;
        // Rows further down may lie outside the scroll view, so the button is revealed before the
        // click. Page Props, row 2 and Prop_Lift give a path ending in Props/Row_2/Prop_Lift.
        Cmd({{"cmd", "reveal"}, {"path", path}});
        return Click(path);
    }
    static std::string Path(const std::string& page, int row, const std::string& child) {
        return std::string(kContent) + page + "/Row_" + std::to_string(row) + "/" + child;
    }
    bool AwardShown() { return Shown(std::string(kShop) + "Body/AwardGoldPanel"); }
    std::string AwardGold() {
        return TextAt(std::string(kShop) + "Body/AwardGoldPanel/Content/GoldText");
    }
    // Writes the stored value and maximum directly, so it also works while the shop is open.
    static void SetStamina(int value, int max) {
        KeyValueStore::Ins().SetInt("KTPlayValue", value);
        KeyValueStore::Ins().SetInt("KTPlayMaxValue", max);
    }
};

// Row order and prop slot differ: row 2 sells slot 0, while rows 0 and 1 sell slots 1 and 2.
// Checking the slot catches a purchase that pays for one prop and adds another.
TEST_F(ShopTest, PropsSellAtTheirExactPriceAndNotOneShort) {
    struct Case {
        int row;
        const char* button;
        int slot;
        bool diamonds;
        int money;
        bool bought;
    };
    const Case cases[] = {
        {2, "Prop_Lift", 0, false, 1000, true},   {2, "Prop_Lift", 0, false, 999, false},
        {0, "Prop_ShaLou", 1, false, 1500, true}, {0, "Prop_ShaLou", 1, false, 1499, false},
        {1, "Prop_YinLi", 2, false, 1500, true},  {3, "Prop_Back", 3, true, 15, true},
        {3, "Prop_Back", 3, true, 14, false},     {4, "Prop_YunShi", 4, true, 30, true},
        {4, "Prop_YunShi", 4, true, 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.money));
        // The currency that should not be used is given in plenty, 5000 gold or 500 diamonds, so a
        // price taken from the wrong one would go through and show in the balance check.
        PlayerAssets::SetUserGlodCount(c.diamonds ? 5000 : c.money);
        PlayerAssets::SetUserDiamondCount(c.diamonds ? c.money : 500);
        Open(ShoppingPanelWidgets::kPageProps);
        // Purchases in earlier cases may have raised the count, so the result is measured against
        // this value.
        const int before = Props()[c.slot];
        // Some cases that expect no toast follow one that raised a toast, so the capture starts
        // again just before the click.
        Log::StartCapture();
        ASSERT_TRUE(Buy("Props", c.row, c.button));
        EXPECT_EQ(Props()[c.slot], before + (c.bought ? 1 : 0));
        const int left = c.diamonds ? Diamonds() : Gold();
        // The player holds exactly the price, so a purchase leaves 0, and a refusal leaves the
        // money untouched.
        EXPECT_EQ(left, c.bought ? 0 : c.money);
        EXPECT_EQ(c.diamonds ? Gold() : Diamonds(), c.diamonds ? 5000 : 500)
            << "the other currency";
        EXPECT_EQ(LastToast(), c.bought     ? ""
                               : c.diamonds ? "钻石不足, 请获取后重试"
                                            : "金币不足, 请兑换后重试");
        // Read without reopening the shop: the row's label must follow the new count by itself.
        EXPECT_EQ(TextAt(Path("Props", c.row, "Count")), "X" + std::to_string(Props()[c.slot]));
    }
}

// Each pack is tried one diamond short and then at its exact price. Row 1 costs 10 diamonds and
// pays 1050 gold: with 9 nothing changes, with 10 the gold goes from 7 to 1057 and the diamonds to
// 0.
TEST_F(ShopTest, DiamondsBuyGoldWithTheAwardPanel) {
    struct Case {
        int row;
        int price;
        int gold;
    };
    for (const Case& c :
         {Case{1, 10, 1050}, Case{2, 50, 5500}, Case{3, 100, 11500}, Case{4, 200, 24000}}) {
        // Button numbers run one ahead of the row index, so row 1 holds Gold_2.
        const std::string button = "Gold_" + std::to_string(c.row + 1);
        SCOPED_TRACE(button);
        for (int diamonds : {c.price - 1, c.price}) {
            // A start above zero shows that gold is added to the balance and does not replace it.
            PlayerAssets::SetUserGlodCount(7);
            PlayerAssets::SetUserDiamondCount(diamonds);
            Open(ShoppingPanelWidgets::kPageGold);
            Log::StartCapture();
            ASSERT_TRUE(Buy("Gold", c.row, button));
            const bool bought = diamonds >= c.price;
            EXPECT_EQ(Gold(), 7 + (bought ? c.gold : 0));
            EXPECT_EQ(Diamonds(), bought ? 0 : diamonds);
            EXPECT_EQ(LastToast(), bought ? "" : "钻石不足, 请获取后重试");
            EXPECT_EQ(AwardShown(), bought);
            if (bought) {
                // The award panel names the amount bought, 1050 for the first pack, and not the
                // new balance of 1057.
                EXPECT_EQ(AwardGold(), std::to_string(c.gold));
                EXPECT_FALSE(Shown(std::string(kShop) + "Body/AwardGoldPanel/Content/DiamondText"));
                // The next round starts one diamond short and expects no award panel, so this one
                // has to be closed.
                ASSERT_TRUE(Click(std::string(kShop) + "Body/AwardGoldPanel/CloseBtn"));
                EXPECT_FALSE(AwardShown());
            }
        }
    }
}

TEST_F(ShopTest, StaminaPurchaseChecksDiamondsFirstThenAFullBar) {
    struct Case {
        int diamonds;
        int stamina;
        const char* toast;
        int diamondsAfter;
        int staminaAfter;
    };
    // With 14 diamonds and a full bar both checks would refuse, and the diamond toast shows which
    // comes first. With 15 and a full bar nothing is charged. With 15 and stamina 4 the price is
    // paid and the bar reaches 5.
    const Case cases[] = {
        {15, 5, "当前体力值已满", 15, 5},
        {14, 5, "钻石不足, 请获取后重试", 14, 5},
        {14, 2, "钻石不足, 请获取后重试", 14, 2},
        {15, 4, "", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.diamonds) + " diamonds, stamina " +
                     std::to_string(c.stamina));
        PlayerAssets::SetUserDiamondCount(c.diamonds);
        SetStamina(c.stamina, 5);
        Open(ShoppingPanelWidgets::kPageStamina);
        Log::StartCapture();
        ASSERT_TRUE(Buy("Stamina", ShoppingPanelWidgets::kBuyStaminaRow, "BuyKT"));
        EXPECT_EQ(LastToast(), c.toast);
        EXPECT_EQ(Diamonds(), c.diamondsAfter);
        EXPECT_EQ(KeyValueStore::Ins().GetInt("KTPlayValue"), c.staminaAfter);
    }
}

// The full bar is checked before the host is asked, so no player watches a video for nothing.
TEST_F(ShopTest, FreeStaminaAtAFullBarAsksForNoVideo) {
    SetStamina(5, 5);
    Open(ShoppingPanelWidgets::kPageStamina);
    ASSERT_TRUE(Buy("Stamina", ShoppingPanelWidgets::kFreeStaminaRow, "WatchAdsKT"));
    EXPECT_EQ(LastToast(), "当前体力值已满");
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 0);

    // Stamina drops while the shop stays open, so the second click must use the present value and
    // not the one from when the page opened.
    SetStamina(3, 5);
    ASSERT_TRUE(Buy("Stamina", ShoppingPanelWidgets::kFreeStaminaRow, "WatchAdsKT"));
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 1);
    EXPECT_EQ(KeyValueStore::Ins().GetInt("KTPlayValue"), 3) << "nothing before the video ends";
    WatchVideo();
    EXPECT_EQ(KeyValueStore::Ins().GetInt("KTPlayValue"), 4);
}

// Each free offer: a watched video grants its reward, the offer counts down from 00:01 while
// it is unavailable, then says "免费" again and its stored moment is gone.
TEST_F(ShopTest, FreeOffersCoolDownForOneSecondAfterTheirReward) {
    // The last three numbers are what the video pays. The key is where the offer's cooldown moment
    // is stored, a different one for each offer.
    struct Case {
        const char* page;
        int pageIndex;
        int row;
        const char* button;
        const char* key;
        int gold, diamonds, stamina;
    };
    const Case cases[] = {
        {"Gold", ShoppingPanelWidgets::kPageGold, 0, "Gold_1", "WatchAdsGetGoldTime", 1000, 0, 0},
        {"Gold", ShoppingPanelWidgets::kPageGold, 5, "WatchAds", "WatchAdsGetDisTime", 0, 10, 0},
        {"Stamina", ShoppingPanelWidgets::kPageStamina, 0, "WatchAdsKT", "WatchAdsTime", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PlayerAssets::SetUserGlodCount(0);
        PlayerAssets::SetUserDiamondCount(0);
        SetStamina(2, 5);
        Open(c.pageIndex);
        const std::string button = Path(c.page, c.row, c.button);
        EXPECT_EQ(TextAt(button + "/Text"), "免费");
        ASSERT_TRUE(Buy(c.page, c.row, c.button));
        WatchVideo();
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(Diamonds(), c.diamonds);
        EXPECT_EQ(KeyValueStore::Ins().GetInt("KTPlayValue"), 2 + c.stamina);
        EXPECT_EQ(AwardShown(), c.stamina == 0) << "stamina comes without the award panel";
        if (AwardShown()) {
            ASSERT_TRUE(Click(std::string(kShop) + "Body/AwardGoldPanel/CloseBtn"));
        }
        EXPECT_TRUE(KeyValueStore::Ins().HasKey(c.key));
        EXPECT_EQ(TextAt(button + "/Text"), "00:01");
        // The result is deliberately not asserted: a cooling button may refuse the touch
        // altogether. What matters is the video count below.
        Cmd({{"cmd", "click"}, {"path", button}});
        // The count runs on across the cases, and the address difference gives the case's index,
        // so after case 0 one video is expected and after case 2 three. This needs c to be a
        // reference into the array.
        EXPECT_EQ(HostCalls("ToOnshowVideo"), (&c - cases) + 1) << "no second video while cooling";
        Run(1.0f);
        EXPECT_EQ(TextAt(button + "/Text"), "免费");
        EXPECT_FALSE(KeyValueStore::Ins().HasKey(c.key));
    }
}

TEST_F(ShopTest, FreeGoldIsGreyAndIgnoresTouchesWhileItCools) {
    Open(ShoppingPanelWidgets::kPageGold);
    ASSERT_TRUE(Buy("Gold", 0, "Gold_1"));
    WatchVideo();
    ASSERT_TRUE(Click(std::string(kShop) + "Body/AwardGoldPanel/CloseBtn"));
    Image* image = Find(Path("Gold", 0, "Gold_1"))->GetComponent<Image>();
    EXPECT_FALSE(image->raycastTarget);
    // The colour is a float, so it is compared within a small tolerance.
    EXPECT_NEAR(image->color.r, 0.78f, 1e-4);
    // Slightly longer than the one-second cooldown, so the button must have recovered on its own
    // with the shop still open.
    Run(1.1f);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(image->color, Color::White());
}

// The desktop host plays a stand-in advert with a countdown: watched to its end it pays without
// any automation, as it would for a player.
TEST_F(ShopTest, AVideoWatchedToItsEndPaysByItself) {
    Open(ShoppingPanelWidgets::kPageGold);
    ASSERT_TRUE(Buy("Gold", 0, "Gold_1"));
    EXPECT_TRUE(DesktopHostActivity::IsVideoShowing());
    // The two waits bracket the end of the countdown: nothing is paid after 4.5 seconds, and the
    // reward is there by 5.2.
    Run(4.5f);
    EXPECT_EQ(Gold(), 0) << "still counting down";
    Run(0.7f);
    EXPECT_FALSE(DesktopHostActivity::IsVideoShowing());
    EXPECT_EQ(Gold(), 1000);
    EXPECT_TRUE(AwardShown());
}

TEST_F(ShopTest, AVideoClosedEarlyGrantsNothing) {
    Open(ShoppingPanelWidgets::kPageGold);
    ASSERT_TRUE(Buy("Gold", 0, "Gold_1"));
    DesktopHostActivity::CloseVideo();
    // Waits longer than the 5.2 seconds in which a video left running pays, so a late reward would
    // be caught. No cooldown may start either, and the offer stays free.
    Run(6.0f);
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(KeyValueStore::Ins().HasKey("WatchAdsGetGoldTime"));
    EXPECT_EQ(TextAt(Path("Gold", 0, "Gold_1") + "/Text"), "免费");
}

// A stored moment that is not a number is dropped when the page opens. Otherwise the offer could
// stay blocked by a value that never runs out.
TEST_F(ShopTest, ADamagedCooldownMomentLeavesTheOfferFree) {
    KeyValueStore::Ins().SetString("WatchAdsGetGoldTime", "12ab");
    Open(ShoppingPanelWidgets::kPageGold);
    EXPECT_EQ(TextAt(Path("Gold", 0, "Gold_1") + "/Text"), "免费");
    EXPECT_FALSE(KeyValueStore::Ins().HasKey("WatchAdsGetGoldTime"));
    ASSERT_TRUE(Buy("Gold", 0, "Gold_1"));
    EXPECT_EQ(HostCalls("ToOnshowVideo"), 1);
}

TEST_F(ShopTest, TheRequestedPageComesFirst) {
    const char* names[] = {"Props", "Gold", "Stamina"};
    for (int page : {2, 1, 0}) {
        Open(page);
        EXPECT_EQ(ShoppingPanel::Ins()->firstPage(), page);
        // The first row of that page is on screen without scrolling.
        EXPECT_TRUE(Click(Path(names[page], 0,
                               page == 0   ? "Prop_ShaLou"
                               : page == 1 ? "Gold_1"
                                           : "WatchAdsKT")));
        // Pressing a free offer can start a video, which must not stay open over the next page.
        DesktopHostActivity::CloseVideo();
    }
}

TEST_F(ShopTest, AVideoRewardAfterTheShopClosedStillPays) {
    Open(ShoppingPanelWidgets::kPageGold);
    ASSERT_TRUE(Buy("Gold", 5, "WatchAds"));
    ShoppingPanel::Ins()->Close();
    Run(0.3f);
    // Closing alone is not enough for this case. Clearing the pool afterwards removes the panel
    // itself, as the null instance below confirms, so the reward and its cooldown key cannot
    // depend on the panel that asked for the video.
    PoolManager::Ins()->ClearPool();
    Run(0.1f);
    EXPECT_EQ(ShoppingPanel::Ins(), nullptr);
    WatchVideo();
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_TRUE(KeyValueStore::Ins().HasKey("WatchAdsGetDisTime"));
}

}  // namespace
}  // namespace lp::test
