#pragma once
// A track: the ordered, evenly spaced points a chain rolls along, from the start hole (index 0)
// to the end hole. A ball's place on it is its `progress`, a fractional index into the list.
#include <memory>
#include <string>
#include <vector>

#include "core/Math.h"

namespace lp {

class MapConfig {
public:
    /// x, y in the play plane; z is depth, carried through unchanged.
    std::vector<Vec3> pathPointList;
    /// Progress of the end hole: number of points - 1 (set by InitMapConfig).
    float EndPoint = 0;

    void InitMapConfig();
    /// Point at `progress`, clamped to the ends (no extrapolation).
    Vec3 GetPosition(float progress) const;
    /// Heading in degrees of the segment under `progress`: right -90, left 90, up 0, down 180.
    float GetNextAngle(float progress) const;
    /// Signed angle (degrees) between from - to and `direction` in the x-y plane.
    static float SignedAngleBetween(Vec3 from, Vec3 to, Vec3 direction);
    /// Every fifth point from floor(progress) to the end; empty when progress is within 10 of
    /// the end.
    std::vector<Vec3> GameSuccessBehindPoints(float progress) const;
    /// Where the end-hole warning sits: the last point.
    Vec3 GetEndCaveatPos() const;

    /// Reads the track asset at `path` ({"pathPointList": [[x,y,z], ...]}); null (and an error
    /// line) when it is missing, malformed or has fewer than 2 points.
    static std::shared_ptr<MapConfig> Load(const std::string& path);

private:
    /// Index of the segment that `progress` lies on, clamped to the first and last segment.
    int SegmentIndex(float progress) const;
    /// The heading of every segment, worked out once for the points it was made from (every
    /// ball asks for it every frame; the points do not change once a level has loaded).
    const std::vector<float>& SegmentAngles() const;
    mutable std::vector<float> segmentAngles_;
};

}  // namespace lp
