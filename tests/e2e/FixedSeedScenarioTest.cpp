// A fixed-seed game played by the autoplayer inside the test process, on the shipped levels:
// the hash of where it ends (the run's figures, every ball left on the tracks and everything
// saved) is pinned, so a change that alters play, however slightly, shows here. A change meant
// to alter play re-pins both hashes, computed on the commit before it, and says so.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "chain/Ball.h"
#include "chain/GameLogicManager.h"
#include "core/Engine.h"
#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "game/AutoPlayRecord.h"
#include "game/AutoPlayer.h"
#include "game/GameManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameLaunch.h"

namespace lp {
namespace {

class StateHash {
public:
    void Add(const std::string& s) {
        for (unsigned char c : s) Byte(c);
        Byte(0);
    }
    void Add(int64_t v) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Add(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        Add(static_cast<int64_t>(bits));
    }
    uint64_t value() const { return h_; }

private:
    void Byte(uint8_t b) {
        h_ ^= b;
        h_ *= 1099511628211ull;
    }
    uint64_t h_ = 1469598103934665603ull;
};

struct Outcome {
    uint64_t hash = 0;
    std::string summary;
};

Outcome PlayFixedGame(const std::string& mode, int level, uint64_t seed, int maxFrames) {
    const std::string savedRoot = Resources::root();
    Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/resources");
    Screen::SetSize(540, 960);
    auto owned = std::make_unique<MemoryKeyValueStore>();
    MemoryKeyValueStore* store = owned.get();
    KeyValueStore::Install(std::move(owned));
    GameData::ResetInstance();
    GameData::Ins();
    CommandMethod::ResetCaches();
    Random::Seed(seed);
    Log::SetConsoleLevel(LogLevel::Error);
    Outcome out;
    {
        auto engine = std::make_unique<Engine>();
        RegisterGameContent();
        EXPECT_TRUE(LaunchGame(mode, level));
        engine->Tick(0);
        AutoPlayRecord record;
        AutoPlayer::Attach(&record);
        int frames = 0;
        for (; frames < maxFrames && !record.finished; ++frames) engine->Tick(1.0f / 60.0f);

        StateHash h;
        h.Add(record.ToJson().dump());
        h.Add(static_cast<int64_t>(frames));
        const GameManager* gm = GameManager::Ins();
        h.Add(static_cast<int64_t>(gm->totalScore));
        h.Add(static_cast<int64_t>(gm->m_LifeValue));
        h.Add(static_cast<int64_t>(static_cast<int>(gm->gameState())));
        for (int t = 0; t < gm->m_NumberOfTrack; ++t)
            for (Ball* head : gm->LogicManagers[t]->ballSegmentList)
                for (Ball* b = head; b; b = b->Next) {
                    h.Add(static_cast<int64_t>(static_cast<int>(b->ballColor)));
                    h.Add(b->progress);
                }
        for (const auto& [key, value] : store->values()) {
            h.Add(key);
            if (const int* i = std::get_if<int>(&value))
                h.Add(static_cast<int64_t>(*i));
            else
                h.Add(std::get<std::string>(value));
        }
        out.hash = h.value();
        out.summary = record.ToJson().dump() + " frames " + std::to_string(frames);
    }
    Log::SetConsoleLevel(LogLevel::Info);
    Resources::SetRoot(savedRoot);
    KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
    GameData::ResetInstance();
    CommandMethod::ResetCaches();
    return out;
}

TEST(FixedSeedScenarioTest, LevelGameEndsInThePinnedState) {
    const Outcome o = PlayFixedGame("level", 6, 7, 60 * 600);
    EXPECT_EQ(o.hash, 2705430925272038613ull) << o.summary;
}

TEST(FixedSeedScenarioTest, EndlessGameEndsInThePinnedState) {
    const Outcome o = PlayFixedGame("endless", 0, 11, 60 * 90);
    EXPECT_EQ(o.hash, 13676899173739385400ull) << o.summary;
}

}  // namespace
}  // namespace lp
