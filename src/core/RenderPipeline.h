#pragma once
// Turns the live renderers and canvases into draw calls for a backend, in draw order:
// world renderers sorted by layer, group and order, then each canvas in hierarchy order.
#include <cstdint>

namespace lp {

class RenderBackend;

class RenderPipeline {
public:
    static void Draw(RenderBackend& backend);

    /// Numbers of the last frame's world pass.
    struct Stats {
        int renderers = 0;  ///< live renderers considered
        int draws = 0;      ///< quads and strips that reached the screen
        int culled = 0;     ///< quads and strips dropped as off-screen
        int batches = 0;    ///< backend calls for the world
    };
    static const Stats& lastStats();
};

}  // namespace lp
