#pragma once
// Turns the live renderers and canvases into draw calls for a backend, in draw order:
// world renderers sorted by layer, group and order, then each canvas in hierarchy order.
#include <cstdint>
#include <memory>

namespace lp {

class RenderBackend;
class Texture;

class RenderPipeline {
public:
    /// Draws a frame. When the screen is a column of a wider output (Screen::columnX), the
    /// sides show the surround art first and the frame is drawn into the column.
    static void Draw(RenderBackend& backend);
    /// The art beside the play column: stretched to cover the output, dimmed, with a soft
    /// shadow along the column's edges. Null leaves the sides in the clear colour.
    static void SetSurround(std::shared_ptr<Texture> art);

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
