#pragma once
// The widgets of the shop template: the child indices and names that the template builder
// (scenes/ShopTemplate.cpp) creates and ShoppingPanel reaches. Declared once here; the builder
// creates the children in this order, and a test checks every index and path names the widget
// it should.
#include <array>

namespace lp::ShoppingPanelWidgets {

inline constexpr const char* kPath = "Prefabs/PopPrefabs/ShoppingPanel";
inline constexpr const char* kName = "ShoppingPanel";

/// Child 0 of the root: the body that slides in.
inline constexpr int kBody = 0;
inline constexpr const char* kBodyName = "Body";
/// Children of the body: the board with the list, then the award pop-up over it.
inline constexpr int kBoard = 0;
inline constexpr int kAward = 1;
inline constexpr const char* kBoardName = "Board";
inline constexpr const char* kAwardName = "AwardGoldPanel";
/// Children of the award pop-up: its board (the first two texts inside are the gold amount
/// and the diamond amount), then its close button.
namespace Award {
inline constexpr int kContent = 0;
inline constexpr int kClose = 1;
inline constexpr const char* kContentName = "Content";
inline constexpr const char* kCloseName = "CloseBtn";
inline constexpr const char* kGoldTextName = "GoldText";
inline constexpr const char* kDiamondTextName = "DiamondText";
}  // namespace Award

/// Paths from the root.
inline constexpr const char* kClose = "Body/Board/Top/CloseBtn";
inline constexpr const char* kScrollView = "Body/Board/ScrollView";
inline constexpr const char* kContent = "Body/Board/ScrollView/Viewport/Content";
inline constexpr const char* kWalletGold = "Body/Board/Top/Wallet/Gold";
inline constexpr const char* kWalletDiamonds = "Body/Board/Top/Wallet/Diamonds";

/// The pages, children of the content in page order until the panel moves one first: props,
/// gold and diamonds, stamina. A page holds its rows first ("Row_0", ...), then its header.
inline constexpr int kPageProps = 0, kPageGold = 1, kPageStamina = 2;
inline constexpr int kPageCount = 3;
inline constexpr std::array<const char*, kPageCount> kPageNames = {"Props", "Gold", "Stamina"};
inline constexpr const char* kRowPrefix = "Row_";
/// Layout of a page (canvas units): its header, then one row after another.
inline constexpr float kPageHeader = 76, kRowHeight = 140;

/// Children of a row: the picture, the name, the button, then the owned count ("X3") of a prop
/// row or a note.
namespace Row {
inline constexpr int kIcon = 0;
inline constexpr int kTitle = 1;
inline constexpr int kButton = 2;
inline constexpr int kCount = 3;
inline constexpr const char* kCountName = "Count";
/// The button's caption: the price, "免费", or the cooldown.
inline constexpr const char* kCaptionName = "Text";
}  // namespace Row

/// The props page: row r sells the prop `kPropSlots[r]` (index of the stored prop counts)
/// with the button `kPropButtons[r]`.
inline constexpr std::array<const char*, 5> kPropButtons = {
    "Prop_ShaLou", "Prop_YinLi", "Prop_Lift", "Prop_Back", "Prop_YunShi"};
inline constexpr std::array<int, 5> kPropSlots = {1, 2, 0, 3, 4};
/// The gold page: rows 0..4 the buttons "Gold_1" .. "Gold_5" (row 0 free for a video),
/// row 5 the free diamonds.
inline constexpr std::array<const char*, 5> kGoldButtons = {"Gold_1", "Gold_2", "Gold_3", "Gold_4",
                                                            "Gold_5"};
inline constexpr int kFreeDiamondRow = 5;
inline constexpr const char* kFreeDiamondButton = "WatchAds";
/// The stamina page: row 0 free for a video, row 1 for diamonds.
inline constexpr int kFreeStaminaRow = 0, kBuyStaminaRow = 1;
inline constexpr const char* kFreeStaminaButton = "WatchAdsKT";
inline constexpr const char* kBuyStaminaButton = "BuyKT";

}  // namespace lp::ShoppingPanelWidgets
