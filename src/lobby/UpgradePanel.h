#pragma once
// The skill upgrade, a pop-up of the lobby: five skills, levels 0 to 7, each level bought
// with gold. Raising a skill from level L costs 5000 * 2^L gold, and the player needs strictly
// more gold than that; without it the shop opens on its gold page.
//
// Its template and widgets: UpgradePanelWidgets.h; the builder hands the panel its widgets.
#include <array>
#include <string>

#include "core/Singleton.h"
#include "lobby/UpgradePanelWidgets.h"

namespace lp {

class Button;
class Image;
class Text;

class UpgradePanel : public Singleton<UpgradePanel> {
public:
    static constexpr const char* kPath = UpgradePanelWidgets::kPath;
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
