#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// The play plane is x right, y up; z is depth. Euler angles are degrees: z turns in the plane,
// x is a roll phase that renderers may use (the ball's rolling pattern).
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace lp {

class GameObject;
class RectTransform;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* const gameObject;
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale = Vec3::One();

    Transform* parent() const { return parent_; }
    /// Reparents. With worldPositionStays the world position (not rotation/scale) is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Finds a descendant by a path of child names, "a/b/c" (active or not).
    Transform* Find(std::string_view path) const;
    /// Path of names from the root, "Canvas/Panel/Button".
    std::string Path() const;
    Transform* root();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    /// Sum of the z angles up the hierarchy (x and y summed likewise).
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    /// Product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    /// The object's +y axis in world space.
    Vec3 up() const { return RotateZ(Vec3::Up(), eulerAngles().z); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// UI rectangle of the object, or null when it is not a UI object.
    RectTransform* rect() const { return rect_; }

private:
    friend class GameObject;
    friend class RectTransform;
    friend class Engine;
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    RectTransform* rect_ = nullptr;
};

/// The object of `parent`'s child `index`; null when there is no parent or no such child, so
/// that a panel can reach its widgets by index without checking each step.
GameObject* ChildObject(const Transform* parent, int index);

}  // namespace lp
