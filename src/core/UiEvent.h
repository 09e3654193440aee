#pragma once
// A list of listeners a widget calls when something happens to it (a click, a new value).
// Listeners may add or clear listeners while being called: the call walks a copy.
#include <functional>
#include <utility>
#include <vector>

namespace lp {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        std::vector<Listener> copy = listeners_;
        for (const Listener& fn : copy) fn(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace lp
