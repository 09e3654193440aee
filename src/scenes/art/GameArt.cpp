#include "scenes/art/GameArt.h"

#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/EffectArt.h"
#include "scenes/art/IconArt.h"
#include "scenes/art/PanelArt.h"
#include "scenes/audio/GameSounds.h"

namespace lp {

void RegisterGameArt() {
    BallArt::Register();
    BackgroundArt::Register();
    EffectArt::Register();
    IconArt::Register();
    PanelArt::Register();
    GameSounds::Register();
}

}  // namespace lp
