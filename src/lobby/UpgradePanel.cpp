/*
 * Shows the skill upgrade panel and sells levels for gold. Wire connects the buttons once, reads
 * the saved levels into SkillLevelArr and draws them; from then on that array is the working copy.
 * A click raises the level there, redraws the rows, takes the gold and writes the whole array back
 * to GameData.
 */
#include "lobby/UpgradePanel.h"

#include <algorithm>

#include "core/Button.h"
#include "core/Image.h"
#include "core/Text.h"
#include "foundation/CommandMethod.h"
#include "foundation/EventTriggerListener.h"
#include "foundation/GameData.h"
#include "foundation/PlayerAssets.h"
#include "lobby/LobbyLink.h"

namespace lp {

int UpgradePanel::UpgradeCost(int level) {
    // Each level doubles the price: level 0 costs 5000, level 3 costs 40000. The clamp keeps the
    // shift within 0 to 7, so a full skill still has a price to display.
    return 5000 << std::clamp(level, 0, kMaxLevel);
}

void UpgradePanel::OnDestroy() {
    Unregister();
}

void UpgradePanel::CreateUpgradePanel() {
    CommandMethod::OpenPanelAni(transform->GetChild(UpgradePanelWidgets::kBody), 1000, 0);
    // Shown with the right levels from its first frame on.
    Wire();
}

// The wiring happens when the panel is first shown.
void UpgradePanel::Start() {
    Wire();
}

void UpgradePanel::Wire() {
    // CreateUpgradePanel and Start both come here; a second pass would add another close listener
    // and run OnClickClose twice per press.
    if (wired_) return;
    wired_ = true;
    for (Button* b : SkillUpBtns)
        if (b)
            EventTriggerListener::Get(b->gameObject)->onClick = [this](GameObject* go) {
                OnClickUpSkill(go);
            };
    if (CloseBtn) CloseBtn->onClick.AddListener([this] { OnClickClose(); });
    GetSkillLevel();
    UpdateSkillLevel();
}

void UpgradePanel::GetSkillLevel() {
    const std::vector<int> levels = GameData::Ins()->GetPropLevelArr();
    for (int i = 0; i < kSkillCount; ++i)
        SkillLevelArr[i] =
            std::clamp(i < static_cast<int>(levels.size()) ? levels[i] : 0, 0, kMaxLevel);
}

void UpgradePanel::UpdateSkillLevel() {
    for (int i = 0; i < kSkillCount; ++i) {
        const int level = SkillLevelArr[i];
        if (SkillUpImages[i]) SkillUpImages[i]->fillAmount = level / static_cast<float>(kMaxLevel);
        if (Skillevel[i]) Skillevel[i]->text = "LV." + std::to_string(level);
        if (SkillevelGlod[i]) SkillevelGlod[i]->text = std::to_string(UpgradeCost(level));
    }
}

void UpgradePanel::OnClickUpSkill(GameObject* obj) {
    LobbyLink::PlayBTNSound();
    const std::string name = obj ? obj->name : "";
    const size_t underscore = name.find('_');
    // Accepts exactly one character after the first "_": "UpSkill_3" gives slot 3, "UpSkill_12" is
    // ignored.
    if (underscore == std::string::npos || underscore + 2 != name.size()) return;
    const int i = name[underscore + 1] - '0';
    if (i < 0 || i >= kSkillCount) return;
    const int level = SkillLevelArr[i];
    if (level >= kMaxLevel) {
        LobbyLink::ShowLog("技能加点已到上限。");
        return;
    }
    // Taken before the level rises, because the price belongs to the level being left.
    const int cost = UpgradeCost(level);
    // Equal is not enough: with 5000 gold a 5000 upgrade opens the shop, with 5001 it goes through
    // and leaves 1.
    if (cost >= PlayerAssets::UserGlodCount()) {
        LobbyLink::ShowStorePanel(1);
        return;
    }
    SkillLevelArr[i] += 1;
    UpdateSkillLevel();
    PlayerAssets::SetUserGlodCount(PlayerAssets::UserGlodCount() - cost);
    LobbyLink::UpdatePlayerAssetText();
    GameData::Ins()->SetPropLevelArr({SkillLevelArr.begin(), SkillLevelArr.end()});
}

void UpgradePanel::OnClickClose() {
    LobbyLink::PlayBTNSound();
    LobbyLink::ShowGamePanel();
    CommandMethod::ClosePanelAni(transform->GetChild(UpgradePanelWidgets::kBody), gameObject);
}

}  // namespace lp
