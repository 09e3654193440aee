// Track lookups by progress: positions, headings, the won-level points and loading the asset.
#include <gtest/gtest.h>

#include "foundation/MapConfig.h"

#include <filesystem>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "foundation/PoolManager.h"
#include "helpers/ScratchDirectory.h"

namespace lp {
namespace {

// Builds small tracks in memory or loads them from JSON, then checks the lookups that turn
// progress into a position or heading. Progress counts points: the whole part picks a point and
// the fraction lies between it and the next. InitMapConfig derives EndPoint from the list, so it
// has to run after each change to pathPointList. The loading tests redirect the global resource
// root and put the old one back at the end.
MapConfig Track(std::vector<Vec3> points) {
    MapConfig m;
    m.pathPointList = std::move(points);
    m.InitMapConfig();
    return m;
}

/// A straight track of `count` points along x, one unit apart.
MapConfig StraightTrack(int count) {
    // With points one unit apart from 0, x equals progress, so expected values can be read off
    // directly.
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), 0, 0});
    return Track(points);
}

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// Four points give an end point of 3. Progress 1.25 is a quarter of the way from (2,0,0) to
// (2,4,1), which gives (2,1,0.25) with depth included. Values below 0 or above 3 stay on the first
// or last point.
TEST(MapConfig, PositionsClampToTheEnds) {
    // 0 -> (0,0), 1 -> (2,0), 2 -> (2,4,1), 3 -> (0,4,1)
    MapConfig m = Track({{0, 0, 0}, {2, 0, 0}, {2, 4, 1}, {0, 4, 1}});
    EXPECT_EQ(m.EndPoint, 3.0f);
    struct Case {
        float progress;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},         {0.5f, {1, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, 1}},
        {1.25f, {2, 1, 0.25f}}, {3, {0, 4, 1}},    {6, {0, 4, 1}}, {-2.5f, {0, 0, 0}},
    };
    for (const Case& c : cases)
        ExpectNear(m.GetPosition(c.progress), c.expected, std::to_string(c.progress));
}

// Angles are in degrees from straight up, with left turns positive: left is 90, right is -90 and
// down is 180. Two points in the same place have no direction and give 0.
TEST(MapConfig, HeadingIsTheTurnFromUpOntoTheSegment) {
    struct Case {
        Vec3 from, to;
        float angle;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, -90},  {{0, 0}, {-1, 0}, 90}, {{0, 0}, {0, 1}, 0},
        {{0, 0}, {0, -1}, 180}, {{0, 0}, {1, 1}, -45}, {{3, 3}, {3, 3}, 0},  // coincident points
    };
    for (const Case& c : cases) {
        MapConfig m = Track({c.from, c.to});
        for (float p : {-2.5f, 0.0f, 0.7f, 1.0f, 4.0f})  // two points: one segment for every p
            EXPECT_NEAR(m.GetNextAngle(p), c.angle, 1e-3) << c.to.x << "," << c.to.y << " at " << p;
    }
    // Right, then up: just before the corner the heading is still -90, and at progress 1 exactly
    // it is already 0.
    MapConfig bend = Track({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_NEAR(bend.GetNextAngle(1.0f), 0, 1e-3);  // exactly at a point: the segment ahead
    EXPECT_NEAR(bend.GetNextAngle(0.99f), -90, 1e-3);
}

// The points start at the whole part of the given progress and follow every fifth index. From 0
// that is 0, 5, ... 100, 21 points with both ends; from 52.7 the first is 52.
TEST(MapConfig, PointsBehindTheLastBallOfAWonTrack) {
    MapConfig m = StraightTrack(101);
    auto fromStart = m.GameSuccessBehindPoints(0);
    ASSERT_EQ(fromStart.size(), 21u);
    EXPECT_EQ(fromStart.back(), Vec3(100, 0, 0));
    EXPECT_EQ(m.GameSuccessBehindPoints(52.7f).front(), Vec3(52, 0, 0));
    // With exactly 10 left there are no points at all. From 89.5 there are 10.5 left and the list
    // starts at 89.
    EXPECT_TRUE(m.GameSuccessBehindPoints(m.EndPoint - 10).empty());
    EXPECT_EQ(m.GameSuccessBehindPoints(m.EndPoint - 10.5f).size(), 3u);  // points 89, 94, 99
    EXPECT_EQ(m.GetEndCaveatPos(), Vec3(100, 0, 0));
}

// EndPoint must come down from 9 to 3; a value kept from the first call would let progress run
// past the shortened list.
TEST(MapConfig, ReinitialisingFollowsTheList) {
    MapConfig m = StraightTrack(10);
    m.pathPointList.resize(4);
    m.InitMapConfig();
    EXPECT_EQ(m.EndPoint, 3.0f);
}

// One point is still a position but gives no direction, so it returns itself and the angle 0. An
// empty list gives the zero vector. The lookups log the progress they were asked for.
TEST(MapConfig, TooShortTracksLogInsteadOfCrashing) {
    Log::StartCapture();
    MapConfig empty = Track({});
    MapConfig single = Track({{1, 2, 3}});
    EXPECT_EQ(empty.GetPosition(1), Vec3());
    EXPECT_EQ(single.GetPosition(1), Vec3(1, 2, 3));
    EXPECT_EQ(single.GetNextAngle(1), 0.0f);
    EXPECT_EQ(empty.GetEndCaveatPos(), Vec3());
    EXPECT_TRUE(Log::Contains("..GetPosition progress: "));
    EXPECT_TRUE(Log::Contains("..GetNextAngle progress: "));
    Log::StopCapture();
}

TEST(MapConfig, LoadsTrackAssetsAndRejectsMalformedOnes) {
    const std::string savedRoot = Resources::root();
    Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/tests/fixtures/chain");
    Log::StartCapture();
    PoolManager pool;
    auto good = pool.LoadMapConfigAsset("MapConfig/Map_Good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->pathPointList.size(), 3u);
    EXPECT_EQ(good->pathPointList[2], Vec3(1, 2, 0.5f));
    // The end point is already set, so loading also initialises the track and callers need not do
    // it.
    EXPECT_EQ(good->EndPoint, 2.0f);
    // A file that cannot be used or found gives nullptr, not a partly filled track.
    for (const char* bad : {"MapConfig/Map_Cut", "MapConfig/Map_BadPoint", "MapConfig/Map_OnePoint",
                            "MapConfig/Map_NoList", "MapConfig/Map_Missing"})
        EXPECT_EQ(MapConfig::Load(bad), nullptr) << bad;
    Log::StopCapture();
    Resources::SetRoot(savedRoot);
}

/// What a general JSON parser makes of a track: each number as a double, then a float.
std::vector<Vec3> Reference(const std::string& text) {
    // A point with only two numbers gets depth 0, the rule the loader has to follow too.
    std::vector<Vec3> points;
    const Json tree = Json::parse(text);
    for (const Json& p : tree["pathPointList"])
        points.push_back(
            {p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0});
    return points;
}

void ExpectSamePoints(const std::vector<Vec3>& got, const std::vector<Vec3>& want,
                      const std::string& what) {
    // Unequal sizes end the check here, before the loop could index past the shorter list. The
    // points are compared exactly, as a tolerance would hide the rounding differences sought.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << what << " point " << i;
}

// Tracks in their usual shape are read without a JSON tree: every number must come out as the
// general parser makes it, to the bit, or a level would play on a shifted track.
TEST(MapConfig, EveryWayOfWritingATrackReadsAsAJsonParserReadsIt) {
    const std::string savedRoot = Resources::root();
    Resources::SetRoot(std::string(LONGPO_SOURCE_DIR) + "/resources");
    int shipped = 0;
    // Goes through the directory itself, so a newly added track is covered without a change here.
    for (const auto& file : std::filesystem::directory_iterator(Resources::root() + "/MapConfig")) {
        const std::string name = "MapConfig/" + file.path().stem().string();
        auto track = MapConfig::Load(name);
        ASSERT_NE(track, nullptr) << name;
        ExpectSamePoints(track->pathPointList, Reference(*Resources::LoadText(name)), name);
        ++shipped;
    }
    // An empty directory would pass the loop without comparing anything.
    EXPECT_GT(shipped, 0);
    ScratchDirectory dir;
    std::filesystem::create_directories(dir / "MapConfig");
    Resources::SetRoot(dir.path().string());
    // The texts vary what a hand-written number reader can get wrong: signs, exponents, white
    // space, 17 significant digits, and an integer above 2^53 that a double cannot hold exactly.
    // The last one goes to the limits of float: 3.4028234e38 is near the largest value, and 1e-46
    // is so small that it becomes 0.
    const char* texts[] = {
        R"({"pathPointList":[[0.1,0.2,0.3],[-0,1e-3,2E+2],[-12.5e-1,0.30000000000000004,7]]})",
        " \r\n{ \"pathPointList\" :\t[ [ 1 , 2 , 3 ] ,\n[4,5,6] ] }\n ",
        R"({"pathPointList": [[1, 2], [3, 4, 5]]})",                  // a point of two
        R"({"name": "x", "pathPointList": [[1, 2, 3], [4, 5, 6]]})",  // another key
        R"({"pathPointList": [[1.0, 2, 3], [123456789012345678, 5, 6]]})",
        R"({"pathPointList": [[3.4028234e38, 1.17549435e-38, 1e-46], [0.5, 0.25, 0]]})",
    };
    int i = 0;
    for (const char* text : texts) {
        // Each text gets its own name, so no case can be answered with a file from an earlier one.
        const std::string name = "MapConfig/Case" + std::to_string(i++);
        dir.WriteFile(name + ".json", text);
        auto track = MapConfig::Load(name);
        ASSERT_NE(track, nullptr) << text;
        ExpectSamePoints(track->pathPointList, Reference(text), text);
    }
    Resources::SetRoot(savedRoot);
}

}  // namespace
}  // namespace lp
