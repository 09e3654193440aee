#pragma once
// A textured strip through points with a width: track ribbons, trails, beams. The texture runs
// along the line (u) and across it (v). With trailTime > 0 the line is instead a trail: the
// object's own world positions of the last trailTime seconds, newest first.
#include <vector>

#include "core/Renderer.h"

namespace lp {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    /// Points of the line; world space, or the object's local space when !useWorldSpace.
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;                         ///< joins the last point back to the first
    float startWidth = 0.1f, endWidth = 0.1f;  ///< world units
    Color startColor = Color::White(), endColor = Color::White();
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;  ///< world units per repeat in Tile mode

    /// Seconds a trail point lives; 0 keeps `points` as given.
    float trailTime = 0;
    /// A trail records a new point once the object moved this far (world units).
    float minVertexDistance = 0.05f;

    void SetPositions(std::vector<Vec3> pts) { points = std::move(pts); }
    /// Forgets the trail so far.
    void Clear();

    /// A trail starts over when its object is enabled (a pooled shot leaves no streak).
    void OnEnable() override;
    void Update() override;
    void Emit(DrawList& list, const WorldView& view) override;

private:
    void GatherWorldPoints();
    std::vector<float> pointTimes_;  ///< trail: time each point was recorded
    std::vector<Vec3> scratchPoints_;
    std::vector<Vertex> scratchVertices_;
    std::vector<int> scratchIndices_;
};

}  // namespace lp
