// Track lookups by progress: positions, headings, the won-level points and loading the asset.
#include <gtest/gtest.h>

#include "foundation/MapConfig.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "foundation/PoolManager.h"

namespace lp {
namespace {

MapConfig Track(std::vector<Vec3> points) {
    MapConfig m;
    m.pathPointList = std::move(points);
    m.InitMapConfig();
    return m;
}

/// A straight track of `count` points along x, one unit apart.
MapConfig StraightTrack(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), 0, 0});
    return Track(points);
}

void ExpectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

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
    MapConfig bend = Track({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_NEAR(bend.GetNextAngle(1.0f), 0, 1e-3);  // exactly at a point: the segment ahead
    EXPECT_NEAR(bend.GetNextAngle(0.99f), -90, 1e-3);
}

TEST(MapConfig, PointsBehindTheLastBallOfAWonTrack) {
    MapConfig m = StraightTrack(101);
    auto fromStart = m.GameSuccessBehindPoints(0);
    ASSERT_EQ(fromStart.size(), 21u);
    EXPECT_EQ(fromStart.back(), Vec3(100, 0, 0));
    EXPECT_EQ(m.GameSuccessBehindPoints(52.7f).front(), Vec3(52, 0, 0));
    EXPECT_TRUE(m.GameSuccessBehindPoints(m.EndPoint - 10).empty());
    EXPECT_EQ(m.GameSuccessBehindPoints(m.EndPoint - 10.5f).size(), 3u);  // points 89, 94, 99
    EXPECT_EQ(m.GetEndCaveatPos(), Vec3(100, 0, 0));
}

TEST(MapConfig, ReinitialisingFollowsTheList) {
    MapConfig m = StraightTrack(10);
    m.pathPointList.resize(4);
    m.InitMapConfig();
    EXPECT_EQ(m.EndPoint, 3.0f);
}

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
    EXPECT_EQ(good->EndPoint, 2.0f);
    for (const char* bad : {"MapConfig/Map_Cut", "MapConfig/Map_BadPoint", "MapConfig/Map_OnePoint",
                            "MapConfig/Map_NoList", "MapConfig/Map_Missing"})
        EXPECT_EQ(MapConfig::Load(bad), nullptr) << bad;
    Log::StopCapture();
    Resources::SetRoot(savedRoot);
}

}  // namespace
}  // namespace lp
