#include "foundation/EventTriggerListener.h"

namespace lp {

EventTriggerListener* EventTriggerListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

// The listener takes each event it is given, as a widget's own trigger does, so the event does
// not also reach a parent's listener.
bool EventTriggerListener::OnPointerClick(const PointerEvent&) {
    if (onClick) onClick(gameObject);
    return true;
}

bool EventTriggerListener::OnPointerDown(const PointerEvent&) {
    if (onPress) onPress(gameObject);
    return true;
}

bool EventTriggerListener::OnPointerUp(const PointerEvent&) {
    if (DesPress) DesPress(gameObject);
    return true;
}

}  // namespace lp
