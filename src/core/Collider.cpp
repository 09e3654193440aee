#include "core/Collider.h"

#include "core/Engine.h"
#include "core/Physics.h"
#include "core/WorldPose.h"

namespace lp {

void Collider::OnAttach() {
    Engine::Ins().physics().Add(this);
}
void Collider::OnDestroy() {
    Engine::Ins().physics().Remove(this);
}

Vec2 Collider::worldCenter() const {
    Vec3 p = transform->TransformPoint({offset.x, offset.y, 0});
    return {p.x, p.y};
}

float Collider::worldRadius() const {
    Vec3 s = transform->lossyScale();
    return radius * std::max(std::abs(s.x), std::abs(s.y));
}

Vec2 Collider::worldHalfSize() const {
    Vec3 s = transform->lossyScale();
    return {size.x * 0.5f * std::abs(s.x), size.y * 0.5f * std::abs(s.y)};
}

namespace {
// Boxes are treated as axis-aligned in their own rotated frame when tested against circles.
bool CircleBox(Vec2 c, float r, const Collider::WorldShape& box) {
    // RotateZ by -angle, with the turn's cosine and sine taken once per step
    float vx = c.x - box.center.x, vy = c.y - box.center.y;
    Vec2 local{vx * box.unturnCos - vy * box.unturnSin, vx * box.unturnSin + vy * box.unturnCos};
    float dx = std::max(std::abs(local.x) - box.halfSize.x, 0.0f);
    float dy = std::max(std::abs(local.y) - box.halfSize.y, 0.0f);
    return dx * dx + dy * dy <= r * r;
}
}  // namespace

Collider::WorldShape Collider::worldShape() const {
    return worldShape(WorldPose::Of(*transform));
}

Collider::WorldShape Collider::worldShape(const WorldPose& pose) const {
    Vec3 s = pose.scale;
    // no offset: the centre is the object's position (what TransformPoint gives, for finite
    // numbers, without turning a zero vector)
    bool finite = std::isfinite(pose.eulerAngles.z) && std::isfinite(s.x) && std::isfinite(s.y);
    Vec3 c = offset.x == 0 && offset.y == 0 && finite
                 ? pose.position
                 : pose.TransformPoint({offset.x, offset.y, 0});
    float unturn = -pose.eulerAngles.z * kDegToRad;
    WorldShape w{shape,
                 {c.x, c.y},
                 radius * std::max(std::abs(s.x), std::abs(s.y)),
                 {size.x * 0.5f * std::abs(s.x), size.y * 0.5f * std::abs(s.y)},
                 pose.eulerAngles.z,
                 1.0f,
                 0.0f,
                 0.0f};
    if (shape == ColliderShape::Box && unturn != 0)  // only boxes turn their test
        w.unturnCos = std::cos(unturn), w.unturnSin = std::sin(unturn);
    w.bound = shape == ColliderShape::Circle ? w.radius : w.halfSize.Length();
    return w;
}

bool Collider::Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.shape == ColliderShape::Circle && b.shape == ColliderShape::Circle) {
        Vec2 d = a.center - b.center;
        float r = a.radius + b.radius;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    if (a.shape == ColliderShape::Circle) return CircleBox(a.center, a.radius, b);
    if (b.shape == ColliderShape::Circle) return CircleBox(b.center, b.radius, a);
    // box against box: compare bounding boxes (boxes here are seldom rotated)
    return std::abs(a.center.x - b.center.x) <= a.halfSize.x + b.halfSize.x &&
           std::abs(a.center.y - b.center.y) <= a.halfSize.y + b.halfSize.y;
}

bool Collider::Overlaps(const Collider& o) const {
    return Overlaps(worldShape(), o.worldShape());
}

bool Collider::ContainsPoint(Vec2 p) const {
    if (shape == ColliderShape::Circle) {
        Vec2 d = p - worldCenter();
        float r = worldRadius();
        return d.x * d.x + d.y * d.y <= r * r;
    }
    return CircleBox(p, 0.0f, worldShape());
}

}  // namespace lp
