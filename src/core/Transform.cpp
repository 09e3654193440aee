/*
 * Keeps the parent and child links in step and derives world values from the local ones on demand.
 * Nothing is cached: position, angles and scale each walk up the parents on every call, so a
 * changed ancestor shows at once and deep hierarchies cost more. The world setters convert back
 * through the parent and store only local values.
 */
#include "core/Transform.h"

#include <algorithm>

#include "core/GameObject.h"

namespace lp {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

GameObject* ChildObject(const Transform* parent, int index) {
    const Transform* child = parent ? parent->GetChild(index) : nullptr;
    return child ? child->gameObject : nullptr;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World position and active state must be read before the links change, since both depend on
    // the old parent. Without worldPositionStays, localPosition is kept and the object may move in
    // the world.
    Vec3 world = position();
    bool wasActive = gameObject->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) SetPosition(world);
    gameObject->OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The clamp comes after the removal, when the list is one shorter. With three siblings,
    // SetAsLastSibling passes 3, which becomes 2, the end of the remaining two.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// An empty path gives this transform itself. Each step takes the first child with the name and
// never goes back: if the first of two children called "a" has no "b", "a/b" gives null even when
// the second has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject->name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

std::string Transform::Path() const {
    std::string path = gameObject->name;
    for (Transform* p = parent_; p; p = p->parent_) path = p->gameObject->name + "/" + path;
    return path;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Scales, turns by z, then moves. With this object at (10, 0), scale 2 and turned 180 degrees,
// local (1, 0) becomes (2, 0), then (-2, 0), then (8, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 s = lossyScale();
    Vec3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
    return position() + RotateZ(scaled, eulerAngles().z);
}

// Undoes TransformPoint in reverse order: world (8, 0) in that example gives (-2, 0), (2, 0), then
// (1, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 d = RotateZ(world - position(), -eulerAngles().z);
    // A zero scale has no inverse; the tiny divisor keeps the division from being by zero, though
    // the result can be huge.
    auto safe = [](float v) { return std::abs(v) < 1e-9f ? 1e-9f : v; };
    return {d.x / safe(s.x), d.y / safe(s.y), d.z / safe(s.z)};
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const {
    return parent_ ? parent_->eulerAngles() + localEulerAngles : localEulerAngles;
}

void Transform::SetEulerAngles(Vec3 world) {
    localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

}  // namespace lp
