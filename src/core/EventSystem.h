#pragma once
// Routes the primary pointer to UI widgets and, when it is not over one, to the hit areas
// (colliders) of scene objects. Once per frame, in the tick's "events" phase:
// - down: the topmost raycast target under the pointer (canvases from the highest
//   sortingOrder down, each in reverse draw order) gets OnPointerDown, bubbling up through
//   its parents until a component returns true; that object holds the press. Not over a
//   widget: the collider under the pointer gets OnHitAreaPressed.
// - held: past dragThreshold pixels the drag begins, bubbling OnBeginDrag from the hit
//   object; when another object takes the drag (a list around a button) the press is
//   released without a click. Then OnDrag while the pointer moves.
// - up: OnPointerUp to the press holder, OnPointerClick (bubbling) when the pointer is still
//   over it or one of its children, then OnEndDrag to the drag holder.
// - back key: offered to the BackKeyHandlers from the front of the screen backwards.
#include <cstdint>
#include <vector>

#include "core/Component.h"

namespace lp {

class Canvas;

class EventSystem {
public:
    /// Pointer travel in screen pixels before a press becomes a drag.
    float dragThreshold = 10;

    /// Once per frame, after input and before the updates.
    void Process();
    /// Whether the pointer is over a widget that catches pointer events.
    bool IsPointerOverWidget() const;
    /// The topmost widget under a screen point (pixels, bottom-left origin) that catches
    /// pointer events, or null.
    GameObject* RaycastWidget(Vec2 screenPx) const;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    /// Canvases in draw order: ascending sortingOrder, creation order among equals.
    std::vector<Canvas*> SortedCanvases() const;

    /// The object holding the current press, or null.
    GameObject* pressedObject() const;
    /// The object holding the current drag, or null.
    GameObject* draggedObject() const;

private:
    /// A pointer to an object that may have been destroyed since: checked before use.
    struct Tracked {
        GameObject* go = nullptr;
        uint32_t id = 0;
    };

    void PointerDown(Vec2 pos);
    void PointerHeld(Vec2 pos);
    void PointerUp(Vec2 pos);
    void PressHitArea(Vec2 pos);
    void EndPress();
    PointerEvent MakeEvent(Vec2 pos) const;
    /// The object if it still lives in a canvas, else null.
    GameObject* Live(const Tracked& t) const;
    static Tracked Track(GameObject* go);

    std::vector<Canvas*> canvases_;
    bool pressing_ = false;
    Tracked hit_;
    Tracked pressed_;
    Tracked dragging_;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    bool dragStarted_ = false;
};

}  // namespace lp
