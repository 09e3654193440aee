#pragma once
// Draws a sprite in the play plane at its natural size (rect / pixelsPerUnit world units),
// around its pivot, scaled by the object's lossy scale and turned by its world z angle.
#include "core/Renderer.h"

namespace lp {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;
    /// Adds light instead of covering (glows, flashes); a material marked additive does too.
    bool additive = false;

    void Emit(DrawList& list, const WorldView& view) override;
};

}  // namespace lp
