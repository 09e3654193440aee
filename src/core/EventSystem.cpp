/*
 * Turns the frame's pointer state into widget events, or into a press on a world collider when no
 * widget is hit. Process refreshes the canvases, then runs the press, hold and release steps,
 * which share one press record: the object hit, the one holding the press and the one being
 * dragged. Events bubble from the hit object through its parents until one handles them. The
 * record outlives a frame while objects may not, so it is read back through Live before an object
 * from it gets an event.
 */
#include "core/EventSystem.h"

#include <algorithm>

#include "core/Camera.h"
#include "core/BackKeyHandler.h"
#include "core/Canvas.h"
#include "core/Collider.h"
#include "core/Engine.h"
#include "core/Graphic.h"
#include "core/Input.h"
#include "core/Physics.h"

namespace lp {

namespace {

using Handler = bool (Component::*)(const PointerEvent&);

// Every live component of the object hears the event; true when one of them handled it.
bool SendTo(GameObject* go, Handler handler, const PointerEvent& e) {
    // Handlers run on a copy, since one that adds a component would invalidate a loop over the
    // object's own list.
    std::vector<Component*> list;
    for (const auto& c : go->components()) list.push_back(c.get());
    bool handled = false;
    for (Component* c : list)
        if (c->isActiveAndEnabled() && (c->*handler)(e)) handled = true;
    return handled;
}

// Up through the parents until an object handles it; returns that object or null.
GameObject* Bubble(GameObject* from, Handler handler, const PointerEvent& e) {
    for (Transform* t = &from->transform; t; t = t->parent())
        if (SendTo(t->gameObject, handler, e)) return t->gameObject;
    return nullptr;
}

bool IsSelfOrDescendant(const GameObject* go, const GameObject* ancestor) {
    for (const Transform* t = &go->transform; t; t = t->parent())
        if (t->gameObject == ancestor) return true;
    return false;
}

// Compares addresses only and never reads through `go`, so it may be given a pointer to an object
// that has been freed.
bool InTree(const Transform& t, const GameObject* go) {
    if (t.gameObject == go) return true;
    for (const Transform* child : t.children())
        if (InTree(*child, go)) return true;
    return false;
}

}  // namespace

void EventSystem::AddCanvas(Canvas* c) {
    if (c && std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end())
        canvases_.push_back(c);
}

void EventSystem::RemoveCanvas(Canvas* c) {
    std::erase(canvases_, c);
}

std::vector<Canvas*> EventSystem::SortedCanvases() const {
    std::vector<Canvas*> list = canvases_;
    std::stable_sort(list.begin(), list.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return list;
}

GameObject* EventSystem::RaycastWidget(Vec2 screenPx) const {
    std::vector<Canvas*> list = SortedCanvases();
    // Walks from the highest sortingOrder down. The stable sort keeps equal orders as added, so
    // among those the canvas added last is asked first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Canvas* c = *it;
        if (!c->isActiveAndEnabled() || c->gameObject->isDestroyed()) continue;
        if (Graphic* g = c->Raycast(screenPx)) return g->gameObject;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverWidget() const {
    return RaycastWidget(Input::mousePosition()) != nullptr;
}

EventSystem::Tracked EventSystem::Track(GameObject* go) {
    return go ? Tracked{go, go->id()} : Tracked{};
}

// Objects are freed at the end of a frame, so a pointer kept from an earlier frame is only
// followed once it is found again under a canvas (ids tell a reused address apart).
GameObject* EventSystem::Live(const Tracked& t) const {
    if (!t.go) return nullptr;
    for (const Canvas* c : canvases_) {
        // The search starts at the canvas's root, so parents above the canvas are found too. The
        // id is read only after the address turned up in the tree, as before that the object may
        // be gone.
        if (InTree(*c->transform->root(), t.go))
            return t.go->id() == t.id && !t.go->isDestroyed() ? t.go : nullptr;
    }
    return nullptr;
}

GameObject* EventSystem::pressedObject() const {
    return Live(pressed_);
}
GameObject* EventSystem::draggedObject() const {
    return Live(dragging_);
}

PointerEvent EventSystem::MakeEvent(Vec2 pos) const {
    PointerEvent e;
    e.position = pos;
    e.pressPosition = pressPosition_;
    // Process updates lastPosition_ after the handlers, so this is the movement since the previous
    // frame; PointerDown sets it first, which makes the delta of a press zero.
    e.delta = pos - lastPosition_;
    e.pressed = pressed_.go ? Live(pressed_) : nullptr;
    return e;
}

void EventSystem::Process() {
    // Iterates a copy, so canvases may come or go during a refresh.
    for (Canvas* c : std::vector<Canvas*>(canvases_)) c->Refresh();
    Vec2 pos = Input::mousePosition();
    if (Input::GetMouseButtonDown())
        PointerDown(pos);
    else if (Input::GetMouseButton())
        PointerHeld(pos);
    // Tested apart from the branches above, so a press and release within one frame still give
    // both down and up.
    if (Input::GetMouseButtonUp()) PointerUp(pos);
    lastPosition_ = pos;
    if (Input::GetBackKeyDown()) BackKeyHandler::Dispatch();
}

void EventSystem::PointerDown(Vec2 pos) {
    EndPress();
    lastPosition_ = pos;
    GameObject* hit = RaycastWidget(pos);
    // pressing_ stays false for a hit area, so holding and releasing send nothing further.
    if (!hit) {
        PressHitArea(pos);
        return;
    }
    pressing_ = true;
    pressPosition_ = pos;
    hit_ = Track(hit);
    // Set before bubbling so that the down event already names the hit object; the handler that
    // takes the press replaces it afterwards.
    pressed_ = hit_;
    GameObject* holder = Bubble(hit, &Component::OnPointerDown, MakeEvent(pos));
    // Nobody took the press: clicks still bubble up from what was hit.
    pressed_ = Track(holder ? holder : hit);
}

void EventSystem::PointerHeld(Vec2 pos) {
    if (!pressing_) return;
    // Distance counts from the press position, not per frame, so a slow drag also starts.
    // OnBeginDrag is offered once per press; if nobody takes it, the press can still end in a
    // click.
    if (!dragStarted_ && (pos - pressPosition_).Length() >= dragThreshold) {
        dragStarted_ = true;
        if (GameObject* hit = Live(hit_))
            dragging_ = Track(Bubble(hit, &Component::OnBeginDrag, MakeEvent(pos)));
        GameObject* holder = Live(pressed_);
        // Pressing a button inside a list that takes the drag sends the button its OnPointerUp
        // now, and PointerUp later finds no holder. An object that holds both press and drag keeps
        // its click.
        if (dragging_.go && holder && holder != dragging_.go) {
            SendTo(holder, &Component::OnPointerUp, MakeEvent(pos));
            pressed_ = {};  // the drag took over: no click
        }
    }
    if (!dragStarted_ || pos == lastPosition_) return;
    if (GameObject* d = Live(dragging_)) SendTo(d, &Component::OnDrag, MakeEvent(pos));
}

void EventSystem::PointerUp(Vec2 pos) {
    if (!pressing_) return;
    if (GameObject* holder = Live(pressed_)) {
        SendTo(holder, &Component::OnPointerUp, MakeEvent(pos));
        GameObject* over = RaycastWidget(pos);
        // Releasing over a child counts: a press on a button's label held by the button clicks
        // when let go on the label. The click starts at the holder and may bubble on to its
        // parents.
        if (over && IsSelfOrDescendant(over, holder))
            Bubble(holder, &Component::OnPointerClick, MakeEvent(pos));
    }
    if (dragStarted_)
        if (GameObject* d = Live(dragging_)) SendTo(d, &Component::OnEndDrag, MakeEvent(pos));
    // Cleared last, since the handlers above still need the press record.
    EndPress();
}

void EventSystem::EndPress() {
    pressing_ = false;
    dragStarted_ = false;
    hit_ = pressed_ = dragging_ = {};
}

void EventSystem::PressHitArea(Vec2 pos) {
    Camera* cam = Camera::main();
    if (!cam || !Engine::Exists()) return;
    Vec3 world = cam->ScreenToWorldPoint(pos);
    Collider* col = Engine::Ins().physics().OverlapPoint({world.x, world.y});
    if (!col) return;
    std::vector<Component*> list;
    for (const auto& c : col->gameObject->components()) list.push_back(c.get());
    for (Component* c : list)
        if (c->isActiveAndEnabled()) c->OnHitAreaPressed();
}

}  // namespace lp
