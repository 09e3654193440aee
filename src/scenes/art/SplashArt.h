#pragma once
// The boot scene's backgrounds: a dawn sky over the lobby's hills, a glow where the logo
// stands and a chain of the six marble colours winding down the slopes towards a golden hole.
// One picture for standard and tablet-like screens (9:16), one for tall ones (9:19.5); and
// the logo of the app-store channel.
#include "core/Sprite.h"

namespace lp {

class SplashArt {
public:
    static SpritePtr Background(bool tall);
    /// The app-store channel's logo: the game's logo with the store edition's seal.
    static SpritePtr StoreLogo();
    static void Register();
};

}  // namespace lp
