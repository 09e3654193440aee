#include "core/Collider.h"

#include "core/Engine.h"
#include "core/Physics.h"

namespace lp {

void Collider::OnAttach() { Engine::Ins().physics().Add(this); }
void Collider::OnDestroy() { Engine::Ins().physics().Remove(this); }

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
bool CircleBox(Vec2 c, float r, const Collider& box) {
    Vec2 bc = box.worldCenter();
    Vec3 local = RotateZ({c.x - bc.x, c.y - bc.y, 0}, -box.transform->eulerAngles().z);
    Vec2 h = box.worldHalfSize();
    float dx = std::max(std::abs(local.x) - h.x, 0.0f);
    float dy = std::max(std::abs(local.y) - h.y, 0.0f);
    return dx * dx + dy * dy <= r * r;
}
}  // namespace

bool Collider::Overlaps(const Collider& o) const {
    if (shape == ColliderShape::Circle && o.shape == ColliderShape::Circle) {
        Vec2 d = worldCenter() - o.worldCenter();
        float r = worldRadius() + o.worldRadius();
        return d.x * d.x + d.y * d.y <= r * r;
    }
    if (shape == ColliderShape::Circle) return CircleBox(worldCenter(), worldRadius(), o);
    if (o.shape == ColliderShape::Circle) return CircleBox(o.worldCenter(), o.worldRadius(), *this);
    // box against box: compare bounding boxes (boxes here are seldom rotated)
    Vec2 a = worldCenter(), b = o.worldCenter();
    Vec2 ha = worldHalfSize(), hb = o.worldHalfSize();
    return std::abs(a.x - b.x) <= ha.x + hb.x && std::abs(a.y - b.y) <= ha.y + hb.y;
}

bool Collider::ContainsPoint(Vec2 p) const {
    if (shape == ColliderShape::Circle) {
        Vec2 d = p - worldCenter();
        float r = worldRadius();
        return d.x * d.x + d.y * d.y <= r * r;
    }
    return CircleBox(p, 0.0f, *this);
}

}  // namespace lp
