#include "core/EventSystem.h"

// Placeholder until the widget layer lands: no widgets, so nothing to route.
namespace lp {
void EventSystem::Process() {}
bool EventSystem::IsPointerOverWidget() const { return false; }
GameObject* EventSystem::RaycastWidget(Vec2) const { return nullptr; }
void EventSystem::AddCanvas(Canvas* c) { canvases_.push_back(c); }
void EventSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }
}  // namespace lp
