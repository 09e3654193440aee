/*
 * Plays one automatic game and folds its end state into a single 64-bit number. PlayFixedGame
 * builds the world, launches the mode, attaches the autoplayer's record and steps until the record
 * is finished or the frame limit is reached; HashOf then feeds the results to StateHash. The order
 * of the additions is part of the hash, so adding, dropping or moving one changes the result for
 * the same game.
 */
#include "helpers/FixedGame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <variant>

#include "chain/Ball.h"
#include "chain/GameLogicManager.h"
#include "core/Log.h"
#include "core/MemoryKeyValueStore.h"
#include "game/AutoPlayRecord.h"
#include "game/AutoPlayer.h"
#include "game/GameManager.h"
#include "scenes/FreshWorld.h"
#include "scenes/GameLaunch.h"

namespace lp::test {

namespace {

/// FNV-1a over the values added, in order.
class StateHash {
public:
    void Add(const std::string& s) {
        for (unsigned char c : s) Byte(c);
        // The closing zero keeps neighbouring strings apart: "ab", "c" and "a", "bc" would
        // otherwise hash alike.
        Byte(0);
    }
    void Add(int64_t v) {
        // Lowest byte first, whatever the machine's byte order: 1 goes in as 01 and seven 00.
        for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Add(float f) {
        uint32_t bits = 0;
        // Hashes the exact bits, with no rounding: 1.0f goes in as 0x3F800000, and a difference in
        // the last bit of a ball's progress gives other input.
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

uint64_t HashOf(const AutoPlayRecord& record, int frames, const MemoryKeyValueStore& store) {
    StateHash h;
    h.Add(record.ToJson().dump());
    h.Add(static_cast<int64_t>(frames));
    // Without a game manager the live figures and balls are left out, and the hash covers the
    // record, frames and store.
    if (const GameManager* gm = GameManager::Ins()) {
        h.Add(static_cast<int64_t>(gm->totalScore));
        h.Add(static_cast<int64_t>(gm->m_LifeValue));
        h.Add(static_cast<int64_t>(static_cast<int>(gm->gameState())));
        for (int t = 0; t < gm->m_NumberOfTrack; ++t)
            for (Ball* head : gm->LogicManagers[t]->ballSegmentList)
                for (Ball* b = head; b; b = b->Next) {
                    h.Add(static_cast<int64_t>(static_cast<int>(b->ballColor)));
                    h.Add(b->progress);
                }
    }
    for (const auto& [key, value] : store.values()) {
        h.Add(key);
        if (const int* i = std::get_if<int>(&value))
            h.Add(static_cast<int64_t>(*i));
        else
            h.Add(std::get<std::string>(value));
    }
    return h.value();
}

}  // namespace

FixedGameOutcome PlayFixedGame(const std::string& mode, int level, uint64_t seed, int maxFrames) {
    Log::SetConsoleLevel(LogLevel::Error);
    auto owned = std::make_unique<MemoryKeyValueStore>();
    // Ownership moves into the settings below, so this pointer is what remains for reading the
    // saved values.
    const MemoryKeyValueStore* store = owned.get();
    FreshWorld::Settings settings;
    settings.resources = std::string(LONGPO_SOURCE_DIR) + "/resources";
    settings.screenWidth = 540;
    settings.screenHeight = 960;
    settings.seed = seed;
    settings.store = std::move(owned);
    FixedGameOutcome out;
    {
        FreshWorld world(std::move(settings));
        // A failed launch is reported but does not stop the function; it still returns an outcome.
        EXPECT_TRUE(LaunchGame(mode, level));
        world.engine().Tick(0);
        AutoPlayRecord record;
        AutoPlayer::Attach(&record);
        int frames = 0;
        // The call that finishes the record is counted too: finishing in the 300th gives frames =
        // 300.
        for (; frames < maxFrames && !record.finished; ++frames) world.Run(1);
        // Must stay inside the block, while the world and its store still exist.
        out.hash = HashOf(record, frames, *store);
        out.summary = record.ToJson().dump() + " frames " + std::to_string(frames);
    }
    Log::SetConsoleLevel(LogLevel::Info);
    return out;
}

}  // namespace lp::test
