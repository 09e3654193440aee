#pragma once
// What a canvas hands its graphics while it draws them: the mapping from the UI hierarchy to
// backend pixels and the clip rectangle of the nearest RectMask above, applied to every call.
#include <vector>

#include "core/RenderBackend.h"

namespace lp {

class Transform;

class UiDrawContext {
public:
    /// `root` is the canvas object's transform; `scale` is screen pixels per canvas unit.
    UiDrawContext(RenderBackend& backend, const Transform& root, float scale, Vec2 screenSize);

    float scale() const { return scale_; }
    /// A point in the UI hierarchy's world space, in backend pixels (top-left origin, y down).
    Vec2 ToScreen(Vec3 world) const;
    /// Backend pixels per local unit of `t` along its y axis (for font sizes).
    float PixelsPerUnit(const Transform& t) const;

    /// Clip rectangle in canvas units (canvas root frame, y up); null draws unclipped.
    void SetClip(const Rect* canvasClip);
    bool clipped() const { return clipOn_; }

    /// Triangles with vertices in backend pixels, cut to the clip rectangle.
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);
    /// A quad as DrawHelpers' DrawQuad takes it, cut to the clip rectangle.
    void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
    /// Text can't be cut by the backend, so it is shown only while its centre is inside.
    void DrawText(const TextDraw& text);

private:
    bool Inside(Vec2 p) const;
    void ClipTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

    RenderBackend& backend_;
    const Transform& root_;
    float scale_;
    Vec2 screen_;
    bool clipOn_ = false;
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;  // clip in backend pixels
    std::vector<Vertex> outVertices_;
    std::vector<int> outIndices_;
};

}  // namespace lp
