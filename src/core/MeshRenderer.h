#pragma once
// Draws a ball: a quad one world unit across (times the object's lossy scale; the ball
// templates scale the mesh object to the ball diameter), turned by the world z angle, showing
// the material's roll frame for the object's world x angle, or its main texture when the
// material has no roll frames.
//
// Roll frames split one turn evenly: frame i covers the x angles [i, i + 1) * 360 / count.
// A ball moving forward along its track (its local +y) grows its x angle, so frame i + 1
// should show the pattern carried a little further towards the picture's top.
#include "core/Renderer.h"

namespace lp {

class MeshRenderer : public Renderer {
public:
    /// Size of the quad in local units.
    Vec2 size{1, 1};

    void Emit(DrawList& list, const WorldView& view) override;

    /// The texture drawn for a roll angle in degrees (any value; wraps at 360).
    const Texture* TextureFor(float rollDegrees) const;
    /// Index of the roll frame for an angle, or -1 with no frames.
    static int RollFrameIndex(float rollDegrees, int frameCount);
};

}  // namespace lp
