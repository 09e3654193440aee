/*
 * Implements creation, activation and component attachment for scene objects, leaving their
 * lifetime to the Engine. A change of activity passes over the subtree twice: first the cached
 * flags are brought up to date, then the awoken, enabled components get OnEnable or OnDisable.
 * Attach wires a component to its object before any of the component's own code runs on it.
 */
#include "core/GameObject.h"

#include "core/Component.h"
#include "core/Engine.h"

namespace lp {

GameObject::GameObject(std::string objectName, uint32_t objectId)
    : name(std::move(objectName)), id_(objectId) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Engine::Ins().CreateObject(name, parent);
}

void GameObject::Destroy(GameObject* go) {
    if (go) Engine::Ins().DestroyObject(go);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    go->transform.SetParent(nullptr);
    go->dontDestroy_ = true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag changes. Under an inactive parent the effective state is false both
    // before and after, so no component is notified.
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    OnHierarchyActiveMaybeChanged(was);
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform.parent();
    bool now = activeSelf_ && (!parent || parent->gameObject->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // the subtree below is unchanged too
    activeInHierarchy_ = now;
    if (now) ++activations_;
    for (Transform* child : transform.children()) child->gameObject->RefreshActiveInHierarchy();
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
    // The whole subtree is brought up to date before any component hears of it.
    RefreshActiveInHierarchy();
    if (activeInHierarchy_ != wasActiveInHierarchy) NotifyActiveChanged(activeInHierarchy_);
}

void GameObject::NotifyActiveChanged(bool nowActive) {
    // Children whose own flag is off stay inactive either way.
    for (auto& c : components_) {
        if (!c->enabled || !c->awoken_) continue;
        if (nowActive) {
            c->OnEnable();
        } else {
            Engine::Ins().StopAllRoutines(c.get());
            c->OnDisable();
        }
    }
    // A copy of the list, so a callback that reparents or adds children does not disturb this
    // loop.
    auto kids = transform.children();
    for (Transform* child : kids)
        if (child->gameObject->activeSelf_) child->gameObject->NotifyActiveChanged(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c, unsigned hooks, const void* typeKey) {
    Component* raw = c.get();
    raw->hooks_ = hooks;
    raw->typeKey_ = typeKey;
    raw->gameObject = this;
    raw->transform = &transform;
    // The back-pointers above must be set before OnAttach, which may use them: Graphic's adds a
    // RectTransform through gameObject. That nested Attach can grow components_, but raw stays
    // valid because only the owning pointers move.
    components_.push_back(std::move(c));
    raw->OnAttach();
    Engine::Ins().RegisterComponent(raw);
}

}  // namespace lp
