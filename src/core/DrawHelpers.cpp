/*
 * Builds two triangles, 0-1-2 and 0-2-3, from four corners and hands them straight to the backend,
 * one call per quad.
 */
#include "core/DrawHelpers.h"

namespace lp {

void DrawQuad(RenderBackend& backend, const Texture* texture, const Vec2 c[4], Rect uv, Color color,
              BlendMode blend) {
    // thread_local scratch keeps the per-quad path free of allocations
    thread_local std::vector<Vertex> v(4);
    thread_local std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    // Corners start at the lower left but v grows downward, so the lower pair takes v1.
    v[0] = {c[0].x, c[0].y, u0, v1, color};
    v[1] = {c[1].x, c[1].y, u1, v1, color};
    v[2] = {c[2].x, c[2].y, u1, v0, color};
    v[3] = {c[3].x, c[3].y, u0, v0, color};
    backend.DrawTriangles(texture, v, idx, blend);
}

}  // namespace lp
