// Checks the shipped level tables and track assets: every level can be set up, its tracks are
// evenly spaced, come in from off-screen, stay on screen, keep clear of the cannon and of each
// other, and bridges sit exactly where lanes cross.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Sets the loops over the tables, the size each table must have and the range of the per-level
// tests. Adding a level means raising it together with new table entries and track assets, and
// listing the level in kTwoTracks or RidgeCount where it has a second track or a bridge.
constexpr int kLevelCount = 75;
constexpr double kBall = 0.46;
// Distance between neighbouring path points, about 0.108, so a ball covers a little over four of
// them.
constexpr double kSpacing = kBall / 4.27;
// Once on screen a track stays this far inside what every screen class shows (half a ball
// from the edges) and clear of the top bar and the skill bar.
constexpr double kInsideX = 2.9 - kBall / 2;
constexpr double kInsideTop = 3.8;
constexpr double kInsideBottom = -4.6;
// Balls roll on screen within a few ball lengths of the start hole.
constexpr double kMaxEntry = 8 * kBall;
// Measured from the cannon's centre to each path point, so it has to leave room for half a ball as
// well as the cannon itself.
constexpr double kCannonClearance = 0.9;
// Two path points closer than a ball are excused only when both lie within this distance of the
// same bridge.
constexpr double kRidgeZone = 1.0;

// Decides which asset names are loaded and which must not exist, and whether the tests compare two
// tracks with each other.
const std::set<int> kTwoTracks{6, 8, 14, 15, 22, 23, 29, 30, 38, 39, 44, 50, 51, 57, 66};

// The expected number of bridges, kept apart from the LevelRidge table so that the table and the
// crossings found in the tracks are both checked against it.
int RidgeCount(int level) {
    static const std::set<int> one{5, 13, 36, 37, 43, 53, 55, 60, 63, 72, 73, 74};
    static const std::set<int> two{40, 45, 61, 62, 67, 69, 70};
    if (one.contains(level)) return 1;
    if (two.contains(level)) return 2;
    if (level == 75) return 3;
    if (level == 66 || level == 68) return 4;
    return 0;
}

struct P {
    double x = 0;
    double y = 0;
};

double Dist(P a, P b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

using Track = std::vector<P>;

fs::path Resources() {
    return fs::path(LONGPO_SOURCE_DIR) / "resources";
}

// A file that cannot be opened gives a null value and one that does not parse gives a discarded
// value, without an exception. Neither is an object, so callers detect both with is_object().
json Load(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return json();
    return json::parse(in, nullptr, false);
}

json Table(const std::string& name) {
    return Load(Resources() / "GameData" / (name + ".json"));
}

// The visible play area by screen class, as the game's outside test has it.
bool Outside(int screenClass, P p) {
    // Class 0 takes the default branch. A start point must be outside for all three classes: x =
    // 3.4, y = 0 is off screen for classes 0 and 1, but class 2 shows up to 3.6, so it would not
    // do.
    switch (screenClass) {
        case 1:
            return p.x >= 2.9 || p.x <= -2.9 || p.y > 5.4 || p.y < -5.9;
        case 2:
            return p.x > 3.6 || p.x < -3.8 || p.y > 4.4 || p.y < -5.3;
        default:
            return p.x > 3.2 || p.x < -3.2 || p.y > 5.4 || p.y < -5.2;
    }
}

bool WellInside(P p) {
    for (int c = 0; c < 3; ++c) {
        if (Outside(c, p)) return false;
    }
    // With the present constants this is stricter than the three screen limits above; those take
    // over only if the inner margins are widened past an edge.
    return std::abs(p.x) <= kInsideX && p.y <= kInsideTop && p.y >= kInsideBottom;
}

bool ParsesAsNumber(const json& v) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    // std::stod stops quietly at the first character it cannot use, so the count of characters
    // read must equal the length: "0.5s" reads three of four and is refused. Empty or out-of-range
    // text throws and is refused too.
    std::size_t used = 0;
    try {
        std::stod(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && !s.empty();
}

// Both size limits are inclusive; equal limits demand an exact length. A number such as 3.0 is
// stored as floating point and does not pass.
bool IntArray(const json& v, std::size_t minSize, std::size_t maxSize) {
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
    for (const json& e : v) {
        if (!e.is_number_integer()) return false;
    }
    return true;
}

// ---- Tables -------------------------------------------------------------------------------

struct TableCase {
    const char* file;
    const char* key;
    // Gets raw JSON, so it has to check type and size before it reads elements or converts
    // strings.
    std::function<bool(const json&)> valid;  // one level's entry
};

const TableCase kTables[] = {
    {"LevelBallMoveTime", "Time",
     [](const json& v) {
         return v.is_array() && v.size() == 2 && ParsesAsNumber(v[0]) && ParsesAsNumber(v[1]) &&
                std::stod(v[0].get<std::string>()) > 0 && std::stod(v[1].get<std::string>()) > 0;
     }},
    {"LevelBallRandom", "Ball",
     [](const json& v) {
         // Checked first because the next line converts the elements to int.
         if (!IntArray(v, 3, 3)) return false;
         const int lo = v[0], hi = v[1], single = v[2];
         // A minimum of two or more draws from [min, max), which must not be empty.
         return lo >= 1 && hi >= 1 && (lo < 2 || hi > lo) && single >= 0 && single <= 100;
     }},
    {"LevelBallRandom", "Level",
     [](const json& v) {
         // The cannon's first balls are green, purple or red, so those colours must be in the
         // chain or such a ball could never be matched; blue, the first weight, would turn up
         // now and then even with a zero weight.
         if (!IntArray(v, 4, 6)) return false;
         // The first four weights must be at least 1, while an optional fifth and sixth may be 0:
         // 1, 1, 1, 1, 0 passes, but 5, 5, 5, 0 does not.
         for (std::size_t i = 0; i < v.size(); ++i) {
             if (v[i].get<int>() < (i < 4 ? 1 : 0)) return false;
         }
         return true;
     }},
    {"LevelPropPosition", "Shoot", [](const json& v) { return IntArray(v, 3, 3); }},
    {"LevelPropPosition", "HourGlass_0", [](const json& v) { return IntArray(v, 3, 3); }},
    {"LevelPropPosition", "HourGlass_1", [](const json& v) { return IntArray(v, 3, 3); }},
    {"LevelStarScore", "StarScore",
     [](const json& v) { return IntArray(v, 3, 3) && v[0] > 0 && v[0] < v[1] && v[1] < v[2]; }},
    {"LevelStarScore", "Gold",
     [](const json& v) {
         // Gold may be stored as an integer or as a string of digits; both have to be above zero.
         if (v.is_number_integer()) return v.get<int>() > 0;
         if (!v.is_string() || v.get<std::string>().empty()) return false;
         // Letting through digits alone rules out signs, spaces and fractions, so std::stoi below
         // reads the whole string.
         for (char c : v.get<std::string>()) {
             if (c < '0' || c > '9') return false;
         }
         return std::stoi(v.get<std::string>()) > 0;
     }},
};

TEST(LevelTables, EveryLevelHasAWellFormedEntry) {
    for (const TableCase& t : kTables) {
        const json table = Table(t.file);
        ASSERT_TRUE(table.is_object()) << t.file;
        ASSERT_TRUE(table.contains(t.key)) << t.file << " " << t.key;
        const json& byLevel = table[t.key];
        ASSERT_TRUE(byLevel.is_object());
        // Together with the lookup of each level below, an exact size also rules out stray keys
        // such as "0" or "76".
        EXPECT_EQ(byLevel.size(), static_cast<std::size_t>(kLevelCount)) << t.key;
        for (int level = 1; level <= kLevelCount; ++level) {
            const std::string k = std::to_string(level);
            // Must come before the indexing below: on a const json object, operator[] needs the
            // key to exist.
            ASSERT_TRUE(byLevel.contains(k)) << t.key << " lacks level " << level;
            EXPECT_TRUE(t.valid(byLevel[k])) << t.key << " level " << level << ": " << byLevel[k];
        }
    }
}

TEST(LevelTables, StarMarkersStandApartOnTheScoreBar) {
    // The markers sit at score / third score along the bar: bunched at its end they cannot be
    // told apart, and a first star almost at the third means a level with one star to win.
    const json stars = Table("LevelStarScore")["StarScore"];
    ASSERT_TRUE(stars.is_object());
    for (int level = 1; level <= kLevelCount; ++level) {
        const json& v = stars[std::to_string(level)];
        ASSERT_TRUE(IntArray(v, 3, 3)) << level;
        // Read as double because integer division would cut the ratio to 0. Scores 300, 600, 1000
        // give 0.3 and 0.6 and pass; 600, 700, 1000 fail, as the first two markers are only 0.1
        // apart.
        const double first = v[0].get<double>() / v[2].get<double>();
        const double second = v[1].get<double>() / v[2].get<double>();
        EXPECT_LE(first, 0.6) << "level " << level;
        EXPECT_GE(second - first, 0.15) << "level " << level;
        EXPECT_GE(1.0 - second, 0.15) << "level " << level;
    }
}

TEST(LevelTables, BallCountsCoverEveryLevel) {
    // This table is a plain array, not keyed by level number, so level 1 is at index 0 and the
    // length must be exactly kLevelCount.
    const json counts = Table("LevelBallCount")["NumberOfTrack_1"];
    ASSERT_TRUE(IntArray(counts, kLevelCount, kLevelCount));
    for (int level = 1; level <= kLevelCount; ++level)
        EXPECT_GT(counts[level - 1].get<int>(), 0) << "level " << level;
}

TEST(LevelTables, RidgeEntriesMatchTheRidgeCounts) {
    const json ridges = Table("LevelRidge")["Ridge"];
    ASSERT_TRUE(ridges.is_object());
    // Bridge keys count from 0 within a level, so level 40 with two bridges expects Level_40_0 and
    // Level_40_1. Comparing whole sets at the end catches missing entries as well as surplus ones.
    std::set<std::string> expected;
    for (int level = 1; level <= kLevelCount; ++level) {
        for (int i = 0; i < RidgeCount(level); ++i)
            expected.insert("Level_" + std::to_string(level) + "_" + std::to_string(i));
    }
    std::set<std::string> present;
    for (auto it = ridges.begin(); it != ridges.end(); ++it) {
        present.insert(it.key());
        const json& v = it.value();
        // An entry is a non-empty string followed by four numbers written as strings; Ridges()
        // takes the first two of those numbers as the bridge's x and y.
        ASSERT_TRUE(v.is_array() && v.size() == 5) << it.key();
        EXPECT_TRUE(v[0].is_string() && !v[0].get<std::string>().empty()) << it.key();
        for (int i = 1; i < 5; ++i) EXPECT_TRUE(ParsesAsNumber(v[i])) << it.key() << " " << i;
    }
    EXPECT_EQ(present, expected);
}

// ---- Tracks -------------------------------------------------------------------------------

std::vector<Track> LoadTracks(int level, std::vector<std::string>& names) {
    const std::string base = "Map_" + std::to_string(level);
    // The order matters: index 0 is _A and index 1 is _B, and the hourglass test uses the same
    // index to choose HourGlass_0 or HourGlass_1.
    names = kTwoTracks.contains(level) ? std::vector<std::string>{base + "_A", base + "_B"}
                                       : std::vector<std::string>{base};
    std::vector<Track> tracks;
    for (const std::string& n : names) {
        const json asset = Load(Resources() / "MapConfig" / (n + ".json"));
        // A missing or malformed asset still adds an empty track, so tracks and names stay in
        // step. The spacing test then reports it by name through its minimum size check.
        Track t;
        if (asset.is_object() && asset.contains("pathPointList")) {
            for (const json& p : asset["pathPointList"]) {
                if (!p.is_array() || p.size() != 3 || p[2].get<double>() != 0.0) {
                    // One bad point drops the whole track, since a partly loaded one could pass
                    // the later checks by being short.
                    t.clear();
                    break;
                }
                t.push_back({p[0].get<double>(), p[1].get<double>()});
            }
        }
        tracks.push_back(t);
    }
    return tracks;
}

P Hundredths(const json& v) {
    // The table holds positions as whole hundredths: 150, -230 becomes 1.5, -2.3. The third
    // element of the entry is not read.
    return {v[0].get<int>() / 100.0, v[1].get<int>() / 100.0};
}

std::vector<P> Ridges(int level) {
    const json ridges = Table("LevelRidge")["Ridge"];
    std::vector<P> out;
    for (int i = 0; i < RidgeCount(level); ++i) {
        const std::string k = "Level_" + std::to_string(level) + "_" + std::to_string(i);
        // Skipping an absent entry avoids indexing a const object by a missing key; the ridge
        // table test is the one that reports the gap.
        if (!ridges.contains(k)) continue;
        out.push_back({std::stod(ridges[k][1].get<std::string>()),
                       std::stod(ridges[k][2].get<std::string>())});
    }
    return out;
}

bool AtRidge(P a, P b, const std::vector<P>& ridges) {
    for (P r : ridges) {
        // Both points must be near the same bridge; being near two different bridges excuses
        // nothing.
        if (Dist(a, r) < kRidgeZone && Dist(b, r) < kRidgeZone) return true;
    }
    return false;
}

// Solves p0 + t * r = q0 + u * s with cross products. For (0,0)-(2,2) and (0,2)-(2,0), den is -8
// and t and u are both 0.5, so they meet at (1,1). Leaves "at" untouched when it returns false.
bool SegmentsCross(P p0, P p1, P q0, P q1, P& at) {
    const double rx = p1.x - p0.x, ry = p1.y - p0.y, sx = q1.x - q0.x, sy = q1.y - q0.y;
    const double den = rx * sy - ry * sx;
    // Parallel segments have no single meeting point, and those lying on top of each other count
    // as not crossing too.
    if (std::abs(den) < 1e-12) return false;
    const double dx = q0.x - p0.x, dy = q0.y - p0.y;
    const double t = (dx * sy - dy * sx) / den;
    const double u = (dx * ry - dy * rx) / den;
    // The end of each segment is left out because it is the start of the next, so a crossing
    // exactly on a path point is not counted for both.
    if (t < 0 || t >= 1 || u < 0 || u >= 1) return false;
    at = {p0.x + rx * t, p0.y + ry * t};
    return true;
}

// Places where lanes cross: a track with itself (segments not next to each other) or the two
// tracks with each other.
std::vector<P> Crossings(const Track& a, const Track* b) {
    const Track& o = b != nullptr ? *b : a;
    std::vector<P> found;
    // Written as i + 1 < size because size() - 1 would wrap round to a huge value for an empty
    // track.
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        // Within one track the search starts three segments on, past the neighbours that share or
        // nearly share a point. Between two tracks every pair is tried.
        for (std::size_t j = b != nullptr ? 0 : i + 3; j + 1 < o.size(); ++j) {
            P at;
            if (!SegmentsCross(a[i], a[i + 1], o[j], o[j + 1], at)) continue;
            bool known = false;
            // Hits within 0.3 of one already found count as the same crossing, and the first
            // position is kept.
            for (P f : found) known = known || Dist(f, at) < 0.3;
            if (!known) found.push_back(at);
        }
    }
    return found;
}

// Holds no state; it only carries the level number, so each level passes or fails as a test of its
// own.
class LevelTrack : public ::testing::TestWithParam<int> {};

TEST_P(LevelTrack, IsEvenlySpacedAndComesInFromOffScreen) {
    const int level = GetParam();
    std::vector<std::string> names;
    const std::vector<Track> tracks = LoadTracks(level, names);
    // A one-track level has no _A/_B assets and a two-track level no plain one.
    const std::string base = "Map_" + std::to_string(level);
    for (const std::string& other : kTwoTracks.contains(level)
                                        ? std::vector<std::string>{base}
                                        : std::vector<std::string>{base + "_A", base + "_B"})
        EXPECT_FALSE(fs::exists(Resources() / "MapConfig" / (other + ".json"))) << other;
    for (std::size_t n = 0; n < tracks.size(); ++n) {
        SCOPED_TRACE(names[n]);
        const Track& t = tracks[n];
        // Has to stop the test here, since front() below is not valid on an empty track.
        ASSERT_GE(t.size(), 2u) << "missing, malformed or too short";
        for (std::size_t i = 1; i < t.size(); ++i) {
            // Allows 2 percent, so neighbouring points may be from about 0.1056 to 0.1099 apart.
            ASSERT_NEAR(Dist(t[i - 1], t[i]), kSpacing, 0.02 * kSpacing) << "after point " << i;
        }
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(Outside(c, t.front())) << "screen class " << c;
        // Index of the first point well inside the screen, which also serves as the number of
        // steps walked from the start.
        std::size_t entry = 0;
        while (entry < t.size() && !WellInside(t[entry])) ++entry;
        ASSERT_LT(entry, t.size()) << "never comes on screen";
        // Steps times spacing gives the length along the path, not the straight distance. Index 34
        // gives about 3.66 and passes the limit of 3.68; index 35 does not.
        EXPECT_LE(entry * kSpacing, kMaxEntry) << "long way from the start hole to the screen";
        // Runs to the end of the path, so a track that has come in may not leave the screen again.
        for (std::size_t i = entry; i < t.size(); ++i) {
            ASSERT_TRUE(WellInside(t[i])) << "point " << i << " at " << t[i].x << ", " << t[i].y;
        }
    }
}

TEST_P(LevelTrack, KeepsClearOfTheCannonAndOfOtherLanes) {
    const int level = GetParam();
    std::vector<std::string> names;
    const std::vector<Track> tracks = LoadTracks(level, names);
    const P cannon = Hundredths(Table("LevelPropPosition")["Shoot"][std::to_string(level)]);
    const std::vector<P> ridges = Ridges(level);
    for (std::size_t n = 0; n < tracks.size(); ++n) {
        SCOPED_TRACE(names[n]);
        const Track& t = tracks[n];
        for (P p : t) ASSERT_GE(Dist(p, cannon), kCannonClearance) << p.x << ", " << p.y;
        // Once the track has moved a ball away from a point it never comes back that close.
        for (std::size_t i = 0; i < t.size(); ++i) {
            // Skips the following points that are near only because they are next along the lane.
            // On a straight stretch four steps span 0.43 and five span 0.54, so j becomes i + 5;
            // anything from j on that is within a ball again is another lane.
            std::size_t j = i + 1;
            while (j < t.size() && Dist(t[i], t[j]) < kBall) ++j;
            for (std::size_t k = j; k < t.size(); ++k) {
                if (Dist(t[i], t[k]) < kBall && !AtRidge(t[i], t[k], ridges))
                    FAIL() << "lanes touch at " << t[i].x << ", " << t[i].y;
            }
        }
    }
    if (tracks.size() == 2) {
        // Points of different tracks are never neighbours along a lane, so here every pair counts,
        // with nothing skipped.
        for (P a : tracks[0]) {
            for (P b : tracks[1]) {
                if (Dist(a, b) < kBall && !AtRidge(a, b, ridges))
                    FAIL() << "tracks touch at " << a.x << ", " << a.y;
            }
        }
    }
}

TEST_P(LevelTrack, HasABridgeAtEveryCrossingAndNowhereElse) {
    const int level = GetParam();
    std::vector<std::string> names;
    const std::vector<Track> tracks = LoadTracks(level, names);
    std::vector<P> crossings;
    // Each track is first searched for crossings with itself; crossings between the two tracks are
    // added below.
    for (const Track& t : tracks) {
        for (P c : Crossings(t, nullptr)) crossings.push_back(c);
    }
    if (tracks.size() == 2) {
        for (P c : Crossings(tracks[0], &tracks[1])) crossings.push_back(c);
    }
    const std::vector<P> ridges = Ridges(level);
    // The loop below only goes from bridges to crossings, so this count is what exposes a crossing
    // that has no bridge.
    ASSERT_EQ(crossings.size(), static_cast<std::size_t>(RidgeCount(level)));
    for (P r : ridges) {
        // Starting at infinity makes the check fail by itself when there is nothing to compare
        // with; the hourglass search below relies on the same.
        double nearest = std::numeric_limits<double>::infinity();
        for (P c : crossings) nearest = std::min(nearest, Dist(r, c));
        EXPECT_LT(nearest, 0.05) << "bridge at " << r.x << ", " << r.y << " is off the crossing";
    }
}

TEST_P(LevelTrack, HourglassesLieOnTheirTracks) {
    const int level = GetParam();
    std::vector<std::string> names;
    const std::vector<Track> tracks = LoadTracks(level, names);
    const json positions = Table("LevelPropPosition");
    for (std::size_t n = 0; n < tracks.size(); ++n) {
        // Only as many hourglasses are looked up as the level has tracks, so HourGlass_1 is not
        // placed against anything on a one-track level.
        const P glass =
            Hundredths(positions["HourGlass_" + std::to_string(n)][std::to_string(level)]);
        double nearest = std::numeric_limits<double>::infinity();
        std::size_t at = 0;
        for (std::size_t i = 0; i < tracks[n].size(); ++i) {
            if (Dist(glass, tracks[n][i]) < nearest) {
                nearest = Dist(glass, tracks[n][i]);
                at = i;
            }
        }
        EXPECT_LT(nearest, 0.25) << names[n];
        // It lies on the visible part of the track, where the chain reaches it.
        if (!tracks[n].empty()) {
            // Tests the nearest path point rather than the hourglass itself, which may lie up to
            // 0.25 to the side.
            EXPECT_TRUE(WellInside(tracks[n][at])) << names[n];
        }
    }
}

// Range leaves out its end value, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTrack, ::testing::Range(1, kLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which "Level7" satisfies.
                             return "Level" + std::to_string(p.param);
                         });

}  // namespace
