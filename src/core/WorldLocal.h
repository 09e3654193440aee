#pragma once
// A value that belongs to one world (one Engine's life) rather than to the process: it starts
// at its initial value and returns to it when the engine that ran the world ends. For the few
// class-wide values the game keeps between scenes (a panel's offer, the number of tracks the
// effects were set up for); a second world in the same process starts from the same values as
// the first did. Only for static values: the value is reset from the process's list of
// world-end hooks, which it never leaves.
#include <utility>

#include "core/Engine.h"

namespace lp {

template <class T>
class WorldLocal {
public:
    explicit WorldLocal(T initial = T{}) : initial_(initial), value_(std::move(initial)) {
        Engine::AtWorldEnd([this] { value_ = initial_; });
    }
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    WorldLocal& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }

private:
    const T initial_;
    T value_;
};

}  // namespace lp
