#include "scenes/art/GameArt.h"

#include "scenes/art/BackgroundArt.h"
#include "scenes/art/BallArt.h"
#include "scenes/audio/GameSounds.h"

namespace lp {

void RegisterGameArt() {
    BallArt::Register();
    BackgroundArt::Register();
    GameSounds::Register();
}

}  // namespace lp
