/*
 * Calls the Register step of six art groups in turn and then that of the sounds, passing nothing
 * between them and returning nothing.
 */
#include "scenes/art/GameArt.h"

#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/EffectArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/PanelArt.h"
#include "scenes/art/SplashArt.h"
#include "scenes/audio/GameSounds.h"

namespace lp {

void RegisterGameArt() {
    BallArt::Register();
    BackgroundArt::Register();
    EffectArt::Register();
    IconArt::Register();
    PanelArt::Register();
    SplashArt::Register();
    GameSounds::Register();
}

}  // namespace lp
