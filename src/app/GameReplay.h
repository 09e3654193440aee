#pragma once
// --record and --replay. Recording listens to the engine's ticks and to every input event as it
// is queued (from the window, the automation driver or the autoplayer) and remembers the stored
// values the game read; playback feeds the same events before the same ticks, headless, from the
// same seed, clock and saved values, so the game ends in the same state.
#include <optional>
#include <string>

#include "core/ReplayLog.h"

namespace lp {

class Engine;
class SnapshotKeyValueStore;

class GameReplay {
public:
    GameReplay() = default;
    ~GameReplay();
    GameReplay(const GameReplay&) = delete;
    GameReplay& operator=(const GameReplay&) = delete;

    static std::optional<ReplayLog> Load(const std::string& path, std::string& error);
    bool Save(const std::string& path) const;

    /// Starts recording into log(): call before the first tick, after the store is installed.
    void StartRecording(ReplayLog startingPoint, Engine& engine, SnapshotKeyValueStore* store);
    /// Starts playing `log` back on `engine`: the clock and seed are set here.
    void StartPlayback(ReplayLog log, Engine& engine);
    /// Plays one recorded tick; false once every tick has been played.
    bool PlayTick();

    const ReplayLog& log() const { return log_; }
    long ticks() const { return ticks_; }

private:
    void FollowClock(float dt);
    void FeedRecordedEvents();
    void Detach();

    ReplayLog log_;
    Engine* engine_ = nullptr;
    SnapshotKeyValueStore* store_ = nullptr;
    long ticks_ = 0;
    size_t nextEvent_ = 0;
    double clockCarry_ = 0;
    bool recording_ = false;
};

}  // namespace lp
