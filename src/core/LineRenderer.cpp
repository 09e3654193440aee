/*
 * Builds a flat ribbon of triangles along a row of points. For a trail, Update records where the
 * object has been and drops what is too old; for a plain line the points stay as the caller set
 * them. Emit has GatherWorldPoints bring either kind into world space, then places two vertices
 * per point and sends the strip to the draw list. The scratch vectors are members so their memory
 * is reused from frame to frame.
 */
#include "core/LineRenderer.h"

#include "core/DrawList.h"
#include "core/Time.h"
#include "core/WorldPose.h"
#include "core/WorldView.h"

namespace lp {

void LineRenderer::Clear() {
    // A plain line keeps its points here, since they belong to the caller; just a trail's recorded
    // points are dropped.
    if (trailTime > 0) points.clear();
    pointTimes_.clear();
}

void LineRenderer::OnEnable() {
    if (trailTime > 0) Clear();
}

void LineRenderer::Update() {
    if (trailTime <= 0) return;
    // trail points are kept oldest first, in world space
    float now = static_cast<float>(Time::time());
    // `points` is public and may have changed since the last frame. Points without a time count as
    // recorded now, and equal lengths keep the two erase calls below in step.
    pointTimes_.resize(points.size(), now);
    // Times run oldest first, so the scan can stop at the first point still young enough.
    size_t expired = 0;
    while (expired < pointTimes_.size() && now - pointTimes_[expired] > trailTime) ++expired;
    points.erase(points.begin(), points.begin() + static_cast<long>(expired));
    pointTimes_.erase(pointTimes_.begin(), pointTimes_.begin() + static_cast<long>(expired));
    Vec3 here = transform->position();
    // With the default 0.05, a move of 0.03 from the last recorded point adds nothing; the
    // distance builds up until it reaches the limit.
    if (points.empty() || Vec3::Distance(points.back(), here) >= minVertexDistance) {
        points.push_back(here);
        pointTimes_.push_back(now);
    }
}

void LineRenderer::GatherWorldPoints() {
    scratchPoints_.clear();
    if (trailTime > 0) {
        // the head sits on the object even between recorded points
        scratchPoints_.push_back(transform->position());
        // Walks from newest to oldest, so startWidth and startColor apply at the object and the
        // end values at the tail. Points that coincide with the previous one are skipped because
        // they would give a segment without a direction.
        for (auto it = points.rbegin(); it != points.rend(); ++it)
            if (Vec3::Distance(*it, scratchPoints_.back()) > 1e-5f) scratchPoints_.push_back(*it);
        return;
    }
    if (useWorldSpace) {
        scratchPoints_.assign(points.begin(), points.end());
    } else {
        WorldPose pose = WorldPose::Of(*transform);
        for (const Vec3& p : points) scratchPoints_.push_back(pose.TransformPoint(p));
    }
    // Repeating the first point makes the closing segment. Two points are left open, as closing
    // them would just draw the same segment back.
    if (loop && scratchPoints_.size() > 2) scratchPoints_.push_back(scratchPoints_.front());
}

void LineRenderer::Emit(DrawList& list, const WorldView& view) {
    GatherWorldPoints();
    const auto& pts = scratchPoints_;
    size_t n = pts.size();
    if (n < 2) return;

    float total = 0;
    for (size_t i = 1; i < n; ++i) total += Vec3::Distance(pts[i], pts[i - 1]);
    // `total` divides `along` below, so a line whose points all coincide must stop here.
    if (total <= 1e-6f) return;

    const Texture* tex = material ? material->mainTexture.get() : nullptr;
    Color tint = Tint();
    scratchVertices_.clear();
    scratchIndices_.clear();
    float along = 0;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    bool broken = false;  // a NaN would slip through min and max
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += Vec3::Distance(pts[i], pts[i - 1]);
        // the side direction at a point is across the mean of its two segments
        Vec3 prev = pts[i > 0 ? i - 1 : i], next = pts[i + 1 < n ? i + 1 : i];
        // For points (0,0), (1,0), (1,1) the middle one gets direction (0.71, 0.71) and side
        // (-0.71, 0.71), which slants the joint evenly between both segments. The end points use
        // their single segment.
        Vec3 dir = (next - prev).Normalized();
        Vec3 side{-dir.y, dir.x, 0};
        float t = along / total;
        float half = Lerp(startWidth, endWidth, t) * 0.5f;
        Color c =
            Multiply(tint, {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
                            Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)});
        // In Tile mode a point 3 units along with tileLength 2 gets u = 1.5; otherwise u runs from
        // 0 to 1 over the whole line.
        float u = textureMode == LineTextureMode::Tile && tileLength > 0 ? along / tileLength : t;
        Vec2 a = view.ToScreen(pts[i] + side * half), b = view.ToScreen(pts[i] - side * half);
        scratchVertices_.push_back({a.x, a.y, u, 0, c});
        scratchVertices_.push_back({b.x, b.y, u, 1, c});
        broken = broken || !std::isfinite(a.x + a.y + b.x + b.y);
        minX = std::min({minX, a.x, b.x}), maxX = std::max({maxX, a.x, b.x});
        minY = std::min({minY, a.y, b.y}), maxY = std::max({maxY, a.y, b.y});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1. Segment 1 thus joins vertices 2 to 5 with
            // triangles 2,3,5 and 2,5,4.
            int k = static_cast<int>(2 * i);
            scratchIndices_.insert(scratchIndices_.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    if (broken) minX = NAN;  // Visible drops (and counts) it
    if (!list.Visible(minX, minY, maxX, maxY)) return;
    list.AddTriangles(tex, Blend(), scratchVertices_.data(),
                      static_cast<int>(scratchVertices_.size()), scratchIndices_.data(),
                      static_cast<int>(scratchIndices_.size()));
}

}  // namespace lp
