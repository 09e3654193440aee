// Level-table lookups, colour sequences, random helpers and the screen class, read from the
// small fixture tables under tests/fixtures/foundation/GameData.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Log.h"
#include "foundation/LevelData.h"
#include "helpers/FoundationTestEnv.h"

namespace lp {
namespace {

using test::FoundationTest;

class LevelTableLookup : public FoundationTest {};

// Share of draws equal to `value` over many calls of `draw`.
template <class Draw>
double ShareOf(int value, Draw draw, int n = 20000) {
    int hits = 0;
    for (int i = 0; i < n; ++i) hits += draw() == value;
    return static_cast<double>(hits) / n;
}

TEST_F(LevelTableLookup, RunLengthsFollowTheirBounds) {
    struct Case {
        int min, max, oneBallRob;
        std::set<int> allowed;
        double singleShare;  // expected share of runs of one
    };
    const Case cases[] = {
        {3, 5, 90, {3, 4}, 0.0},                           // the maximum itself never occurs
        {1, 1, 0, {1}, 1.0},     {1, 2, 50, {1, 2}, 0.5},  // the empty 2..2 range yields 2
        {1, 3, 20, {1, 2}, 0.2}, {1, 3, 100, {1}, 1.0},   {2, 2, 0, {2}, 0.0},
    };
    for (const Case& c : cases) {
        std::map<int, int> seen;
        const int n = 20000;
        for (int i = 0; i < n; ++i)
            ++seen[CommandMethod::GetNextBallCount(c.min, c.max, c.oneBallRob)];
        for (auto [len, count] : seen)
            EXPECT_TRUE(c.allowed.count(len)) << c.min << ".." << c.max << " gave " << len;
        EXPECT_NEAR(seen[1] / double(n), c.singleShare, 0.02) << c.min << ".." << c.max;
    }
}

TEST_F(LevelTableLookup, WeightedPickMatchesTheWeights) {
    struct Case {
        std::vector<int> weights;
        std::vector<double> shares;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1 / 6.0, 2 / 6.0, 3 / 6.0}},
        {{0, 5}, {0.2, 0.8}},  // a zero first weight still takes the one draw equal to the sum
        {{4}, {1.0}},
        {{}, {1.0}},
        {{0, 0}, {1.0, 0.0}},
    };
    for (const Case& c : cases)
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_NEAR(
                ShareOf(static_cast<int>(i), [&] { return CommandMethod::Rand(c.weights); }),
                c.shares[i], 0.015)
                << "index " << i << " of " << c.weights.size() << " weights";
}

TEST_F(LevelTableLookup, ColourSequenceIsExactlyTheBallNumberLong) {
    Level().m_Level = 4;  // runs of exactly 3
    for (int balls : {0, 1, 7, 30}) {
        Level().m_BallNumber = balls;
        auto colours = CommandMethod::LevelRandomBallColors();
        ASSERT_EQ(static_cast<int>(colours.size()), balls);
        // Runs of three: 0-2 and 3-5 share a colour each; a seventh ball is a cut-short run.
        for (int i = 0; i + 1 < balls; ++i) {
            if ((i + 1) % 3 == 0) continue;  // a run boundary
            EXPECT_EQ(colours[i], colours[i + 1]) << "ball " << i;
        }
    }
}

TEST_F(LevelTableLookup, NoBallsDrawsNothing) {
    Level().m_BallNumber = 0;
    Random::Seed(7);
    const int expected = Random::Range(0, 1000000);
    Random::Seed(7);
    EXPECT_TRUE(CommandMethod::LevelRandomBallColors().empty());
    EXPECT_TRUE(CommandMethod::LevelRandomBallColorsByEveryDay().empty());
    EXPECT_TRUE(CommandMethod::LevelRandomBallColorsByEndLess().empty());
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST_F(LevelTableLookup, LevelColoursFollowTheLevelWeights) {
    Level().m_Level = 3;  // weights [0,0,0,4]: red, and blue on the one draw equal to the sum
    Level().m_BallNumber = 400;
    std::set<BallColor> seen;
    for (BallColor c : CommandMethod::LevelRandomBallColors()) seen.insert(c);
    EXPECT_EQ(seen, (std::set<BallColor>{BallColor::blue, BallColor::red}));
    EXPECT_NEAR(ShareOf(int(BallColor::red), [] { return int(CommandMethod::BallRandom()); }), 0.75,
                0.015);
}

TEST_F(LevelTableLookup, DailyAndEndlessSequencesUseTheBuiltInRows) {
    struct Case {
        GameModel model;
        int difficulty;
        double repeatShare;  // share of neighbours with the same colour
    };
    // Runs of one or two: pairs inside a run repeat for sure, pairs across runs one in six.
    // Daily: runs 1 or 2 at even odds -> 1/3 + 2/3 * 1/6. Endless 0: 80 % runs of two.
    const Case cases[] = {
        {GameModel::EveryDay, 0, 1 / 3.0 + 2 / 3.0 / 6},
        {GameModel::EndLess, 0, 0.8 / 1.8 + 1 / 1.8 / 6},
        {GameModel::EndLess, 3, 1 / 6.0},
        {GameModel::EndLess, 5, 1 / 6.0},  // beyond the last row keeps the mix of difficulty 4
    };
    const int balls = 6000;
    Level().m_BallNumber = balls;
    for (const Case& c : cases) {
        GameData::Ins()->SetDifficultyEndLess(c.difficulty);
        auto colours = c.model == GameModel::EveryDay
                           ? CommandMethod::LevelRandomBallColorsByEveryDay()
                           : CommandMethod::LevelRandomBallColorsByEndLess();
        ASSERT_EQ(static_cast<int>(colours.size()), balls);
        EXPECT_EQ(std::set<BallColor>(colours.begin(), colours.end()).size(), 6u);
        int repeats = 0;
        for (size_t i = 1; i < colours.size(); ++i) repeats += colours[i] == colours[i - 1];
        EXPECT_NEAR(repeats / double(balls - 1), c.repeatShare, 0.03)
            << "mode " << int(c.model) << " difficulty " << c.difficulty;
    }
}

TEST_F(LevelTableLookup, SpeedsAreTheDistancePerMoveTime) {
    Level().m_Level = 1;
    auto level = CommandMethod::LoadLevelBallsSpeed();
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ((*level)[0], 1.1f);
    EXPECT_FLOAT_EQ((*level)[1], 8.8f);

    auto daily = CommandMethod::LoadLevelBallsSpeedByEveryDay();
    EXPECT_FLOAT_EQ(daily[0], 1.1f);
    EXPECT_FLOAT_EQ(daily[1], 8.8f);

    struct Case {
        int difficulty;
        float slow, normal;
    };
    for (Case c : {Case{0, 1.1f, 2.2f / 0.3f}, Case{2, 2.2f / 1.5f, 11.0f},
                   Case{5, 2.2f / 1.3f, 2.2f / 0.18f}}) {
        GameData::Ins()->SetDifficultyEndLess(c.difficulty);
        auto endless = CommandMethod::LoadLevelBallsSpeedByEndLess();
        EXPECT_FLOAT_EQ(endless[0], c.slow) << c.difficulty;
        EXPECT_FLOAT_EQ(endless[1], c.normal) << c.difficulty;
    }
}

TEST_F(LevelTableLookup, BadOrMissingEntriesFailTheLookupWithoutCrashing) {
    Log::StartCapture();
    struct Case {
        int level;
        const char* what;
    };
    for (Case c : {Case{3, "time not a number"}, Case{4, "zero move time"}, Case{5, "nan"},
                   Case{6, "inf"}, Case{9, "no entry"}}) {
        Level().m_Level = c.level;
        EXPECT_FALSE(CommandMethod::LoadLevelBallsSpeed()) << c.what;
    }
    Level().m_Level = 4;  // the count list holds three levels
    EXPECT_FALSE(CommandMethod::LoadLevelBallsCount());
    EXPECT_FALSE(CommandMethod::GetStarScore());
    EXPECT_FALSE(CommandMethod::GetRidgeData("Level_4_0"));
    Level().m_Level = 0;
    EXPECT_FALSE(CommandMethod::LoadLevelBallsCount());
    Log::StopCapture();
}

TEST_F(LevelTableLookup, MissingTableIsRetriedOnTheNextLookup) {
    Log::StartCapture();
    Resources::SetRoot(test::FixtureDir("does-not-exist"));
    Level().m_Level = 2;
    EXPECT_FALSE(CommandMethod::LoadLevelBallsCount());
    EXPECT_TRUE(Log::Contains("加载Json文件 错误，路径是：GameData/LevelBallCount"));
    Log::StopCapture();
    Resources::SetRoot(test::FixtureDir("foundation"));
    EXPECT_EQ(CommandMethod::LoadLevelBallsCount(), 45);
}

TEST_F(LevelTableLookup, LookupsReadTheCurrentLevelsEntry) {
    Level().m_Level = 1;
    EXPECT_EQ(CommandMethod::LoadLevelBallsCount(), 30);
    EXPECT_EQ(CommandMethod::GetStarScore(), (std::array<int, 3>{1000, 2000, 3000}));
    EXPECT_EQ(CommandMethod::GetFirstPassGold(), 50);
    EXPECT_EQ(CommandMethod::GetShootPosByLevel(), (std::array<int, 3>{0, -150, 0}));
    EXPECT_EQ(CommandMethod::GetHourGlassPosByLevel(0), (std::array<int, 3>{120, 340, 0}));
    EXPECT_EQ(CommandMethod::GetHourGlassPosByLevel(1), (std::array<int, 3>{-120, 340, 1}));
    EXPECT_EQ(CommandMethod::GetRidgeData("Level_1_0"),
              (std::array<std::string, 5>{"Ridge_1", "0.5", "-2", "0", "90"}));
    Level().m_Level = 3;
    EXPECT_EQ(CommandMethod::LoadLevelBallsCount(), 7);
    Level().m_Level = 2;
    EXPECT_EQ(CommandMethod::GetFirstPassGold(), 80);  // gold written as a string of digits
}

TEST_F(LevelTableLookup, DifficultyByScore) {
    const std::pair<int, int> cases[] = {{0, 0},     {3000, 0},  {3001, 1},  {6000, 1},  {6001, 2},
                                         {10001, 3}, {14001, 4}, {20000, 4}, {20001, 5}, {-50, 0}};
    for (auto [score, difficulty] : cases)
        EXPECT_EQ(CommandMethod::GetDifficultyByScore(score), difficulty) << score;
}

TEST_F(LevelTableLookup, ScreenClassByHeightToWidth) {
    struct Case {
        int w, h, screenClass;
    };
    const Case cases[] = {
        {1080, 1920, 0},                  // 16:9, about 1.78
        {1000, 1800, 1},                  // exactly 1.8
        {1080, 2340, 1}, {768, 1024, 2},  // 4:3
        {1000, 1300, 2},                  // exactly 1.3
        {1000, 1400, 0},                  // exactly 1.4
        {0, 0, 0},                        // no screen yet
    };
    for (const Case& c : cases) {
        CommandMethod::ResetCaches();
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(CommandMethod::GetIphoneDevice(), c.screenClass) << c.w << "x" << c.h;
    }
    Screen::SetSize(1000, 1800);  // computed once: a later size change is not seen
    EXPECT_EQ(CommandMethod::GetIphoneDevice(), 0);
}

TEST_F(LevelTableLookup, OutsideScreenByClass) {
    struct Case {
        int w, h;
        Vec3 p;
        bool outside;
    };
    const Case cases[] = {
        {1000, 1800, {2.9f, 0}, true},     {1000, 1800, {-2.9f, 0}, true},
        {1000, 1800, {2.8f, 5.4f}, false}, {1000, 1800, {0, -5.91f}, true},
        {1080, 1920, {3.2f, 0}, false},    {1080, 1920, {3.21f, 0}, true},
        {1080, 1920, {0, -5.2f}, false},   {1080, 1920, {0, -5.21f}, true},
        {768, 1024, {-3.8f, 4.4f}, false}, {768, 1024, {3.61f, 0}, true},
        {768, 1024, {0, -5.31f}, true},
    };
    for (const Case& c : cases) {
        CommandMethod::ResetCaches();
        Screen::SetSize(c.w, c.h);
        EXPECT_EQ(CommandMethod::OutsideScreen(c.p), c.outside)
            << c.w << "x" << c.h << " at " << c.p.x << "," << c.p.y;
    }
}

// The table benchmark asked level 1 for "Level_1_0", a ridge level 1 does not have, and logged
// a missing row on every call: the rows are right, the lookup was wrong. A level's ridges are
// looked up by its own ridge count, and on the shipped tables every level finds all of them.
TEST_F(LevelTableLookup, LevelRidgesLogNoMissingRowOnAnyShippedLevel) {
    Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/resources");
    Log::StartCapture();
    for (int level = 1; level <= 75; ++level) {
        Level().m_Level = level;
        const auto ridges = CommandMethod::GetLevelRidges();
        EXPECT_EQ(static_cast<int>(ridges.size()), LevelData::RidgeCountOf(level)) << level;
        for (const auto& r : ridges) EXPECT_FALSE(r[0].empty()) << level;
    }
    for (const auto& line : Log::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    Log::StopCapture();
}

TEST_F(LevelTableLookup, LevelRidgesLeaveOutADamagedRow) {
    Log::StartCapture();
    Level().m_Level = 5;  // one ridge by its count; the fixture table has no row for it
    EXPECT_TRUE(CommandMethod::GetLevelRidges().empty());
    EXPECT_TRUE(Log::Contains("关卡表缺少数据：GameData/LevelRidge / Ridge / Level_5_0"));
    Log::StopCapture();
}

TEST(LevelDataLayout, TracksAndRidgesByLevel) {
    struct Case {
        int level, tracks, ridges;
    };
    const Case cases[] = {{1, 1, 0},  {5, 1, 1},  {6, 2, 0},  {40, 1, 2}, {65, 1, 0},
                          {66, 2, 4}, {68, 1, 4}, {75, 1, 3}, {57, 2, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        LevelData d;
        d.m_Level = c.level;
        EXPECT_EQ(d.GetNumberOfTrack(), c.tracks) << c.level;
        EXPECT_EQ(d.m_NumberOfTrack(), c.tracks) << c.level;
        EXPECT_EQ(d.GetLevelRidgeData(), c.ridges) << c.level;
        EXPECT_EQ(d.m_ShowLevelID(), c.level);
    }
}

}  // namespace
}  // namespace lp
