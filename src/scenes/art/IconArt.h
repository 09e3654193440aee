#pragma once
// The interface's pictures: stars, currencies, stamina, the prop and skill icons, the small
// buttons' symbols (close, pause, settings, music, sound, vibration, play, home, restart,
// help), locks, checks, arrows, tab icons and the level-map nodes. Canvas sprites authored at
// twice the reference size (pixelsPerUnit 200).
#include <string>

#include "core/Sprite.h"

namespace lp {

class IconArt {
public:
    static constexpr float kPixelsPerUnit = 200.0f;

    /// The picture of the icon called `name` (ArtPaths::kUiIcons), or null if unknown.
    static TexturePtr Make(const std::string& name);
    /// Registers every icon as "Sprites/UI/<name>".
    static void Register();
};

}  // namespace lp
