#pragma once
// What fills the window beside the game when the window is wider than a phone (landscape,
// full screen): a dark jade ground with a faint amber lattice and a few soft marbles, dim
// enough that the play column stays the thing to look at.
#include "core/Texture.h"

namespace lp {

class SideArt {
public:
    /// Painted when first drawn.
    static TexturePtr Make();
    static constexpr int kWidth = 512;
    static constexpr int kHeight = 512;
};

}  // namespace lp
