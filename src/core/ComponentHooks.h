#pragma once
// Which of the engine's per-frame hooks a component type overrides, and which of the kinds the
// per-frame walks look for it is, found at compile time when it is added. The engine keeps the
// components of each hook in their own list (in the order they were added), so a frame calls
// only the components that do something in it, and the walks test a bit instead of casting.
#include <type_traits>

namespace lp {

class Component;
class Collider;
class Canvas;
class Graphic;
class RectMask;

struct ComponentHooks {
    static constexpr unsigned kUpdate = 1u << 0;
    static constexpr unsigned kFixedUpdate = 1u << 1;
    /// OnTriggerEnter, OnTriggerStay, OnTriggerExit or OnContact.
    static constexpr unsigned kPhysicsEvents = 1u << 2;
    // What the UI walk looks for on every object it passes (it ran a dynamic_cast per
    // component and object, drawing and hit-testing, every frame).
    static constexpr unsigned kGraphic = 1u << 3;
    static constexpr unsigned kRectMask = 1u << 4;
    static constexpr unsigned kCanvas = 1u << 5;

    /// The hooks `T` (or a base of it between it and Component) declares. `&T::Update` names
    /// Component's own member unless some class on the way overrides it.
    template <class T>
    static constexpr unsigned Of() {
        unsigned hooks = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            hooks |= kFixedUpdate;
        using Event = void (Component::*)(Collider*);
        if (!std::is_same_v<decltype(&T::OnTriggerEnter), Event> ||
            !std::is_same_v<decltype(&T::OnTriggerStay), Event> ||
            !std::is_same_v<decltype(&T::OnTriggerExit), Event> ||
            !std::is_same_v<decltype(&T::OnContact), Event>)
            hooks |= kPhysicsEvents;
        if (std::is_base_of_v<Graphic, T>) hooks |= kGraphic;
        if (std::is_base_of_v<RectMask, T>) hooks |= kRectMask;
        if (std::is_base_of_v<Canvas, T>) hooks |= kCanvas;
        return hooks;
    }
};

}  // namespace lp
