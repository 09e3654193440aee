/*
 * Gathers the registrations of art, templates and scenes into one call; the game scene registers
 * its ball and effect templates again itself, so those must bear repeating.
 */
#include "scenes/GameContent.h"

#include "scenes/BallTemplates.h"
#include "scenes/BootScene.h"
#include "scenes/DemoScene.h"
#include "scenes/EffectTemplates.h"
#include "scenes/GameScene.h"
#include "scenes/LevelPreview.h"
#include "scenes/LobbyScene.h"
#include "scenes/art/GameArt.h"

namespace lp {

void RegisterGameContent() {
    RegisterGameArt();
    RegisterBallTemplates();
    RegisterEffectTemplates();
    RegisterGameScene();
    RegisterDemoScene();
    RegisterLevelPreview();
    RegisterBootScene();
    RegisterLobbyScene();
}

}  // namespace lp
