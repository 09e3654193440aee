/*
 * Binds the path constant of each meta-game panel to the function that builds its tree.
 */
#include "scenes/MetaPanelTemplates.h"

#include "core/Resources.h"
#include "lobby/GoodReputationPanel.h"
#include "lobby/RotaryTablePanel.h"
#include "lobby/SettingPanel.h"
#include "lobby/ShoppingPanel.h"
#include "lobby/SigninWeekPanel.h"
#include "lobby/UpgradePanel.h"

namespace lp {

// A path and its builder must be paired correctly here, as both are plain arguments; a new panel
// needs its own line with its own path.
void RegisterMetaPanelTemplates() {
    Resources::RegisterTemplate(ShoppingPanel::kPath, BuildShoppingPanel);
    Resources::RegisterTemplate(RotaryTablePanel::kPath, BuildTurnTablePanel);
    Resources::RegisterTemplate(SigninWeekPanel::kPath, BuildSigninWeekPanel);
    Resources::RegisterTemplate(UpgradePanel::kPath, BuildUpgradePanel);
    Resources::RegisterTemplate(SettingPanel::kPath, BuildSettingPanel);
    Resources::RegisterTemplate(GoodReputationPanel::kPath, BuildGoodReputationPanel);
}

}  // namespace lp
