#pragma once
// A scene object: name, tag, active flag, a transform and the components it owns.
// Created through GameObject::Create or a template; destroyed at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ComponentHooks.h"
#include "core/Transform.h"

namespace lp {

class Component;
class Engine;

class GameObject {
public:
    /// Creates an active object under `parent` (or at the root) in the running engine.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    /// Marks the object and its children for destruction at the end of the frame.
    static void Destroy(GameObject* go);
    /// Keeps the object (a root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    Transform transform{this};

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active. Kept up to date by SetActive and reparenting,
    /// so the per-frame walks read a flag instead of climbing the hierarchy.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// How many times any object has come alive in the hierarchy: a count that stands still
    /// says no waiting component's object has.
    static uint64_t activations() { return activations_; }
    void SetActive(bool active);
    bool isDestroyed() const { return destroyed_; }
    bool survivesSceneLoad() const { return dontDestroy_; }
    uint32_t id() const { return id_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), ComponentHooks::Of<T>(), TypeKey<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_final_v<T>) {
            // nothing derives from T: the first of exactly its type, found without a cast (the
            // game asks for its balls this way by the thousand a second)
            for (auto& c : components_)
                if (KeyOf(c) == TypeKey<T>()) return static_cast<T*>(c.get());
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children()) {
            if (!includeInactive && !child->gameObject->activeSelf()) continue;
            if (auto* t = child->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform.children())
            if (includeInactive || child->gameObject->activeSelf())
                child->gameObject->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string objectName, uint32_t objectId);
    void Attach(std::unique_ptr<Component> c, unsigned hooks, const void* typeKey);
    /// One address per component type, the same in every source file.
    template <class T>
    static const void* TypeKey() {
        static constexpr char key = 0;
        return &key;
    }
    template <class Owned>
    static const void* KeyOf(const Owned& c) {
        return c->typeKey_;
    }
    /// Recomputes the cached activity of this object and, where it changed, of its subtree.
    void RefreshActiveInHierarchy();
    /// Sends enable/disable to the subtree when its effective activity flipped.
    void OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy);
    void NotifyActiveChanged(bool nowActive);

    static inline uint64_t activations_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool dontDestroy_ = false;
    uint32_t id_;
};

}  // namespace lp
