#pragma once
// The world renderers' geometry for one frame, in draw order. Consecutive draws that share a
// texture and blend mode are merged into one backend call; draws that miss the screen are
// dropped (and counted) before they cost anything further. Buffers are kept between frames,
// so a steady scene draws without allocating.
#include <vector>

#include "core/RenderBackend.h"

namespace lp {

class DrawList {
public:
    /// Starts a frame on a screen of the given pixel size.
    void Begin(float screenWidth, float screenHeight);
    /// Whether a screen-pixel box touches the screen; counts a miss as culled.
    bool Visible(float minX, float minY, float maxX, float maxY);
    /// A textured quad by its four screen corners (lower-left, lower-right, upper-right,
    /// upper-left of the picture); `uv` as in DrawQuad. Culled when off-screen.
    void AddQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color,
                 BlendMode blend);
    /// Triangles given by `indices` into `vertices` (no culling: test Visible first).
    void AddTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices,
                      int vertexCount, const int* indices, int indexCount);
    /// Hands every batch to the backend in order.
    void Flush(RenderBackend& backend);

    int culled() const { return culled_; }
    int batchCount() const { return static_cast<int>(used_); }
    /// Quads and strips drawn this frame (culled ones excluded).
    int drawCount() const { return draws_; }

private:
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        // kept at their largest size between frames; the counts say how much is in use
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        size_t vertexCount = 0, indexCount = 0;
        /// Room for n more vertices and m more indices; returns where they go.
        void Reserve(size_t n, size_t m);
    };
    Batch& BatchFor(const Texture* texture, BlendMode blend);

    std::vector<Batch> batches_;
    size_t used_ = 0;
    float width_ = 0, height_ = 0;
    int culled_ = 0;
    int draws_ = 0;
};

}  // namespace lp
