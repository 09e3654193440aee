#pragma once
// A fresh world, as a new process starts one: the resource folder and screen size, a store
// (an empty memory store unless one is given), a new data object and no cached tables, the
// random seed, the engine and the content it builds scenes from. Tests, benchmarks, the
// fixed-seed scenario and the app all start their world through it, so a run never depends
// on what an earlier world left behind. Ending it ends the engine (its registrations and world
// values with it) and puts back the resource folder, the screen size and an empty store.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Engine.h"
#include "core/KeyValueStore.h"

namespace lp {

class FreshWorld {
public:
    struct Settings {
        /// Resource folder; empty keeps the current one.
        std::string resources;
        /// The world's store; null gives an empty memory store.
        std::unique_ptr<KeyValueStore> store;
        /// Plays on the store already installed (the app's save) and leaves it installed.
        bool keepInstalledStore = false;
        std::optional<uint64_t> seed;
        /// Screen size in pixels; 0 keeps the current one.
        int screenWidth = 0;
        int screenHeight = 0;
        /// Creates the data object at once, as a started process has (its first-run import
        /// writes the store).
        bool startData = true;
        /// Registers what the world builds from; the default is all the game's content.
        std::function<void()> content;
    };

    explicit FreshWorld(Settings settings);
    ~FreshWorld();
    FreshWorld(const FreshWorld&) = delete;
    FreshWorld& operator=(const FreshWorld&) = delete;

    Engine& engine() { return *engine_; }
    /// Ticks `frames` frames of 1/60 s.
    void Run(int frames);

private:
    bool keepStore_ = false;
    std::string savedRoot_;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
    std::unique_ptr<Engine> engine_;
};

}  // namespace lp
