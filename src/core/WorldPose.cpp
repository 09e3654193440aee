#include "core/WorldPose.h"

#include "core/Transform.h"

namespace lp {

WorldPose WorldPose::Of(const Transform& t) {
    // Gather the chain root-first (hierarchies here are shallow), then compose downwards in
    // the same order of operations as Transform::TransformPoint.
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int n = 0;
    for (const Transform* p = &t; p && n < kMaxDepth; p = p->parent()) chain[n++] = p;
    if (n == kMaxDepth && chain[n - 1]->parent()) {
        // deeper than any scene we build: fall back to the per-call walks
        return {t.position(), t.eulerAngles(), t.lossyScale()};
    }
    const Transform* root = chain[n - 1];
    WorldPose pose{root->localPosition, root->localEulerAngles, root->localScale};
    for (int i = n - 2; i >= 0; --i) pose = pose.Child(*chain[i]);
    return pose;
}

WorldPose WorldPose::Child(const Transform& c) const {
    return {TransformPoint(c.localPosition),
            eulerAngles + c.localEulerAngles,
            {scale.x * c.localScale.x, scale.y * c.localScale.y, scale.z * c.localScale.z}};
}

Vec3 WorldPose::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * scale.x, local.y * scale.y, local.z * scale.z};
    if (eulerAngles.z == 0) return position + scaled;  // what RotateZ gives, without the trig
    return position + RotateZ(scaled, eulerAngles.z);
}

}  // namespace lp
