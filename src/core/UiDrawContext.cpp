/*
 * Maps UI geometry to backend pixels and cuts it to an optional clip rectangle before it reaches
 * the backend. SetClip stores the rectangle as pixel edges, which later draw calls test against
 * until it is called again. Quads that need no cutting go straight through; others become
 * triangles, which are clipped one by one and sent in a single batch. Text is either drawn whole
 * or skipped.
 */
#include "core/UiDrawContext.h"

#include "core/DrawHelpers.h"
#include "core/Transform.h"

namespace lp {

namespace {

Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
    Color c{Lerp(a.color.r, b.color.r, t), Lerp(a.color.g, b.color.g, t),
            Lerp(a.color.b, b.color.b, t), Lerp(a.color.a, b.color.a, t)};
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.u, b.u, t), Lerp(a.v, b.v, t), c};
}

// One Sutherland-Hodgman pass: keeps the part of `poly` where side(v) >= 0.
template <class Side>
void ClipPolygon(std::vector<Vertex>& poly, std::vector<Vertex>& scratch, Side side) {
    scratch.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vertex& cur = poly[i];
        // The modulo pairs the last corner with the first, so the closing edge is clipped too.
        const Vertex& next = poly[(i + 1) % poly.size()];
        float dc = side(cur), dn = side(next);
        if (dc >= 0) scratch.push_back(cur);
        // The edge crosses the border only when one distance is negative and the other is not, so
        // the divisor can't be zero. Distances of 3 and -1 give t = 3 / 4, three quarters of the
        // way to the next corner.
        if ((dc >= 0) != (dn >= 0)) scratch.push_back(LerpVertex(cur, next, dc / (dc - dn)));
    }
    poly.swap(scratch);
}

}  // namespace

UiDrawContext::UiDrawContext(RenderBackend& backend, const Transform& root, float scale,
                             Vec2 screenSize)
    : backend_(backend), root_(root), scale_(scale), screen_(screenSize) {}

Vec2 UiDrawContext::ToScreen(Vec3 world) const {
    Vec3 c = root_.InverseTransformPoint(world);
    // Canvas y points up and backend y points down, hence the minus. On a 720 x 1280 screen at
    // scale 1, canvas point (100, 200) lands on (460, 440).
    return {screen_.x * 0.5f + c.x * scale_, screen_.y * 0.5f - c.y * scale_};
}

float UiDrawContext::PixelsPerUnit(const Transform& t) const {
    Vec2 a = ToScreen(t.TransformPoint({0, 0, 0}));
    Vec2 b = ToScreen(t.TransformPoint({0, 1, 0}));
    // Taking the length of the mapped unit vector keeps the result independent of rotation while
    // still including the scale of all parents.
    return (b - a).Length();
}

void UiDrawContext::SetClip(const Rect* clip) {
    clipOn_ = clip != nullptr;
    if (!clip) return;
    left_ = screen_.x * 0.5f + clip->x * scale_;
    right_ = left_ + clip->w * scale_;
    // The flip in y makes the clip's upper edge the smaller pixel value. With y = -100, h = 300,
    // scale 1 and a height of 1280, top_ is 440 and bottom_ is 740.
    top_ = screen_.y * 0.5f - (clip->y + clip->h) * scale_;
    bottom_ = top_ + clip->h * scale_;
}

bool UiDrawContext::Inside(Vec2 p) const {
    return p.x >= left_ && p.x <= right_ && p.y >= top_ && p.y <= bottom_;
}

void UiDrawContext::ClipTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Kept between calls so that their capacity is reused for each triangle.
    thread_local std::vector<Vertex> poly, scratch;
    poly.assign({a, b, c});
    ClipPolygon(poly, scratch, [&](const Vertex& v) { return v.x - left_; });
    ClipPolygon(poly, scratch, [&](const Vertex& v) { return right_ - v.x; });
    ClipPolygon(poly, scratch, [&](const Vertex& v) { return v.y - top_; });
    ClipPolygon(poly, scratch, [&](const Vertex& v) { return bottom_ - v.y; });
    if (poly.size() < 3) return;
    int base = static_cast<int>(outVertices_.size());
    outVertices_.insert(outVertices_.end(), poly.begin(), poly.end());
    // Cutting a triangle by straight borders leaves a convex polygon, so a fan from its first
    // corner covers it. Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, offset by base.
    for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i)
        outIndices_.insert(outIndices_.end(), {base, base + i, base + i + 1});
}

void UiDrawContext::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                  const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (!clipOn_) {
        backend_.DrawTriangles(texture, vertices, indices, BlendMode::Alpha);
        return;
    }
    outVertices_.clear();
    outIndices_.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        ClipTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    if (!outIndices_.empty())
        backend_.DrawTriangles(texture, outVertices_, outIndices_, BlendMode::Alpha);
}

void UiDrawContext::DrawQuad(const Texture* texture, const Vec2 c[4], Rect uv, Color color) {
    // The clip area is convex, so four corners inside mean the whole quad is inside, even when
    // rotated.
    bool allInside = !clipOn_ || (Inside(c[0]) && Inside(c[1]) && Inside(c[2]) && Inside(c[3]));
    if (allInside) {
        lp::DrawQuad(backend_, texture, c, uv, color);
        return;
    }
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
    std::vector<Vertex> v = {{c[0].x, c[0].y, u0, v1, color},
                             {c[1].x, c[1].y, u1, v1, color},
                             {c[2].x, c[2].y, u1, v0, color},
                             {c[3].x, c[3].y, u0, v0, color}};
    DrawTriangles(texture, v, {0, 1, 2, 0, 2, 3});
}

void UiDrawContext::DrawText(const TextDraw& text) {
    Vec2 centre{text.box.x + text.box.w * 0.5f, text.box.y + text.box.h * 0.5f};
    if (clipOn_ && !Inside(centre)) return;
    backend_.DrawText(text);
}

}  // namespace lp
