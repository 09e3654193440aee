#pragma once
// How the main camera maps the play plane onto the screen: camera position at the screen
// centre, Screen::height() / (2 * orthographicSize) pixels per unit, screen y pointing down.
#include "core/Math.h"

namespace lp {

class Camera;

struct WorldView {
    Vec2 center;  ///< world point at the screen centre
    float pixelsPerUnit = 1;
    float width = 0, height = 0;  ///< screen pixels

    static WorldView FromCamera(const Camera& camera);
    /// World point -> screen pixels, origin top-left, y down.
    Vec2 ToScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 ToScreen(Vec3 world) const { return ToScreen(Vec2{world.x, world.y}); }
};

}  // namespace lp
