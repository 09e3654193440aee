#pragma once
// Routes a widget's pointer click, press and release to one handler each. Screens get the
// widget's listener and set onClick; one handler often serves several widgets and tells them
// apart by the widget it is given (usually its name).
#include <functional>

#include "core/Component.h"

namespace lp {

class EventTriggerListener : public Component {
public:
    using VoidDelegate = std::function<void(GameObject* go)>;

    VoidDelegate onClick;
    VoidDelegate onPress;
    VoidDelegate DesPress;  ///< release

    /// The widget's listener, added when it has none. Null for a null widget.
    static EventTriggerListener* Get(GameObject* go);

    bool OnPointerClick(const PointerEvent&) override;
    bool OnPointerDown(const PointerEvent&) override;
    bool OnPointerUp(const PointerEvent&) override;
};

}  // namespace lp
