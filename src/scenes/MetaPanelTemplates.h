#pragma once
// The lobby's meta-game pop-ups, registered by path under "Prefabs/PopPrefabs/": the shop
// ("ShoppingPanel"), the lucky wheel ("TurnTablePanel"), the weekly sign-in
// ("SigninWeekPanel"), the skill upgrade ("UpgradePanel"), the settings ("SettingPanel") and
// the rating request ("GoodReputationPanel"). Each template carries its panel component with
// its scene references filled in; the child ids the panels use are declared in the panels'
// headers (src/lobby/).
namespace lp {

class GameObject;

/// Registers the six templates. Safe to call more than once.
void RegisterMetaPanelTemplates();

GameObject* BuildShoppingPanel();
GameObject* BuildTurnTablePanel();
GameObject* BuildSigninWeekPanel();
GameObject* BuildUpgradePanel();
GameObject* BuildSettingPanel();
GameObject* BuildGoodReputationPanel();

}  // namespace lp
