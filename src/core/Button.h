#pragma once
// A pressable widget: calls its onClick listeners when the pointer is pressed and released
// on it (or on one of its children).
#include "core/Selectable.h"
#include "core/UiEvent.h"

namespace lp {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    bool OnPointerClick(const PointerEvent& e) override;
    /// What a click does; also for the automation driver and tests.
    void Press();
};

}  // namespace lp
