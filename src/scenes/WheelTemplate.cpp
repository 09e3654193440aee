// "Prefabs/PopPrefabs/TurnTablePanel": the tree RotaryTablePanel.h describes.
#include <cmath>
#include <string>

#include "core/Button.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "lobby/RotaryTablePanel.h"
#include "lobby/TurnTablePanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PopPanelKit.h"

namespace lp {

namespace {

using kit::Label;

// Art and texts for one sector. The wheel uses the icon and amount, the award panel the same icon
// with the longer text.
struct SectorPrize {
    const char* icon;
    const char* amount;  ///< on the wheel
    const char* award;   ///< on the award panel
};
// Sector order is the prize table's (RotaryTablePanel.cpp).
constexpr SectorPrize kSectors[RotaryTablePanel::kSectorCount] = {
    {"Coin", "500", "金币 ×500"},        {"Gold_Pile", "1500", "金币 ×1500"},
    {"Gold_Pile", "2500", "金币 ×2500"}, {"Diamond", "10", "钻石 ×10"},
    {"Diamond_Pile", "30", "钻石 ×30"},  {"Prop_0", "×1", "额外生命 ×1"},
    {"Prop_1", "×1", "沙漏 ×1"},         {"Prop_2", "×1", "引力 ×1"},
    {"Prop_3", "×1", "时光倒流 ×1"},     {"Prop_4", "×1", "陨石雨 ×1"},
};
// Length of a wedge from hub to rim. The frame (2 * 236 + 52 = 524 across), the prizes and the
// pointer are placed from it.
constexpr float kRadius = 236;

/// The wheel: sector i is a wedge turned 36 degrees further clockwise for each i, its tip at
/// the hub, with its prize on it.
Transform* BuildWheel(Transform* board, RotaryTablePanel* panel) {
    Transform* wheel =
        ui::CreateRect(board, "Wheel", UiAnchors::Center(), {0, 110}, {560, 560})->transform;
    kit::Icon(wheel, "Frame", {0, 0}, {2 * kRadius + 52, 2 * kRadius + 52}, "WheelFrame");
    // A zero-size object at the hub that holds just the wedges. Turning it moves the prizes while
    // the frame, hub and pointer, its siblings, stay still.
    Transform* sectors =
        ui::CreateRect(wheel, "Sectors", UiAnchors::Center(), {0, 0}, {0, 0})->transform;
    // The chord of a 36 degree wedge, twice the radius times the sine of half the angle: 472 *
    // 0.309 = 145.9. The extra 2 percent (148.8) makes neighbours overlap slightly, so no seam
    // shows.
    const float width = 2 * kRadius * std::sin(18 * kDegToRad) * 1.02f;
    for (int i = 0; i < RotaryTablePanel::kSectorCount; ++i) {
        Image* sector =
            ui::CreateImage(sectors, TurnTablePanelWidgets::kSectorPrefix + std::to_string(i),
                            UiAnchors::Center(), {0, 0}, {width, kRadius}, kit::Ui("WheelSector"));
        sector->raycastTarget = false;
        RectTransform* rt = sector->transform->rect();
        // The pivot moves to the middle of the bottom edge, the wedge's tip, and the position is
        // then set to the hub. With a centred pivot the rotation below would spin each wedge about
        // its own middle.
        rt->pivot = {0.5f, 0};
        rt->SetAnchoredPosition({0, 0});
        // Negative angles turn clockwise: sector 0 points straight up, sector 3 is at -108
        // degrees.
        sector->transform->localEulerAngles = {0, 0, -36.0f * i};
        const SectorPrize& prize = kSectors[i];
        // Anchored to the tip and measured along the wedge: the icon 165 out, the amount 111. As
        // children they turn with their sector.
        kit::Icon(sector->transform, "Prize", {0, kRadius * 0.7f}, {66, 66}, prize.icon,
                  UiAnchors::Bottom());
        Label(sector->transform, "Amount", {0, kRadius * 0.47f}, {90, 32}, prize.amount, 24,
              Color::White(), 2.5f, UiAnchors::Bottom());
    }
    panel->rewardImgTran = sectors;
    kit::Icon(wheel, "Hub", {0, 0}, {120, 120}, "WheelHub");
    // Stands 22 beyond the rim at the top, over sector 0 while the sectors are unturned.
    kit::Icon(wheel, "Pointer", {0, kRadius + 22}, {60, 80}, "WheelPointer")
        ->transform->localEulerAngles = {0, 0, 180};
    return wheel;
}

// Builds the two ways to draw side by side and stores in the panel the buttons and the parts that
// change.
void BuildButtons(Transform* board, RotaryTablePanel* panel) {
    // The free (or video) draw: the caption, the label under it ("x1", the countdown) and the
    // video icon once today's free draw is used.
    Button* ads = ui::CreateButton(board, "DrawByAdsBtn", UiAnchors::Center(), {-150, -250},
                                   {260, 110}, "", {}, kit::Ui("Button_Green"));
    // Sliced, so that stretching the art to 260 by 110 keeps its corners in shape.
    ads->gameObject->GetComponent<Image>()->type = ImageType::Sliced;
    ads->pressedScale = 0.94f;
    Text* caption = Label(ads->transform, "FreeLuckText", {0, 15}, {200, 50}, "免费抽奖", 34,
                          Color::White(), 2.5f);
    panel->freeLuckTextTrans = caption->transform;
    panel->timeText = Label(ads->transform, "TimeText", {0, -26}, {200, 34}, "x1", 26,
                            Color::Rgb(255, 250, 200), 2);
    panel->watchByAdsObj =
        kit::Icon(ads->transform, "VideoIcon", {-112, 30}, {60, 60}, "Video")->gameObject;
    panel->drawByAdsBtn = ads;

    // The "1500" is a caption; nothing here sets the amount that a draw costs.
    Button* gold = kit::CandyButton(board, "DrawByDisBtn", {150, -250}, {260, 110}, "1500",
                                    "Button_Orange", "Coin");
    Label(gold->transform, "Caption", {0, 70}, {240, 36}, "金币抽奖", 24, kit::kInkSoft);
    panel->drawByDisBtn = gold;
}

// Builds the award pop-up. As `group` is captured by reference and read after the call, the
// callback has to run inside RewardPopup.
void BuildAward(Transform* body, RotaryTablePanel* panel) {
    Button* close = nullptr;
    Transform* group = nullptr;
    GameObject* award = kit::RewardPopup(
        body, "AwardPanel", "恭喜获得",
        [&group](Transform* board) {
            group = ui::CreateRect(board, "AwardGroup", UiAnchors::Center(), {0, 10}, {300, 300})
                        ->transform;
            // Items are added in sector order, in one place and hidden, so a sector's index is
            // also the index of its award.
            for (int i = 0; i < RotaryTablePanel::kSectorCount; ++i) {
                Transform* item =
                    ui::CreateRect(group, TurnTablePanelWidgets::kAwardPrefix + std::to_string(i),
                                   UiAnchors::Center(), {}, {300, 300})
                        ->transform;
                kit::Icon(item, "Icon", {0, 30}, {170, 170}, kSectors[i].icon);
                Label(item, "Text", {0, -95}, {320, 56}, kSectors[i].award, 40, kit::kInk);
                item->gameObject->SetActive(false);
            }
        },
        close);
    panel->awardPanel = award;
    panel->awardGroup = group;
    panel->awardCloseBtn = close;
}

}  // namespace

// Builds the wheel panel and returns its root. The component comes first, because the three
// helpers below fill in its fields.
GameObject* BuildTurnTablePanel() {
    GameObject* root = nullptr;
    Transform* body = kit::PopRoot(root, TurnTablePanelWidgets::kName, kit::PopKind::Page);
    auto* panel = root->AddComponent<RotaryTablePanel>();
    const Vec2 size{660, 900};
    Transform* board = kit::TitledBoard(body, {0, -10}, size, "幸运转盘")->transform;
    panel->closeBtn = kit::CornerClose(board, size);
    Label(board, "Tip", {0, -350}, {600, 40}, "每天免费抽一次，看视频还能再抽", 24, kit::kInkSoft);
    BuildWheel(board, panel);
    BuildButtons(board, panel);
    // Index 0 is the plain wedge that BuildWheel puts on each sector, index 1 the lit one.
    panel->RotaryBgSprites = {kit::Ui("WheelSector"), kit::Ui("WheelSectorLit")};
    BuildAward(body, panel);
    return root;
}

}  // namespace lp
