// Replays: a recorded game played back headless ends exactly where the recorded one ended, and
// a replay file that is not one is refused with a reason instead of playing something else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/Json.h"
#include "core/MemoryKeyValueStore.h"
#include "core/ReplayLog.h"
#include "core/SnapshotKeyValueStore.h"
#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

// Runs the game binary through the shell and hands back its exit code. The replay tests use it to
// make a recorded run and then a replayed one, which meet only through the files they leave in a
// scratch directory; the tests below that parse replay text or wrap a store work in-process
// instead. `env` goes in front of the binary as shell assignments, so it holds for that one run,
// and the game's own output is discarded.
int RunGame(const std::string& args, const std::string& env = "") {
    std::string cmd =
        "SDL_AUDIODRIVER=dummy " + env + " " + LONGPO_BINARY + " " + args + " >/dev/null 2>&1";
    return WEXITSTATUS(std::system(cmd.c_str()));
}

// With exceptions turned off, text that is not JSON gives a discarded value here instead of
// throwing out of the parse.
Json ReadJson(const std::filesystem::path& file) {
    return Json::parse(ScratchDirectory::ReadFile(file), nullptr, false);
}

// The autoplayer's input is recorded; the replay runs without it, from the file alone.
TEST(ReplayTest, RecordedAutoplayedLevelReplaysToTheSameScoreStarsAndStateHash) {
    ScratchDirectory dir;
    std::string data = (dir / "data").string();
    ASSERT_EQ(
        RunGame("--headless --level 3 --autoplay --seed 11 --data-dir " + data + " --record " +
                (dir / "game.replay").string() + " --report " + (dir / "recorded.json").string()),
        0);
    // No level, seed or autoplay flag is passed: the replay file has to supply them, and giving
    // them beside --replay is refused.
    ASSERT_EQ(RunGame("--replay " + (dir / "game.replay").string() + " --report " +
                      (dir / "replayed.json").string()),
              0);
    Json recorded = ReadJson(dir / "recorded.json"), replayed = ReadJson(dir / "replayed.json");
    // Both reports agreeing means little unless the recorded game really reached its end and took
    // a fair number of shots.
    ASSERT_TRUE(recorded.value("finished", false)) << recorded.dump();
    EXPECT_GT(recorded.value("shots", 0), 5);
    for (const char* key : {"score", "stars", "state", "stateHash", "ticks"})
        EXPECT_EQ(replayed[key], recorded[key]) << key;
    EXPECT_NE(replayed.value("state", ""), "Playing");
}

TEST(ReplayTest, ReplayStartsFromTheRecordedSaveAndLeavesTheSaveAlone) {
    ScratchDirectory dir;
    std::string data = (dir / "data").string();
    // This run shares its data folder with the next one, so it must come first: its save is what
    // the second recording starts from.
    ASSERT_EQ(RunGame("--headless --level 1 --autoplay --seed 5 --data-dir " + data + " --record " +
                      (dir / "first.replay").string()),
              0);
    // The first game stored its stars and gold; a second recorded game starts from them.
    ASSERT_EQ(
        RunGame("--headless --level 2 --autoplay --seed 5 --data-dir " + data + " --record " +
                (dir / "second.replay").string() + " --report " + (dir / "second.json").string()),
        0);
    Json replay = ReadJson(dir / "second.replay");
    ASSERT_TRUE(replay.contains("store"));
    EXPECT_FALSE(replay["store"].empty());
    // The replay keeps its writes in memory: no save appears in the user's data folder.
    ASSERT_EQ(
        RunGame("--replay " + (dir / "second.replay").string() + " --report " +
                    (dir / "replayed.json").string(),
                "XDG_DATA_HOME=" + (dir / "xdg").string() + " HOME=" + (dir / "home").string()),
        0);
    // The replay was given no data folder, so an equal hash has to come from the save carried
    // inside the replay file.
    EXPECT_EQ(ReadJson(dir / "replayed.json")["stateHash"],
              ReadJson(dir / "second.json")["stateHash"]);
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg" / "longpo"));
}

TEST(ReplayTest, FlagsThatWouldSpoilAReplayAreRefused) {
    for (const char* args : {"--replay r --level 2", "--replay r --autoplay", "--replay r --seed 3",
                             "--replay r --record s", "--record s --automation", "--replay"})
        EXPECT_EQ(RunGame(args), 2) << args;
}

// One replay text that must be refused; `name` labels the failure message.
struct BadReplayCase {
    const char* name;
    std::string text;
};

// Builds a valid replay and replaces or adds one field, so a refusal can only come from that
// field. `value` is JSON text, so a string needs its own quotes, as in "\"story\"". Each `ticks`
// entry is a count and a step: {3, 0.016} means three ticks of 0.016.
std::string WithField(const std::string& field, const std::string& value) {
    Json j = {
        {"longpoReplay", 1}, {"seed", 1},  {"clock", {1700000000, 0}}, {"size", {540, 960}},
        {"level", 1},        {"mode", ""}, {"ticks", {{3, 0.016}}},    {"events", Json::array()}};
    j[field] = Json::parse(value);
    return j.dump();
}

TEST(ReplayTest, MalformedReplayFilesAreRefusedWithAReason) {
    // An event starts with its tick and its kind. With three ticks in the base replay, an event at
    // tick 4 lies past the end, and tick 2 followed by tick 1 breaks the order.
    const BadReplayCase cases[] = {
        {"not json", "{\"longpoReplay\":1,"},
        {"foreign file", "{\"level\":3}"},
        {"newer format", WithField("longpoReplay", "2")},
        {"level out of range", WithField("level", "76")},
        {"unknown mode", WithField("mode", "\"story\"")},
        {"huge tick count", WithField("ticks", "[[18446744073709551615, 0.016]]")},
        {"negative step", WithField("ticks", "[[3, -1]]")},
        {"event after the last tick", WithField("events", "[[4, 1, 10, 10]]")},
        {"unknown event kind", WithField("events", "[[1, 9, 10, 10]]")},
        {"events out of order", WithField("events", "[[2, 1, 10, 10], [1, 2, 10, 10]]")},
        {"stored value of another type", WithField("store", "{\"Gold\": [1]}")},
        {"clock before 1970", WithField("clock", "[-5, 0]")},
    };
    for (const BadReplayCase& c : cases) {
        // Declared afresh for each case, so a reason left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(ReplayLog::FromJson(c.text, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    std::string error;
    // Numbers, strings and null are all accepted as stored values, unlike the array refused above.
    auto good = ReplayLog::FromJson(
        WithField("store", "{\"Gold\": 5, \"Name\": \"a\", \"Gone\": null}"), error);
    ASSERT_TRUE(good) << error;
    // The single entry [3, 0.016] unfolds into three separate steps.
    EXPECT_EQ(good->tickSteps.size(), 3u);
    // Writing the log out and reading it back must lose neither the store nor the steps.
    auto again = ReplayLog::FromJson(good->ToJson().dump(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->store, good->store);
    EXPECT_EQ(again->tickSteps, good->tickSteps);
}

// The replay's starting save is what the game found before it changed anything.
TEST(ReplayTest, SnapshotStoreRemembersEachKeyAsFirstFound) {
    // Filled before it is wrapped, so these values count as found rather than written through the
    // snapshot.
    auto inner = std::make_unique<MemoryKeyValueStore>();
    inner->SetInt("Gold", 100);
    inner->SetString("Pass", "[3,-1]");
    SnapshotKeyValueStore store(std::move(inner));
    // The read runs first and notes 100; the write then stores 150 without touching that note.
    store.SetInt("Gold", store.GetInt("Gold") + 50);
    EXPECT_EQ(store.GetInt("Gold"), 150);
    store.GetString("Pass");
    store.SetInt("Stars", 3);  // written before it was ever read: it did not exist
    const auto& seen = store.firstSeen();
    EXPECT_EQ(seen.at("Gold"), ReplayStoredValue(100));
    EXPECT_EQ(seen.at("Pass"), ReplayStoredValue(std::string("[3,-1]")));
    // A monostate records that the key was absent, which keeps it apart from a stored 0 or empty
    // string.
    EXPECT_EQ(seen.at("Stars"), ReplayStoredValue(std::monostate{}));
    // Clearing the store does not stop the noting: a key first read afterwards still gets its
    // entry.
    store.DeleteAll();
    store.GetInt("Untouched");
    EXPECT_EQ(store.firstSeen().at("Untouched"), ReplayStoredValue(std::monostate{}));
}

}  // namespace
}  // namespace lp
