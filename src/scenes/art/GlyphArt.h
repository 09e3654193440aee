#pragma once
// A small stroke alphabet for the pop-up labels drawn in the play field ("CHAIN", "COMBO",
// "+100", digits): thick rounded strokes in a warm gradient with a dark outline.
#include <string>

#include "core/Texture.h"

namespace lp {

class GlyphArt {
public:
    /// Draws `text` (digits, '+', 'x' and the letters A B C H I M N O) into a new texture;
    /// unknown characters leave a gap. `unit` is the pixel size of one grid step (a glyph is
    /// 4 x 6 steps).
    static TexturePtr Label(const std::string& text, float unit, Color top, Color bottom);
};

}  // namespace lp
