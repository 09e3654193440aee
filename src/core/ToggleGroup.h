#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off. Without
// allowSwitchOff the toggle that is on can't be clicked off.
#include <vector>

#include "core/Component.h"

namespace lp {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void OnDestroy() override;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    /// Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* on);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace lp
