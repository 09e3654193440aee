#pragma once
// A clean slate for tests of the foundation layer: an empty memory store, a fresh GameData
// (as in a new process), no cached tables, a fixed seed and screen, and the resource root
// pointed at a fixture folder. Everything is put back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Input.h"
#include "core/KeyValueStore.h"
#include "core/MemoryKeyValueStore.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"

namespace lp::test {

/// tests/fixtures/<sub> in the source tree.
inline std::string FixtureDir(const std::string& sub) {
    return std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/" + sub;
}

class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = Resources::root();
        savedWidth_ = Screen::width();
        savedHeight_ = Screen::height();
        Resources::SetRoot(FixtureDir("foundation"));
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        CommandMethod::ResetCaches();
        Random::Seed(20240601);
    }
    void TearDown() override {
        Resources::SetRoot(savedRoot_);
        Screen::SetSize(savedWidth_, savedHeight_);
        KeyValueStore::Install(std::make_unique<MemoryKeyValueStore>());
        GameData::ResetInstance();
        CommandMethod::ResetCaches();
    }

    static KeyValueStore& Store() { return KeyValueStore::Ins(); }
    static LevelData& Level() { return GameData::Ins()->LevelDataIns; }

private:
    std::string savedRoot_;
    int savedWidth_ = 0;
    int savedHeight_ = 0;
};

}  // namespace lp::test
