// "Prefabs/PopPrefabs/SigninWeekPanel": the tree SigninWeekPanel.h describes.
#include <string>

#include "core/Button.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "lobby/SigninWeekPanel.h"
#include "lobby/SigninWeekPanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PopPanelKit.h"

namespace lp {

namespace {

namespace W = SigninWeekPanelWidgets;
using kit::Label;

// Texts and art for a weekday, used twice: DayCard takes the title, icon and amount, BuildReward
// the icon and award. Sunday has no entry because it gives four rewards at once.
struct DayLook {
    const char* title;
    const char* icon;
    const char* amount;
    const char* award;  ///< on the reward pop-up
};
// The rewards of SigninWeekPanel.cpp, day by day.
constexpr DayLook kDays[6] = {
    {"周一", "Coin", "×100", "金币 ×100"},      {"周二", "Prop_3", "×1", "时光倒流 ×1"},
    {"周三", "Gold_Pile", "×300", "金币 ×300"}, {"周四", "Prop_4", "×1", "陨石雨 ×1"},
    {"周五", "Diamond", "×10", "钻石 ×10"},     {"周六", "Prop_0", "×1", "额外生命 ×1"},
};
// Size of a weekday card. Sunday's width and the column step are derived from it with a gap of 14,
// so the grid follows a change here.
constexpr Vec2 kCard{140, 196};

/// A weekday card: 0 the state, 1 the video icon, 2 the share icon, then its look.
Image* DayCard(Transform* parent, int day, Vec2 pos) {
    // `day` must be 0 to 5, as it indexes kDays directly. It also ends the object's name.
    const DayLook& look = kDays[day];
    Image* card =
        ui::CreateImage(parent, W::kDayPrefix + std::to_string(day), UiAnchors::Center(), pos,
                        kCard, kit::Ui("SignDay"), Color::White(), ImageType::Sliced);
    // This and the next three children hold fixed indices 0 to 3. Anything new belongs after them,
    // with the title, reward and amount.
    Label(card->transform, W::Day::kStateName, {0, -74}, {130, 36}, "未签到", 24,
          kit::kInkSoft);  // 0
    // The video and share icons occupy the same corner, so they are meant to show one at a time;
    // both start hidden.
    kit::Icon(card->transform, W::Day::kVideoIconName, {48, 76}, {52, 52}, "Video")
        ->gameObject->SetActive(false);  // 1
    kit::Icon(card->transform, W::Day::kShareIconName, {48, 76}, {52, 52}, "Share")
        ->gameObject->SetActive(false);  // 2
    kit::Icon(card->transform, W::Day::kCheckName, {-46, 74}, {50, 50}, "Check")
        ->gameObject->SetActive(false);  // 3
    Label(card->transform, "Title", {0, 70}, {130, 40}, look.title, 28, kit::kInk);
    kit::Icon(card->transform, "Reward", {0, 14}, {76, 76}, look.icon);
    Label(card->transform, "Amount", {0, -32}, {130, 34}, look.amount, 26, kit::kInk);
    return card;
}

/// Sunday's card: twice as wide, the big reward, never highlighted.
Image* SundayCard(Transform* parent, Vec2 pos) {
    // Two cards and the gap between them: 140 * 2 + 14 = 294 wide. The name carries on the
    // weekdays' numbering with 6.
    Image* card = ui::CreateImage(parent, std::string(W::kDayPrefix) + "6", UiAnchors::Center(),
                                  pos, {kCard.x * 2 + 14, kCard.y}, kit::Ui("SignDay"),
                                  Color::Rgb(255, 222, 150), ImageType::Sliced);
    Label(card->transform, "Title", {0, 70}, {260, 40}, "周日 · 大礼包", 28, kit::kInk);
    const char* icons[4] = {"Gold_Pile", "Prop_1", "Prop_3", "Prop_4"};
    const char* amounts[4] = {"×500", "×1", "×1", "×1"};
    for (int i = 0; i < 4; ++i) {
        // Centres at -105, -35, 35 and 105, symmetrical about the card's middle. Icons 62 wide at
        // a step of 70 leave 8 between them.
        const float x = -105 + 70 * i;
        kit::Icon(card->transform, std::string("Reward_") + std::to_string(i), {x, 14}, {62, 62},
                  icons[i]);
        Label(card->transform, std::string("Amount_") + std::to_string(i), {x, -32}, {70, 30},
              amounts[i], 22, kit::kInk);
    }
    Label(card->transform, "State", {0, -74}, {200, 36}, "周日签到", 24, kit::kInkSoft);
    // Comes after the title, the eight reward children and the state line, not at index 3 as on a
    // weekday card. The name is what the two kinds of card have in common.
    kit::Icon(card->transform, W::Day::kCheckName, {-120, 74}, {50, 50}, "Check")
        ->gameObject->SetActive(false);
    return card;
}

// Builds the success pop-up and hands its parts to the panel. The callback writes the local
// `group` by reference and it is read right after the call, so this relies on RewardPopup running
// the callback before it returns.
void BuildReward(Transform* body, SigninWeekPanel* panel) {
    Button* close = nullptr;
    Transform* group = nullptr;
    GameObject* popup = kit::RewardPopup(
        body, "SigninSuccess", "签到成功",
        [&group](Transform* board) {
            group = ui::CreateRect(board, "SigninGroup", UiAnchors::Center(), {0, 10}, {420, 300})
                        ->transform;
            // One item per weekday, all in the same place and hidden, so that showing a single one
            // displays that day's reward.
            for (int d = 0; d < 6; ++d) {
                Transform* item = ui::CreateRect(group, W::kRewardPrefix + std::to_string(d),
                                                 UiAnchors::Center(), {}, {420, 300})
                                      ->transform;
                kit::Icon(item, "Icon", {0, 30}, {160, 160}, kDays[d].icon);
                Label(item, "Text", {0, -95}, {400, 56}, kDays[d].award, 40, kit::kInk);
                item->gameObject->SetActive(false);
            }
            // Sunday is added seventh, which makes the child index in the group equal to the day,
            // 0 to 6.
            Transform* sunday =
                ui::CreateRect(group, "Reward_6", UiAnchors::Center(), {}, {420, 300})->transform;
            const char* icons[4] = {"Gold_Pile", "Prop_1", "Prop_3", "Prop_4"};
            // Centres at -150, -50, 50 and 150; icons 96 wide leave 4 between them. The order
            // matches that on Sunday's card.
            for (int i = 0; i < 4; ++i)
                kit::Icon(sunday, std::string("Icon_") + std::to_string(i), {-150.0f + 100 * i, 40},
                          {96, 96}, icons[i]);
            Label(sunday, "Text", {0, -60}, {420, 90}, "金币 ×500\n沙漏、时光倒流、陨石雨 各×1", 32,
                  kit::kInk)
                ->wrap = true;
            sunday->gameObject->SetActive(false);
        },
        close);
    panel->SigninSuccessObj = popup;
    panel->SigninGroup = group;
    panel->CloseAwardBtn = close;
}

}  // namespace

// Builds the sign-in panel and returns its root. The component is added before the cards and the
// pop-up because both are stored in its fields.
GameObject* BuildSigninWeekPanel() {
    GameObject* root = nullptr;
    Transform* body = kit::PopRoot(root, W::kName, kit::PopKind::Page);
    auto* panel = root->AddComponent<SigninWeekPanel>();
    const Vec2 size{660, 760};
    Transform* board = kit::TitledBoard(body, {0, 0}, size, "七日签到")->transform;
    panel->CloseBtn = kit::CornerClose(board, size);
    Label(board, "Tip", {0, 268}, {600, 40}, "每天签到领奖励，漏签可看视频补签", 24, kit::kInkSoft);
    Transform* days =
        ui::CreateRect(board, "Days", UiAnchors::Center(), {0, -20}, {620, 440})->transform;
    // Column step 140 + 14 = 154. Starting at -1.5 steps, the four columns are centred at -231,
    // -77, 77 and 231.
    const float step = kCard.x + 14;
    for (int d = 0; d < 4; ++d)
        panel->SignBtns[d] = DayCard(days, d, {-1.5f * step + step * d, 108});
    // The second row restarts at the first column, hence d - 4: Friday is at -231 and Saturday at
    // -77.
    for (int d = 4; d < 6; ++d)
        panel->SignBtns[d] = DayCard(days, d, {-1.5f * step + step * (d - 4), -108});
    // Centred at 154, midway between the last two columns (77 and 231), so the double card covers
    // exactly those and ends at 301 like the card above it.
    panel->SignBtns[SigninWeekPanel::kSunday] = SundayCard(days, {step, -108});
    // The order is what an index into this list means: 0 plain, 1 today, 2 make-up. Weekday cards
    // are built with sprite 0.
    panel->SignInBtnBgSprites = {kit::Ui("SignDay"), kit::Ui("SignDayToday"),
                                 kit::Ui("SignDayMakeUp")};
    BuildReward(body, panel);
    return root;
}

}  // namespace lp
