#include "core/DrawList.h"

namespace lp {

void DrawList::Begin(float screenWidth, float screenHeight) {
    for (size_t i = 0; i < used_; ++i) batches_[i].vertexCount = batches_[i].indexCount = 0;
    used_ = 0;
    width_ = screenWidth;
    height_ = screenHeight;
    culled_ = 0;
    draws_ = 0;
}

namespace {
// Coordinates beyond this many pixels come from broken transforms (a huge scale, a division
// by zero): they are dropped rather than handed to a rasteriser that turns them into ints.
constexpr float kFarPixels = 1e6f;
bool Sane(float v) {
    return v > -kFarPixels && v < kFarPixels;
}  // false for NaN too
}  // namespace

bool DrawList::Visible(float minX, float minY, float maxX, float maxY) {
    bool on = Sane(minX) && Sane(minY) && Sane(maxX) && Sane(maxY) && maxX >= 0 && maxY >= 0 &&
              minX <= width_ && minY <= height_;
    if (!on) ++culled_;
    return on;
}

void DrawList::Batch::Reserve(size_t n, size_t m) {
    if (vertices.size() < vertexCount + n)
        vertices.resize(std::max(vertexCount + n, vertices.size() * 2));
    if (indices.size() < indexCount + m)
        indices.resize(std::max(indexCount + m, indices.size() * 2));
}

DrawList::Batch& DrawList::BatchFor(const Texture* texture, BlendMode blend) {
    if (used_ > 0) {
        Batch& last = batches_[used_ - 1];
        if (last.texture == texture && last.blend == blend) return last;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& b = batches_[used_++];
    b.texture = texture;
    b.blend = blend;
    return b;
}

void DrawList::AddQuad(const Texture* texture, const Vec2 c[4], Rect uv, Color color,
                       BlendMode blend) {
    for (int i = 0; i < 4; ++i)
        if (!Sane(c[i].x) || !Sane(c[i].y)) {  // min and max below could hide a NaN
            ++culled_;
            return;
        }
    float minX = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
    float maxX = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
    float minY = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
    float maxY = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
    if (!Visible(minX, minY, maxX, maxY)) return;
    Batch& b = BatchFor(texture, blend);
    b.Reserve(4, 6);
    size_t base = b.vertexCount, at = b.indexCount;
    b.vertexCount += 4;
    b.indexCount += 6;
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    Vertex* v = &b.vertices[base];
    v[0] = {c[0].x, c[0].y, u0, v1, color};
    v[1] = {c[1].x, c[1].y, u1, v1, color};
    v[2] = {c[2].x, c[2].y, u1, v0, color};
    v[3] = {c[3].x, c[3].y, u0, v0, color};
    int* idx = &b.indices[at];
    int k = static_cast<int>(base);
    idx[0] = k, idx[1] = k + 1, idx[2] = k + 2, idx[3] = k, idx[4] = k + 2, idx[5] = k + 3;
    ++draws_;
}

void DrawList::AddTriangles(const Texture* texture, BlendMode blend, const Vertex* vertices,
                            int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    Batch& b = BatchFor(texture, blend);
    b.Reserve(static_cast<size_t>(vertexCount), static_cast<size_t>(indexCount));
    int base = static_cast<int>(b.vertexCount);
    std::copy(vertices, vertices + vertexCount, b.vertices.begin() + base);
    b.vertexCount += static_cast<size_t>(vertexCount);
    // whole triangles only: one bad index drops its triangle, not the rest of the strip
    for (int i = 0; i + 2 < indexCount; i += 3) {
        int a = indices[i], c = indices[i + 1], d = indices[i + 2];
        if (std::min({a, c, d}) < 0 || std::max({a, c, d}) >= vertexCount) continue;
        int* out = &b.indices[b.indexCount];
        out[0] = base + a, out[1] = base + c, out[2] = base + d;
        b.indexCount += 3;
    }
    ++draws_;
}

void DrawList::Flush(RenderBackend& backend) {
    for (size_t i = 0; i < used_; ++i) {
        Batch& b = batches_[i];
        if (b.indexCount == 0) continue;
        // the backend takes whole vectors: trim to what is in use (cheap: they only shrink,
        // and a steady frame refills them to the same size)
        b.vertices.resize(b.vertexCount);
        b.indices.resize(b.indexCount);
        backend.DrawTriangles(b.texture, b.vertices, b.indices, b.blend);
    }
}

}  // namespace lp
