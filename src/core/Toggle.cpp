/*
 * Every state change goes through Set, which updates the check mark, then the group, then the
 * listeners. Awake and OnEnable show the mark again because Set does nothing when the state is
 * unchanged.
 */
#include "core/Toggle.h"

#include "core/Graphic.h"
#include "core/ToggleGroup.h"

namespace lp {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->Unregister(this);
    group_ = g;
    if (!group_) return;
    group_->Register(this);
    // A toggle that joins while on turns the others off.
    if (isOn_) group_->NotifyToggleOn(this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // The state is stored before anyone is told, so a callback that sets the same value again
    // returns at once.
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->enabled = isOn_;
}

bool Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return true;
    bool keepOn = isOn_ && group_ && !group_->allowSwitchOff;
    if (!keepOn) SetIsOn(!isOn_);
    return true;
}

}  // namespace lp
