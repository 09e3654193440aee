// "Prefabs/PopPrefabs/ShoppingPanel": the tree ShoppingPanel.h describes.
#include <string>

#include "core/Button.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/ScrollRect.h"
#include "lobby/ShoppingPanel.h"
#include "lobby/ShoppingPanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PopPanelKit.h"

namespace lp {

namespace {

namespace W = ShoppingPanelWidgets;
using kit::Label;
// Width of a row, its page's header and, with 20 more, the scroll view. The x offsets in AddRow
// are measured from half of it, so the row's edges are at -300 and 300.
constexpr float kRowWidth = 600;

// Fixed texts and art for one row, read by AddRow. No field may be null: note[0] is read directly,
// and a row without a note carries an empty string instead.
struct Offer {
    const char* button;  ///< the button's name
    const char* icon;
    const char* title;
    const char* desc;
    const char* price;     ///< the button's caption
    const char* currency;  ///< the caption's icon: "Coin", "Diamond" or "Video" (free)
    const char* note;      ///< child 3: the owned count (props) or a note
};

// Row order and button names are the panel's contract (ShoppingPanel.h).
constexpr Offer kProps[] = {
    {W::kPropButtons[0], "Prop_1", "沙漏", "开局在轨道上放置沙漏", "1500", "Coin", "X0"},
    {W::kPropButtons[1], "Prop_2", "引力", "开局炮台旁出现道具球", "1500", "Coin", "X0"},
    {W::kPropButtons[2], "Prop_0", "额外生命", "开局多3条生命", "1000", "Coin", "X0"},
    {W::kPropButtons[3], "Prop_3", "时光倒流", "局内技能：球链后退", "15", "Diamond", "X0"},
    {W::kPropButtons[4], "Prop_4", "陨石雨", "局内技能：陨石砸落消除", "30", "Diamond", "X0"},
};
// Five gold offers, then the free diamonds, which share the page but have a button name of their
// own. The row index comes from the position here, so inserting an entry renumbers the rows after
// it.
constexpr Offer kGold[] = {
    {W::kGoldButtons[0], "Coin", "1000金币", "看视频免费领取", "免费", "Video", ""},
    {W::kGoldButtons[1], "Coin", "1050金币", "超值小袋", "10", "Diamond", "赠5%"},
    {W::kGoldButtons[2], "Gold_Pile", "5500金币", "一堆金币", "50", "Diamond", "赠10%"},
    {W::kGoldButtons[3], "Gold_Pile", "11500金币", "一箱金币", "100", "Diamond", "赠15%"},
    {W::kGoldButtons[4], "Gold_Pile", "24000金币", "金山银山", "200", "Diamond", "赠20%"},
    {W::kFreeDiamondButton, "Diamond", "10钻石", "看视频免费领取", "免费", "Video", ""},
};
// Both rows give the same stamina point; they differ in the button's name and in the currency,
// which picks the button's colour and icon.
constexpr Offer kStamina[] = {
    {W::kFreeStaminaButton, "Heart", "1点体力", "看视频免费领取", "免费", "Video", ""},
    {W::kBuyStaminaButton, "Heart", "1点体力", "用钻石补充体力", "15", "Diamond", ""},
};

// Picks the button art for a currency. The parameter is a std::string so that == compares the
// text; two const char* would compare addresses. Anything other than "Video" or "Coin" gets the
// blue button.
const char* ButtonStyle(const std::string& currency) {
    if (currency == "Video") return "Button_Green";
    return currency == "Coin" ? "Button_Orange" : "Button_Blue";
}

// Builds one offer's row. The numbers after the calls are child indices, so the button has to be
// made before the note, and a new child belongs after both.
void AddRow(Transform* page, int index, const Offer& offer) {
    // The row's centre, measured down from the page's top: the header, the rows before it and half
    // its own height. Index 2 lies 2.5 row heights below the header.
    const float top = W::kPageHeader + W::kRowHeight * (index + 0.5f);
    Image* row = kit::ItemRow(page, W::kRowPrefix + std::to_string(index), top, kRowWidth,
                              offer.icon, offer.title, offer.desc);
    // The centre is at 300 - 104 = 196, so the 176 wide button reaches from 108 to 284 and stops
    // 16 short of the row's right edge.
    kit::CandyButton(row->transform, offer.button, {kRowWidth * 0.5f - 104, 0}, {176, 80},
                     offer.price, ButtonStyle(offer.currency), offer.currency);  // 2
    // A leading 'X' marks an owned count: "X0" gets the count's name, place and colour. "赠5%"
    // starts with another byte and an empty note with the terminator, so both go the other way.
    const bool count = offer.note[0] == 'X';
    // Made even when the note is empty, so that child 3 exists in each row. A count sits low on
    // the left at (-204, -36), a note high on the left at (-234, 44).
    Text* note = Label(row->transform, count ? W::Row::kCountName : "Note",
                       count ? Vec2{-kRowWidth * 0.5f + 96, -36} : Vec2{-kRowWidth * 0.5f + 66, 44},
                       {90, 34}, offer.note, count ? 26 : 20,
                       count ? Color::White() : Color::Rgb(230, 60, 40), count ? 2.5f : 0);  // 3
    // A note with text is tilted 12 degrees counter-clockwise like a sticker; counts stay level.
    if (!count && offer.note[0]) note->transform->localEulerAngles = {0, 0, 12};
}

// Builds one page: a header and `count` rows read from `offers`, which must hold at least that
// many entries. The caller keeps the returned rectangle in the panel's ContextLayer.
RectTransform* AddPage(Transform* content, const std::string& name, const std::string& title,
                       const char* icon, const Offer* offers, int count) {
    // The last row's slot ends at the header plus count row heights, which leaves a margin of 8 at
    // the bottom. The props page is the header, five rows and 8.
    const float height = W::kPageHeader + W::kRowHeight * count + 8;
    RectTransform* page =
        ui::CreateRect(content, name, UiAnchors::StretchWidth(1), {}, {0, height});
    // With the pivot on the top edge the page hangs down from its position, so a longer page grows
    // downwards and its top stays put.
    page->pivot = {0.5f, 1};
    for (int i = 0; i < count; ++i) AddRow(page->transform, i, offers[i]);
    // The header comes after the rows: the rows are the page's first children.
    Transform* header =
        ui::CreateRect(page->transform, "Header", UiAnchors::Top(), {0, -40}, {kRowWidth, 60})
            ->transform;
    Image* bar =
        ui::CreateImage(header, "Bar", UiAnchors::Center(), {0, 0}, {kRowWidth, 50},
                        kit::Ui("TitleBanner"), Color::Rgb(255, 235, 200), ImageType::Sliced);
    // The bar is decoration, so it is kept from taking pointer input.
    bar->raycastTarget = false;
    // The icon's place depends on the measured title, so that it stays beside the text whatever
    // its length: a title 120 wide puts the icon's centre at -60 - 26 = -86.
    const float w = kit::TextWidth(title, 30);
    kit::Icon(header, "Icon", {-w * 0.5f - 26, 4}, {44, 44}, icon);
    Label(header, "Text", {14, 4}, {kRowWidth - 120, 44}, title, 30, Color::White(), 2);
    return page;
}

// Adds the reward pop-up with one text per currency. The callback receives the pop-up's board and
// fills it.
void BuildAward(Transform* body) {
    Button* close = nullptr;
    kit::RewardPopup(
        body, W::kAwardName, "恭喜获得",
        [](Transform* board) {
            // Text 0 the gold, text 1 the diamonds: ShowAwardGoldPanel fills one of them.
            for (auto [name, icon] : {std::pair{W::Award::kGoldTextName, "Gold_Pile"},
                                      {W::Award::kDiamondTextName, "Diamond_Pile"}}) {
                // Both texts have the same position, which works because one of them is meant to
                // show at a time. The icon is a child of its text, so hiding the text's object
                // hides the icon too.
                Text* t = Label(board, name, {60, -20}, {220, 80}, "0", 60, kit::kGold, 3,
                                UiAnchors::Center(), TextAlign::MiddleLeft);
                kit::Icon(t->transform, "Icon", {-190, 0}, {140, 140}, icon);
            }
        },
        close);
}

}  // namespace

// Builds the whole shop and returns its root. PopRoot sets `root` and returns the body, so it has
// to run before the component is added; after that each widget the panel needs is stored in it as
// it is made.
GameObject* BuildShoppingPanel() {
    GameObject* root = nullptr;
    Transform* body = kit::PopRoot(root, W::kName, kit::PopKind::Page);
    auto* panel = root->AddComponent<ShoppingPanel>();

    // The board reaches from under the lobby's top bar to above its tab bar, whatever the
    // screen's height.
    RectTransform* board =
        ui::CreateImage(body, "Board", UiAnchors::StretchHeight(0.5f), {0, -30}, {680, -360},
                        kit::Ui("PanelFrame"), Color::White(), ImageType::Sliced)
            ->transform->rect();
    // A thin strip on the board's top edge. The board is 360 shorter than its parent, so its
    // height varies; the title, close button and wallet hang from this strip and keep their
    // distance from the top.
    RectTransform* top =
        ui::CreateRect(board->transform, "Top", UiAnchors::Top(), {0, 0}, {680, 10});
    kit::Ribbon(top->transform, "Title", {0, -2}, 420, "商店");
    panel->CloseBtn = kit::IconButton(top->transform, "CloseBtn", {318, -22}, {84, 84}, "Close");
    Label(top->transform, "Slogan", {0, -76}, {600, 36}, "道具、金币、体力，一站补给", 24,
          kit::kInkSoft);
    // What the player holds, kept up to date by the panel.
    Image* wallet =
        ui::CreateImage(top->transform, "Wallet", UiAnchors::Top(), {0, -160}, {560, 64},
                        kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
    wallet->raycastTarget = false;
    kit::Icon(wallet->transform, "CoinIcon", {-230, 0}, {50, 50}, "Coin");
    // Both wallet texts start at "0" and are left-aligned, so a longer number grows away from its
    // icon.
    panel->walletGold = Label(wallet->transform, "Gold", {-115, 0}, {180, 50}, "0", 30, kit::kInk,
                              0, UiAnchors::Center(), TextAlign::MiddleLeft);
    kit::Icon(wallet->transform, "DiamondIcon", {20, 0}, {50, 50}, "Diamond");
    panel->walletDiamonds = Label(wallet->transform, "Diamonds", {135, 0}, {180, 50}, "0", 30,
                                  kit::kInk, 0, UiAnchors::Center(), TextAlign::MiddleLeft);

    // The list grows with the board; the panel places it for the screen class.
    ScrollRect* scroll =
        ui::CreateScrollView(board->transform, "ScrollView", UiAnchors::StretchHeight(0.5f),
                             {0, -100}, {kRowWidth + 20, -340}, 2080);
    // The view is 340 shorter than the board and sits 100 below its middle. That leaves 170 + 100
    // = 270 above it for the title and wallet, and 70 below.
    panel->ScrollViewMaskBGTrans = scroll->transform->rect();
    panel->ContextTrans = scroll->content;
    Transform* content = scroll->content->transform;
    // One page constant picks both the slot and the object's name, which keeps them in step. The
    // last argument is the table's length written by hand: change it together with the table,
    // since a larger number would read past the end and a smaller one would drop rows.
    panel->ContextLayer[W::kPageProps] =
        AddPage(content, W::kPageNames[W::kPageProps], "道具", "Gift", kProps, 5);
    panel->ContextLayer[W::kPageGold] =
        AddPage(content, W::kPageNames[W::kPageGold], "金币 · 钻石", "Coin", kGold, 6);
    panel->ContextLayer[W::kPageStamina] =
        AddPage(content, W::kPageNames[W::kPageStamina], "体力", "Heart", kStamina, 2);

    // Made after the board, so that it follows the board under the same body.
    BuildAward(body);
    return root;
}

}  // namespace lp
