/*
 * Holds the member toggles and switches the others off through their own SetIsOn, so their
 * listeners hear it even when the first toggle was set without notifying.
 */
#include "core/ToggleGroup.h"

#include <algorithm>

#include "core/Toggle.h"

namespace lp {

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Register(Toggle* t) {
    if (t && std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end())
        toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Listeners run inside SetIsOn and may register or unregister toggles, which would invalidate
    // iteration over toggles_ itself.
    std::vector<Toggle*> copy = toggles_;
    for (Toggle* t : copy)
        if (t != on) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

}  // namespace lp
