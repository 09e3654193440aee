#pragma once
// Turns the live renderers and canvases into draw calls for a backend, in draw order:
// world renderers sorted by layer, group and order, then each canvas in hierarchy order.
namespace lp {

class RenderBackend;

class RenderPipeline {
public:
    static void Draw(RenderBackend& backend);
};

}  // namespace lp
