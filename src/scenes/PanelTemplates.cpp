/*
 * Builds the pause, level-result and challenge-end pop-ups in code and hands their builder
 * functions to Resources under fixed paths. Each builder starts from a dim full-screen root, hangs
 * a body under it and fills that body through small helpers for rows, values, stickers and boards.
 * The order in which siblings are created is part of the contract, because they are looked up by
 * child index; where a widget appears is set by its position instead. No click handlers are
 * attached here, so whoever opens a panel has to wire its buttons.
 */
#include "scenes/PanelTemplates.h"

#include <string>

#include "core/AppServices.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "core/Resources.h"
#include "core/Toggle.h"
#include "foundation/PlayerAssets.h"
#include "game/GameManager.h"
#include "game/GameEndPanelWidgets.h"
#include "game/GameOverPanelWidgets.h"
#include "game/PausePanelWidgets.h"
#include "scenes/PanelKit.h"

namespace lp {

namespace {

using kit::Label;

/// The watch-video offer, in the words the game uses when it switches the offer back to video.
constexpr const char* kWatchAdsCaption = "看视频可额外获得1500金币";

/// The desktop's keys, under the pause panel.
constexpr const char* kDesktopKeys =
    "移动鼠标瞄准，单击发射 · 右键或空格 换球\nEsc 返回 / 暂停 · P 暂停或继续 · F11 全屏";

/// The root of a pop-up panel: a full-screen dim backdrop that takes every touch.
GameObject* PanelRoot(const char* name) {
    GameObject* root = GameObject::Create(name);
    kit::Backdrop(root);
    return root;
}

// A plain centred rectangle that only holds children, so a page or a set of pictures can be moved
// or switched as one and counts as a single child of its parent. The default size equals that of
// the success board.
Transform* Group(Transform* parent, const std::string& name, Vec2 pos = {},
                 Vec2 size = {600, 780}) {
    return ui::CreateRect(parent, name, UiAnchors::Center(), pos, size)->transform;
}

/// A caption on the left of a board row and its value on the right.
Text* Caption(Transform* parent, const std::string& name, float y, const std::string& text) {
    // Spans x -230 to -20 (centre -125, width 210), so it ends before a Value at the default x,
    // which starts at 0. Callers pair the two by passing the same y.
    return Label(parent, name, {-125, y}, {210, 56}, text, 32, kit::kInkSoft, 0,
                 UiAnchors::Center(), TextAlign::MiddleLeft);
}
Text* Value(Transform* parent, const std::string& name, float y, float x = 115) {
    // The text is left aligned, so x decides where the digits start, at x - 115. The default
    // starts them at 0; 175 starts them at 60, leaving room for a coin in front.
    return Label(parent, name, {x, y}, {230, 60}, "0", 42, kit::kInk, 0, UiAnchors::Center(),
                 TextAlign::MiddleLeft);
}

/// A slanted "新纪录" sticker.
GameObject* RecordMark(Transform* parent, const std::string& name, Vec2 pos) {
    Image* badge = ui::CreateImage(parent, name, UiAnchors::Center(), pos, {150, 56},
                                   kit::Ui("Badge"), Color::White(), ImageType::Sliced);
    // The sticker is decoration and must not take touches meant for what lies under it.
    badge->raycastTarget = false;
    // The label is a child of the badge, so this tilt turns the caption with it.
    badge->transform->localEulerAngles = {0, 0, -12};
    Label(badge->transform, "Text", {0, 2}, {140, 50}, "新纪录", 30, Color::White(), 2);
    return badge->gameObject;
}

// --- Pause panel ------------------------------------------------------------------------

/// A switch row: child 0 the toggle (its child 0 the "off" look, child 1 the "on" look),
/// then the icon and the caption.
void SwitchRow(Transform* body, const std::string& name, float y, const std::string& icon,
               const std::string& caption) {
    Image* row = ui::CreateImage(body, name, UiAnchors::Center(), {0, y}, {460, 96},
                                 kit::Ui("PropSlot"), Color::White(), ImageType::Sliced);
    row->raycastTarget = false;
    // The whole row is the toggle's hit area.
    Image* hit = ui::CreateImage(row->transform, "Toggle", UiAnchors::Stretch(), {}, {}, nullptr,
                                 Color{1, 1, 1, 0});
    // The image under the toggle is fully transparent and is there to receive the pointer. Both
    // marks are icons, which let touches through to it.
    auto* toggle = hit->gameObject->AddComponent<Toggle>();
    toggle->targetGraphic = hit;
    Image* off = kit::Icon(hit->transform, "OffMark", {150, 0}, {120, 60}, "ToggleOff");
    Image* on = kit::Icon(hit->transform, "OnMark", {150, 0}, {120, 60}, "ToggleOn");
    toggle->graphic = on;
    // The row starts switched on, so the off mark is hidden to match. Only the on mark is given to
    // the toggle as its graphic; nothing here links the off mark to it. Setting the state without
    // notifying keeps construction from counting as a change by the player.
    off->enabled = false;
    toggle->SetIsOnWithoutNotify(true);
    kit::Icon(row->transform, "Icon", {-170, 0}, {66, 66}, icon);
    Label(row->transform, "Label", {-40, 2}, {170, 60}, caption, 34, kit::kInk, 0,
          UiAnchors::Center(), TextAlign::MiddleLeft);
}

// Creation order gives the body its indices: title 0, music 1, sound 2, restart 3, continue 4, tip
// 5, badge 6, vibration 7. A widget inserted between them would shift those after it.
GameObject* BuildPausePanel() {
    namespace W = PausePanelWidgets;
    GameObject* root = PanelRoot(W::kName);
    Transform* body = kit::Board(&root->transform, W::kBodyName, {0, 0}, {580, 760})->transform;
    kit::Ribbon(body, "Title", {0, 372}, 420, "暂停");
    SwitchRow(body, "Music", 200, "Music", "音乐");
    SwitchRow(body, "Sound", 90, "Sound", "音效");
    kit::CandyButton(body, "Restart", {-130, -270}, {236, 100}, "重新开始", "Button_Orange",
                     "Restart");
    kit::CandyButton(body, "Continue", {130, -270}, {236, 100}, "继续游戏", "Button_Green", "Play");
    Text* tip = Label(body, "Tip", {0, -142}, {480, 80}, "小提示：连续命中同色球可获得连击奖励", 26,
                      kit::kInkSoft);
    tip->wrap = true;
    Image* badge = kit::Icon(body, "Badge", {215, 392}, {70, 70}, "Star");
    // Icons let touches through by default; this one has to receive them.
    badge->raycastTarget = true;
    // On screen this is the third switch, 110 below the sound row (200, 90, -20), but it is
    // created after the badge so the earlier indices hold. The key hints come last, so leaving
    // them out on Android moves no other index.
    SwitchRow(body, "Vibration", -20, "Vibration", "震动");
    // A keyboard and mouse do more than a finger: the pause panel says how (not on a phone).
    if (!AppServices::Ins().IsAndroid())
        Label(body, "Keys", {0, -432}, {640, 80}, kDesktopKeys, 26, Color::White(), 2.5f)->wrap =
            true;
    return root;
}

// --- Level result panel ---------------------------------------------------------------------

void BuildSuccessPage(Transform* body) {
    Transform* page =
        kit::Board(body, GameOverPanelWidgets::kSucceedName, {0, 20}, {600, 780})->transform;
    // Bundles the inner board and the ribbon into one child, so the two buttons follow at 1 and 2,
    // and the score, best, gold, stars, video button and record mark at 3 to 8.
    Transform* decor = Group(page, "Decor");
    Image* inner = ui::CreateImage(decor, "Inner", UiAnchors::Center(), {0, 20}, {520, 250},
                                   kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
    inner->raycastTarget = false;
    kit::Ribbon(decor, "Title", {0, 385}, 440, "过关成功");
    kit::CandyButton(page, "rive", {-110, -320}, {216, 96}, "再玩一次", "Button_Blue", "Restart");
    kit::CandyButton(page, "next", {130, -320}, {216, 96}, "下一关", "Button_Green", "Play");
    Value(page, "ScoreText", 95);
    Value(page, "BestScoreText", 20);
    // Starts at x 60 instead of 0 to clear the coin picture, which covers x 1 to 51.
    Text* gold = Value(page, "GoldText", -55, 175);
    gold->color = Color::Rgb(196, 120, 0);
    Transform* stars = Group(page, "Stars", {0, 235}, {420, 150});
    const Vec2 at[3] = {{-132, -12}, {0, 14}, {132, -12}};
    const float size[3] = {104, 128, 104};
    // Two passes keep the empty slots at indices 0 to 2 and the stars at 3 to 5, so star i is
    // child i + 3. Both use the same spot and size, so hiding a star leaves its slot showing.
    for (int i = 0; i < 3; ++i)
        kit::Icon(stars, "Slot_" + std::to_string(i), at[i], {size[i], size[i]}, "StarEmpty");
    for (int i = 0; i < 3; ++i)
        kit::Icon(stars, "Star_" + std::to_string(i), at[i], {size[i], size[i]}, "Star");
    kit::CandyButton(page, "WatchAds", {0, -180}, {500, 92}, kWatchAdsCaption, "Button_Orange",
                     "Video");
    RecordMark(page, "RecordBest", {215, 130});
    // Fixed captions and the coin go last, so adding one does not shift the widgets above. Each
    // caption repeats the y of its value and has to move with it.
    Caption(page, "ScoreCaption", 95, "本次得分");
    Caption(page, "BestCaption", 20, "最高得分");
    Caption(page, "GoldCaption", -55, "获得金币");
    kit::Icon(page, "CoinIcon", {26, -55}, {50, 50}, "Coin");
}

// Has no board of its own: its offset and size repeat those of "Frame" in BuildGameOverPanel,
// which lies behind this page and the revive page. Change all three together.
void BuildFailurePage(Transform* side) {
    Transform* page = Group(side, GameOverPanelWidgets::Failed::kFailPageName, {0, 20}, {600, 700});
    Value(page, "ScoreText", 110);
    Value(page, "BestScoreText", 35);
    kit::CandyButton(page, "quit", {-130, -265}, {236, 96}, "返回大厅", "Button_Blue", "Home");
    kit::CandyButton(page, "rive", {130, -265}, {236, 96}, "再试一次", "Button_Green", "Restart");
    kit::Ribbon(page, "Title", {0, 345}, 440, "挑战失败");
    Caption(page, "ScoreCaption", 110, "本次得分");
    Caption(page, "BestCaption", 35, "最高得分");
    Text* tip =
        Label(page, "Tip", {0, -125}, {480, 60}, "别灰心，换个角度再试一次！", 28, kit::kInkSoft);
    tip->wrap = true;
}

void BuildRevivePage(Transform* side) {
    namespace W = GameOverPanelWidgets::RevivePage;
    Transform* page =
        Group(side, GameOverPanelWidgets::Failed::kRevivePageName, {0, 20}, {600, 700});
    // Without a GameManager the price shown is 30. The caption is fixed when the panel is built,
    // so a later change of the count does not reach it.
    const int cost = GameManager::Ins() ? GameManager::Ins()->ReviveDiamondCount : 30;
    kit::CandyButton(page, W::kDiamondName, {0, -150}, {420, 96},
                     std::to_string(cost) + " 钻石复活", "Button_Blue", "Diamond");
    kit::CandyButton(page, W::kAdvertName, {0, -262}, {420, 96}, "看视频免费复活", "Button_Orange",
                     "Video");
    // The page's top right corner is at (300, 350), so this 80-unit button sticks out by 6 to the
    // right and 8 at the top.
    kit::IconButton(page, W::kCloseName, {266, 318}, {80, 80}, "Close");
    kit::Ribbon(page, "Title", {0, 345}, 400, "复活");
    kit::Icon(page, "Heart", {0, 120}, {120, 120}, "Heart");
    Label(page, "Message", {0, 30}, {500, 56}, "生命耗尽！是否复活继续挑战？", 32, kit::kInk);
    // What the player holds when the offer opens (the panel is built afresh each time).
    kit::Icon(page, "WalletIcon", {-50, -42}, {44, 44}, "Diamond");
    // Starts at x -22 (78 minus half of 200), just right of the diamond picture, which ends at
    // -28.
    Label(page, "Wallet", {78, -40}, {200, 50},
          "拥有 " + std::to_string(PlayerAssets::UserDiamondCount()), 28, kit::kInkSoft, 0,
          UiAnchors::Center(), TextAlign::MiddleLeft);
}

// The failed side holds the frame at index 0, then the fail page and the revive page, so the
// shared board comes before the pages that lie on it. This builder hides none of the pages;
// picking the one to show is left to the panel's user.
GameObject* BuildGameOverPanel() {
    namespace W = GameOverPanelWidgets;
    GameObject* root = PanelRoot(W::kName);
    Transform* body = Group(&root->transform, W::kBodyName, {}, {720, 1280});
    BuildSuccessPage(body);
    Transform* side = Group(body, W::kFailedName, {}, {720, 1280});
    Image* frame = kit::Board(side, "Frame", {0, 20}, {600, 700});
    Image* inner =
        ui::CreateImage(frame->transform, "Inner", UiAnchors::Center(), {0, 40}, {520, 260},
                        kit::Ui("PanelInner"), Color::White(), ImageType::Sliced);
    inner->raycastTarget = false;
    BuildFailurePage(side);
    BuildRevivePage(side);
    return root;
}

// --- End panel of the daily and endless modes -------------------------------------------------

Image* FramedBoard(Transform* parent, Vec2 pos, Vec2 size, Vec2 innerPos, Vec2 innerSize) {
    // The inner picture hangs under the frame, so innerPos counts from the frame's centre: {0, 72}
    // in a frame at {0, 40} lands at y 112 of the parent.
    Image* frame = kit::Board(parent, "Frame", pos, size);
    ui::CreateImage(frame->transform, "Inner", UiAnchors::Center(), innerPos, innerSize,
                    kit::Ui("PanelInner"), Color::White(), ImageType::Sliced)
        ->raycastTarget = false;
    return frame;
}

void BuildEveryDayUI(Transform* succeed) {
    Transform* ui = Group(succeed, "EveryDayUI");
    kit::Ribbon(ui, "Title", {0, 405}, 440, "挑战成功");
    kit::Icon(ui, "Calendar", {0, 258}, {84, 84}, "Calendar");
    Text* context = Label(ui, "ContextText", {0, 170}, {480, 90}, "", 32, kit::kInk);
    // Wrapping keeps a longer sentence within its 480 units.
    context->wrap = true;
    Label(ui, "AwardCaption", {0, 80}, {400, 50}, "获得奖励", 30, kit::kInkSoft);
    kit::Icon(ui, "DiamondIcon", {-50, 4}, {84, 84}, "Diamond");
    // The amount is a literal caption, not read from any award data.
    Label(ui, "AwardText", {100, 4}, {160, 70}, "+10", 52, kit::kInk, 0, UiAnchors::Center(),
          TextAlign::MiddleLeft);
}

/// One award picture: the icon with the amount under it.
void Award(Transform* parent, int index, const std::string& icon, const std::string& amount) {
    Transform* award = Group(parent, "Award_" + std::to_string(index), {}, {200, 130});
    kit::Icon(award, "Icon", {0, 14}, {88, 88}, icon);
    Label(award, "Amount", {0, -44}, {220, 40}, amount, 30, kit::kInk);
    // The awards share one centre and would cover each other, so each starts hidden and showing
    // one means activating that child alone.
    award->gameObject->SetActive(false);
}

void BuildEndLessUI(Transform* succeed) {
    Transform* ui = Group(succeed, "EndLessUI");
    kit::Ribbon(ui, "Title", {0, 405}, 440, "无尽模式");
    RecordMark(ui, "RecordBest", {210, 262});
    Caption(ui, "ScoreCaption", 215, "本次得分");
    Value(ui, "ScoreText", 215);
    Caption(ui, "BestCaption", 145, "最高得分");
    Value(ui, "BestScoreText", 145);
    Label(ui, "AwardCaption", {0, 75}, {400, 50}, "难度奖励", 30, kit::kInkSoft);
    // Award i goes with tier i + 1: an extra life, a meteor, gold, diamonds, more diamonds.
    Transform* awards = Group(ui, "Award", {0, -2}, {200, 130});
    // The index passed, the creation order and the tier have to agree: tier 3 is Award_2, the 2500
    // gold. The amounts are captions only, so a changed award needs a changed text here.
    Award(awards, 0, "Prop_0", "额外生命 ×1");
    Award(awards, 1, "Prop_4", "陨石 ×1");
    Award(awards, 2, "Gold_Pile", "金币 ×2500");
    Award(awards, 3, "Diamond", "钻石 ×25");
    Award(awards, 4, "Diamond_Pile", "钻石 ×50");
}

// Both modes share the success branch: their groups are siblings over one frame, and the two
// buttons after them serve either mode. The groups occupy the same area, so only one should be
// visible at a time.
GameObject* BuildGameEndPanel() {
    GameObject* root = PanelRoot(GameEndPanelWidgets::kName);
    Transform* body = Group(&root->transform, GameEndPanelWidgets::kBodyName, {}, {720, 1280});
    Transform* succeed = Group(body, "Succeed", {}, {720, 1280});
    FramedBoard(succeed, {0, 40}, {600, 800}, {0, 72}, {520, 420});
    BuildEveryDayUI(succeed);
    BuildEndLessUI(succeed);
    kit::CandyButton(succeed, "WatchAds", {0, -180}, {500, 92}, kWatchAdsCaption, "Button_Orange",
                     "Video");
    kit::CandyButton(succeed, "BackBtn", {0, -290}, {300, 96}, "返回大厅", "Button_Green", "Home");

    // This branch has its own "BackBtn", so a lookup by path has to name the branch as well.
    Transform* failed = Group(body, "Failed", {}, {720, 1280});
    FramedBoard(failed, {0, 0}, {600, 640}, {0, 40}, {520, 260});
    kit::Ribbon(failed, "Title", {0, 325}, 440, "挑战失败");
    // This message and the endless one below fill the same rectangle, so one of them has to be
    // hidden when the branch is shown. The endless text has its 3000-point limit written in, and a
    // changed limit needs a changed text.
    Text* every = Label(failed, "ContextTextEvery", {0, 60}, {480, 140}, "", 32, kit::kInk);
    every->wrap = true;
    Text* end = Label(failed, "ContextTextEnd", {0, 60}, {480, 140},
                      "本局得分未超过3000分\n未能获得奖励，再接再厉！", 32, kit::kInk);
    end->wrap = true;
    kit::CandyButton(failed, "BackBtn", {0, -230}, {300, 96}, "返回大厅", "Button_Green", "Home");
    return root;
}

}  // namespace

// Passes the builders themselves, so no panel is built at this point; the revive price and the
// diamond count are read when a builder runs.
void RegisterPanelTemplates() {
    Resources::RegisterTemplate(PausePanelWidgets::kPath, BuildPausePanel);
    Resources::RegisterTemplate(GameOverPanelWidgets::kPath, BuildGameOverPanel);
    Resources::RegisterTemplate(GameEndPanelWidgets::kPath, BuildGameEndPanel);
}

}  // namespace lp
