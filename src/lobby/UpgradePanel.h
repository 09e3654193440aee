#pragma once
// The skill upgrade, a pop-up of the lobby: five skills, levels 0 to 7, each level bought
// with gold. Raising a skill from level L costs 5000 * 2^L gold, and the player needs strictly
// more gold than that; without it the shop opens on its gold page.
//
// Template "Prefabs/PopPrefabs/UpgradePanel" (ids below shared with its builder):
//   root (dim backdrop, this component) / child 0 the body: one row per skill with its level
//   bar (SkillUpImages), level text (Skillevel), cost text (SkillevelGlod) and the button
//   (SkillUpBtns, named "UpSkill_0" .. "UpSkill_4"); CloseBtn.
#include <array>
#include <string>

#include "core/Singleton.h"

namespace lp {

class Button;
class Image;
class Text;

class UpgradePanel : public Singleton<UpgradePanel> {
public:
    static constexpr const char* kPath = "Prefabs/PopPrefabs/UpgradePanel";
    static constexpr int kBody = 0;  ///< root child: the sliding body
    static constexpr int kSkillCount = 5;
    static constexpr int kMaxLevel = 7;

    Button* CloseBtn = nullptr;
    std::array<Button*, kSkillCount> SkillUpBtns{};
    std::array<Image*, kSkillCount> SkillUpImages{};
    std::array<Text*, kSkillCount> Skillevel{};
    std::array<Text*, kSkillCount> SkillevelGlod{};
    std::array<int, kSkillCount> SkillLevelArr{};

    /// Gold that raises a skill from `level` by one.
    static int UpgradeCost(int level);

    void Start() override;
    void OnDestroy() override;
    void CreateUpgradePanel();
    void GetSkillLevel();
    void UpdateSkillLevel();
    void OnClickUpSkill(GameObject* obj);
    void OnClickClose();

private:
    void Wire();
    bool wired_ = false;
};

}  // namespace lp
