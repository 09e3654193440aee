// Whole games played by the autoplayer, as `longpo --headless --autoplay --report FILE` runs
// them: a numbered level won, and a daily challenge and an endless game played to their end,
// each without an error line; and a heavy level's sound, mixed offline, without a clipped sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Json.h"
#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

class AutoplayTest : public ::testing::Test {
protected:
    struct Result {
        int code = -1;
        Json report;
        std::string errors;  ///< the error lines of the log
    };

    /// Runs longpo with `args` (and `input` on stdin) against this test's own data folder.
    int Longpo(const std::string& args, const std::string& input = "") {
        const std::string in = dir.WriteFile("in.txt", input).string();
        const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + LONGPO_BINARY +
                                " --headless --data-dir " + (dir / "data").string() + " " + args +
                                " < " + in + " > /dev/null 2> " + (dir / "err.txt").string();
        const int status = std::system(cmd.c_str());
        return WEXITSTATUS(status);
    }

    Result Autoplay(const std::string& args) {
        Result r;
        const std::string report = (dir / "report.json").string();
        r.code = Longpo("--autoplay --report " + report + " " + args);
        r.report = Json::parse(ScratchDirectory::ReadFile(report), nullptr, false);
        std::istringstream log(ScratchDirectory::ReadFile(dir / "err.txt"));
        for (std::string line; std::getline(log, line);)
            if (line.rfind("[E]", 0) == 0) r.errors += line + "\n";
        return r;
    }

    ScratchDirectory dir;
};

TEST_F(AutoplayTest, WinsLevelOneWithAFixedSeed) {
    const Result r = Autoplay("--level 1 --seed 7");
    ASSERT_EQ(r.code, 0);
    ASSERT_TRUE(r.report.is_object());
    EXPECT_EQ(r.report["outcome"], "win");
    EXPECT_TRUE(r.report["finished"].get<bool>());
    EXPECT_FALSE(r.report["capped"].get<bool>());
    EXPECT_GE(r.report["stars"].get<int>(), 1);
    // Level 1 supplies 40 balls; every one of them and every ball shot into the chain went.
    EXPECT_GE(r.report["removed"].get<int>(), 40);
    EXPECT_GT(r.report["shots"].get<int>(), 10);
    EXPECT_GE(r.report["score"].get<int>(), 400);
    EXPECT_LT(r.report["wallSeconds"].get<double>(), r.report["gameSeconds"].get<double>());
    EXPECT_EQ(r.errors, "");
}

TEST_F(AutoplayTest, TheMixOfAHeavyLevelNeverClips) {
    // Level 75: two colours of specials, chains and combos over music, the busiest mix.
    const std::string wav = (dir / "mix.wav").string();
    ASSERT_EQ(Longpo("--autoplay --level 75 --seed 7 --mix " + wav), 0);
    const std::string bytes = ScratchDirectory::ReadFile(wav);
    ASSERT_GT(bytes.size(), 44u);
    ASSERT_EQ(bytes.substr(0, 4), "RIFF");
    const size_t values = (bytes.size() - 44) / 2;
    std::vector<int16_t> v(values);
    std::memcpy(v.data(), bytes.data() + 44, values * 2);
    int clipped = 0, peak = 0;
    double energy = 0;
    for (int16_t x : v) {
        if (x >= 32767 || x <= -32767) ++clipped;
        peak = std::max(peak, std::abs(static_cast<int>(x)));
        energy += static_cast<double>(x) * x;
    }
    EXPECT_GT(values / 2, 44100u * 60) << "a minute of play or more";
    EXPECT_EQ(clipped, 0);
    // levelled near -16 LUFS, the busiest moments peak around -3 dBFS
    EXPECT_GT(peak, 20000) << "loud moments stay loud";
    EXPECT_GT(std::sqrt(energy / static_cast<double>(values)), 2000.0) << "not a quiet mix";
}

/// One map's fifteen levels, each played by the autoplayer (a good player) until it wins.
class StarReachTest : public AutoplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(StarReachTest, EveryWinEarnsTheFirstStarAndFewEarnTheThird) {
    const int map = GetParam();
    std::ifstream in(std::string(LONGPO_SOURCE_DIR) + "/resources/GameData/LevelStarScore.json");
    const Json table = Json::parse(in, nullptr, false);
    ASSERT_TRUE(table.is_object());
    int wins = 0, threeStars = 0;
    for (int level = map * 15 + 1; level <= map * 15 + 15; ++level) {
        const Json& stars = table["StarScore"][std::to_string(level)];
        ASSERT_TRUE(stars.is_array() && stars.size() == 3) << level;
        // A few fixed seeds: the later maps are lost about half the time.
        for (int seed = 1; seed <= 4; ++seed) {
            const Result r =
                Autoplay("--level " + std::to_string(level) + " --seed " + std::to_string(seed));
            ASSERT_EQ(r.code, 0) << level;
            ASSERT_TRUE(r.report.is_object()) << level;
            if (r.report["outcome"] != "win") continue;
            const int score = r.report["score"];
            ++wins;
            EXPECT_GE(score, stars[0].get<int>())
                << "level " << level << " seed " << seed << ": a win without its first star";
            if (score >= stars[2].get<int>()) ++threeStars;
            break;
        }
    }
    EXPECT_GE(wins, 12) << "the autoplayer wins most levels of the map";
    EXPECT_LE(threeStars * 2, wins) << "three stars on at most half the levels won";
}

INSTANTIATE_TEST_SUITE_P(FiveMaps, StarReachTest, ::testing::Range(0, 5));

TEST_F(AutoplayTest, DailyAndEndlessGamesRunToTheirEnd) {
    // Today's goal: 5000 points (the default goal, a combo above 10, may take any time).
    ASSERT_EQ(Longpo("--automation",
                     "{\"cmd\":\"store.set\",\"key\":\"EveryDayByModel\",\"value\":3}\n"
                     "{\"cmd\":\"quit\"}\n"),
              0);
    for (const char* mode : {"everyday", "endless"}) {
        SCOPED_TRACE(mode);
        const Result r = Autoplay(std::string("--mode ") + mode + " --seed 6");
        ASSERT_EQ(r.code, 0);
        ASSERT_TRUE(r.report.is_object());
        EXPECT_EQ(r.report["mode"], mode);
        EXPECT_TRUE(r.report["finished"].get<bool>());
        EXPECT_FALSE(r.report["capped"].get<bool>()) << "the game ended it, not the time cap";
        const std::string outcome = r.report["outcome"];
        EXPECT_TRUE(outcome == "win" || outcome == "loss") << outcome;
        EXPECT_GT(r.report["removed"].get<int>(), 0);
        EXPECT_EQ(r.errors, "");
    }
}

}  // namespace
}  // namespace lp
