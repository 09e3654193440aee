// "Prefabs/PopPrefabs/UpgradePanel": the tree UpgradePanel.h describes.
#include <string>

#include "core/Button.h"
#include "core/GameObject.h"
#include "core/RectTransform.h"
#include "lobby/UpgradePanel.h"
#include "lobby/UpgradePanelWidgets.h"
#include "scenes/MetaPanelTemplates.h"
#include "scenes/PopPanelKit.h"

namespace lp {

namespace {

namespace W = UpgradePanelWidgets;
using kit::Label;

// Texts for one skill. The index in kSkills is the slot, which also selects the "Skill_" icon and
// the panel's array entries, so moving an entry means moving its art as well.
struct SkillLook {
    const char* title;
    const char* desc;
};
// Slot order of the stored skill levels.
constexpr SkillLook kSkills[UpgradePanel::kSkillCount] = {
    {"生命强化", "每局的生命更多"},     {"炸弹威力", "炸弹球的爆炸范围更大"},
    {"减速延长", "减速球的效果更持久"}, {"暂停延长", "暂停球的效果更持久"},
    {"倒退延长", "倒退球的效果更持久"},
};
constexpr float kRowWidth = 600;

// Builds the row for `slot` and stores its level text, fill, button and cost text in the panel's
// arrays under that same slot.
void BuildRow(Transform* list, int slot, UpgradePanel* panel) {
    const SkillLook& look = kSkills[slot];
    // Row centres are 136 apart from 70 down: slot 0 at 70, slot 4 at 614, within the list's
    // height of 700.
    Image* row = kit::ItemRow(list, W::kRowPrefix + std::to_string(slot), 70 + 136.0f * slot,
                              kRowWidth, "Skill_" + std::to_string(slot), look.title, "");
    // The row's own description is hidden because this row puts one under the level bar instead.
    // The path has to match the tree ItemRow builds, since the result is used directly.
    row->transform->Find("Name/Desc")->gameObject->SetActive(false);
    Transform* t = row->transform;
    panel->Skillevel[slot] =
        Label(t, W::kLevelName, {-20, 24}, {110, 40}, "LV.0", 28, Color::Rgb(60, 140, 40), 0,
              UiAnchors::Center(), TextAlign::MiddleRight);
    // The level bar: a frame with seven steps and the fill (level / 7).
    Image* frame = ui::CreateImage(t, "Bar", UiAnchors::Center(), {-50, -16}, {230, 28},
                                   kit::Ui("BarFrame"), Color::White(), ImageType::Sliced);
    frame->raycastTarget = false;
    // Stretched to the frame less 10 each way, which is an inset of 5 per side: 220 by 18 inside
    // 230 by 28.
    Image* fill = ui::CreateImage(frame->transform, "Fill", UiAnchors::Stretch(), {}, {-10, -10},
                                  kit::Ui("BarFill_Green"), Color::White(), ImageType::Filled);
    fill->fillMethod = FillMethod::Horizontal;
    // An empty bar, in step with the "LV.0" text above.
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    // Draws the inner boundaries only, one fewer than the levels. The 220 is the fill's width, so
    // with seven levels the marks run from about -78.6 to 78.6 and a fill of 3/7 ends on the
    // third.
    for (int step = 1; step < UpgradePanel::kMaxLevel; ++step) {
        Image* tick = ui::CreateImage(frame->transform, "Tick", UiAnchors::Center(),
                                      {-110 + 220.0f * step / UpgradePanel::kMaxLevel, 0}, {3, 16},
                                      nullptr, Color::Rgb(255, 255, 255, 110));
        tick->raycastTarget = false;
    }
    panel->SkillUpImages[slot] = fill;
    Label(t, "Desc", {-50, -44}, {250, 26}, look.desc, 20, kit::kInkSoft);
    Button* up =
        kit::CandyButton(t, W::kButtonPrefix + std::to_string(slot), {kRowWidth * 0.5f - 100, 0},
                         {180, 80}, "640000", "Button_Orange", "Coin");
    panel->SkillUpBtns[slot] = up;
    // CandyButton returns just the button, so the cost text is looked up among its children. The
    // child must exist under this name and carry a Text.
    panel->SkillevelGlod[slot] =
        up->transform->Find(W::kCostName)->gameObject->GetComponent<Text>();
}

}  // namespace

// Builds the upgrade panel and returns its root. The panel component has to exist before the rows,
// as BuildRow writes into it.
GameObject* BuildUpgradePanel() {
    GameObject* root = nullptr;
    Transform* body = kit::PopRoot(root, W::kName, kit::PopKind::Page);
    auto* panel = root->AddComponent<UpgradePanel>();
    const Vec2 size{660, 880};
    Transform* board = kit::TitledBoard(body, {0, -10}, size, "技能升级")->transform;
    panel->CloseBtn = kit::CornerClose(board, size);
    Label(board, "Tip", {0, 360}, {600, 40}, "花费金币提升技能，每项最高7级", 24, kit::kInkSoft);
    Transform* list =
        ui::CreateRect(board, "Skills", UiAnchors::Center(), {0, -40}, {kRowWidth, 700})->transform;
    for (int slot = 0; slot < UpgradePanel::kSkillCount; ++slot) BuildRow(list, slot, panel);
    return root;
}

}  // namespace lp
