/*
 * Records a run as tick lengths and input events, and plays such a log back. Both modes seed the
 * random source, set the clock and hang a probe on the engine's ticks; the probe's count, ticks_,
 * ties an event to its place between ticks. Start one mode per object, before the first tick,
 * since ticks_, nextEvent_ and clockCarry_ are not reset.
 */
#include "app/GameReplay.h"

#include <fstream>
#include <sstream>

#include "core/Clock.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/SnapshotKeyValueStore.h"

namespace lp {

namespace {
// 512 MiB (536,870,912 bytes); a file of exactly this size is still accepted.
constexpr std::streamsize kMaxReplayBytes = 512LL << 20;
}

GameReplay::~GameReplay() {
    Detach();
}

// The probes capture this, so they must be gone before the object is. The engine may have been
// destroyed or replaced first, hence the checks before engine_ is touched.
void GameReplay::Detach() {
    if (engine_ && Engine::Exists() && &Engine::Ins() == engine_) engine_->tickProbe = nullptr;
    Input::eventProbe = nullptr;
    engine_ = nullptr;
}

std::optional<ReplayLog> GameReplay::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return (error = "cannot read " + path, std::nullopt);
    std::ostringstream text;
    text << in.rdbuf();
    if (text.tellp() > kMaxReplayBytes) return (error = path + " is too large", std::nullopt);
    std::string why;
    auto log = ReplayLog::FromJson(text.str(), why);
    if (!log) error = path + ": " + why;
    return log;
}

// The stored values are added to a copy here, because the store goes on collecting them while the
// game runs.
bool GameReplay::Save(const std::string& path) const {
    ReplayLog out = log_;
    if (store_) out.store = store_->firstSeen();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.ToJson().dump() << "\n";
    return static_cast<bool>(file);
}

// While recording and while playing back, the device clock stands at the recorded start and
// moves on with the game's own time, so both runs read the same dates and timestamps.
void GameReplay::FollowClock(float dt) {
    // With steps of 0.4 s the carry goes 0.4, 0.8, 1.2: the clock moves one second and 0.2 stays
    // for later ticks.
    clockCarry_ += dt;
    while (clockCarry_ >= 1.0) {
        clockCarry_ -= 1.0;
        Clock::Advance(1);
    }
}

void GameReplay::StartRecording(ReplayLog startingPoint, Engine& engine,
                                SnapshotKeyValueStore* store) {
    log_ = std::move(startingPoint);
    engine_ = &engine;
    store_ = store;
    recording_ = true;
    Random::Seed(log_.seed);
    Clock::Set(log_.clockUtc, log_.clockOffset);
    engine.tickProbe = [this](float dt) {
        log_.tickSteps.push_back(dt);
        ++ticks_;
        FollowClock(dt);
    };
    Input::eventProbe = [this](int kind, Vec2 p) {
        // An event queued after two ticks carries 2, so playback feeds it before tickSteps[2].
        log_.events.push_back({ticks_, kind, p.x, p.y});
    };
}

void GameReplay::StartPlayback(ReplayLog log, Engine& engine) {
    log_ = std::move(log);
    engine_ = &engine;
    Random::Seed(log_.seed);
    Clock::Set(log_.clockUtc, log_.clockOffset);
    engine.tickProbe = [this](float dt) {
        ++ticks_;
        FollowClock(dt);
    };
    Input::eventProbe = nullptr;
    FeedRecordedEvents();  // those queued before the first tick
}

void GameReplay::FeedRecordedEvents() {
    while (nextEvent_ < log_.events.size() && log_.events[nextEvent_].tick <= ticks_) {
        const ReplayEvent& e = log_.events[nextEvent_++];
        Input::Feed(e.kind, {e.x, e.y});
    }
}

bool GameReplay::PlayTick() {
    if (static_cast<size_t>(ticks_) >= log_.tickSteps.size()) return false;
    FeedRecordedEvents();
    // ticks_ moves on in the tick probe, not here, so the index must be read before the tick runs.
    engine_->Tick(log_.tickSteps[static_cast<size_t>(ticks_)]);
    return true;
}

}  // namespace lp
