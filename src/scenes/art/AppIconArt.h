#pragma once
// The game's icon: a chain of glossy balls curling round the cannon on a dark jade tile. The
// window shows it and the desktop package installs it (tools/icon writes it as a PNG).
#include "core/Texture.h"

namespace lp {

class AppIconArt {
public:
    /// The icon at `size` × `size` pixels (RGBA, transparent outside the tile).
    static TexturePtr Make(int size);
};

}  // namespace lp
