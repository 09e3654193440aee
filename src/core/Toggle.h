#pragma once
// An on/off widget: a click flips it, its graphic (the check mark) is shown while on, and
// onValueChanged hears every change. Toggles of one ToggleGroup exclude each other.
#include "core/Selectable.h"
#include "core/UiEvent.h"

namespace lp {

class ToggleGroup;

class Toggle : public Selectable {
public:
    /// Shown while the toggle is on (enabled flag).
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// Changes the state and tells the listeners when it changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* g);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool OnPointerClick(const PointerEvent& e) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace lp
