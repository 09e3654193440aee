#pragma once
// The world position, Euler angles and scale of a transform in one walk up the hierarchy.
// Gives the same numbers as Transform::position(), eulerAngles() and lossyScale(), which each
// walk the parents on their own; renderers and triggers use this once per object per frame.
#include "core/Math.h"

namespace lp {

class Transform;

struct WorldPose {
    Vec3 position;
    Vec3 eulerAngles;  ///< degrees, summed up the hierarchy
    Vec3 scale{1, 1, 1};

    static WorldPose Of(const Transform& t);
    /// The pose of `child`, a child of the transform this is the pose of: the last step of Of,
    /// so that siblings share their parent's walk and get the same numbers.
    WorldPose Child(const Transform& child) const;
    /// A point of the object's local space in world space.
    Vec3 TransformPoint(Vec3 local) const;
};

}  // namespace lp
