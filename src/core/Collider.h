#pragma once
// Trigger volumes and contact shapes in the play plane: a circle or a box, centred on the
// object (plus an offset), sized in local units and scaled with the object.
#include "core/Component.h"
#include "core/WorldPose.h"

namespace lp {

enum class ColliderShape { Circle, Box };

class Collider : public Component {
public:
    ColliderShape shape = ColliderShape::Circle;
    float radius = 0.5f;
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    /// Triggers report enter/stay/exit against every other collider.
    bool isTrigger = false;
    /// Solid colliders report contacts with each other only when one of them is a body.
    bool isBody = false;
    /// Collision layer 0..31: two colliders pair only when Physics lets their layers meet.
    int layer = 0;

    void OnAttach() override;
    void OnDestroy() override;

    Vec2 worldCenter() const;
    float worldRadius() const;
    Vec2 worldHalfSize() const;
    bool Overlaps(const Collider& other) const;

    /// The collider's shape in world units now; physics takes it once per step per collider
    /// instead of walking the hierarchy for every pair.
    struct WorldShape {
        ColliderShape shape;
        Vec2 center;
        float radius;
        Vec2 halfSize;
        float angle;                 ///< world z angle, degrees
        float unturnCos, unturnSin;  ///< boxes: of -angle, into the box's own frame
        float bound;  ///< radius of a circle around the shape: far pairs skip the exact test
    };
    WorldShape worldShape() const;
    /// The same, from the object's world pose when the caller has it already.
    WorldShape worldShape(const WorldPose& pose) const;
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
    bool ContainsPoint(Vec2 world) const;
};

}  // namespace lp
