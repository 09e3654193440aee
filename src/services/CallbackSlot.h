#pragma once
// The bridges hold one reward action per kind ("callback slot"). The action usually clears or
// replaces the slot it sits in, so it runs from a copy.
#include <functional>

namespace lp {

inline void RunCallbackSlot(const std::function<void()>& slot) {
    if (!slot) return;
    std::function<void()> action = slot;
    action();
}

}  // namespace lp
