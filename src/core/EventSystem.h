#pragma once
// Routes the primary pointer to UI widgets (press, release, click, drag) and, when it is not
// over a widget, presses to the hit areas (colliders) of scene objects.
#include <vector>

#include "core/Component.h"

namespace lp {

class Canvas;

class EventSystem {
public:
    /// Once per frame, after input and before the updates.
    void Process();
    /// Whether the pointer is over a widget that catches pointer events.
    bool IsPointerOverWidget() const;
    /// The topmost widget under a screen point that catches pointer events, or null.
    GameObject* RaycastWidget(Vec2 screenPx) const;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

private:
    std::vector<Canvas*> canvases_;
    GameObject* pressed_ = nullptr;
    uint32_t pressedId_ = 0;
    GameObject* dragging_ = nullptr;
    Vec2 pressPosition_;
    bool dragStarted_ = false;
};

}  // namespace lp
