#include "Level.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace levelgen {

using nlohmann::json;

namespace {

// Where the track must stay once it is on screen: the view that every screen class shows,
// less half a ball, and clear of the top bar and the skill bar.
constexpr double kInsideX = 2.62;
constexpr double kInsideTop = 3.75;
constexpr double kInsideBottom = -4.55;
// The part of the track before it comes on screen stays short.
constexpr double kMaxEntryLength = 2.6;
// Lanes keep a little air between their balls; at ridges they cross.
constexpr double kLaneGap = 0.52;
constexpr double kRidgeClearance = 0.9;
constexpr double kCannonClearance = 0.95;
// The end hole's pit shows whole on every screen class but for a hair of its rim (0.9 of its
// radius of 0.4): the tall screen shows |x| <= 2.86, the 4:3 one |y| <= 4.6. Two end holes keep
// their collars (1.22 times the pit) apart.
constexpr double kHoleShownRadius = 0.36;
constexpr double kShownHalfWidth = 2.86;
constexpr double kShownHalfHeight = 4.6;
constexpr double kEndHolesApart = 0.98;
constexpr double kMinTurnRadius = 0.28;
// Bridges are drawn for lanes that cross at about a right angle.
constexpr double kMinCrossingAngle = 70.0;
// Star markers on the score bar: the first no further than this along it, and each the
// bar's fraction apart from the next (the third ends the bar).
constexpr double kMaxFirstStar = 0.6;
constexpr double kMinStarGap = 0.15;
constexpr int kLevelCount = 75;
constexpr int kLevelsPerMap = 15;
// The game lays two tracks on exactly these levels.
constexpr std::array kTwoTrackLevels{6, 8, 14, 15, 22, 23, 29, 30, 38, 39, 44, 50, 51, 57, 66};

std::runtime_error Bad(const std::string& where, const std::string& what) {
    return std::runtime_error(where + ": " + what);
}

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

Vec2 ReadVec(const json& j, const std::string& where) {
    if (!j.is_array() || j.size() != 2) throw Bad(where, "expected [x, y]");
    return {j[0].get<double>(), j[1].get<double>()};
}

TrackDef ReadTrack(const json& j, const std::string& where) {
    TrackDef t;
    t.start = ReadVec(j.at("start"), where + " start");
    t.heading = j.at("heading").get<double>();
    t.path = j.at("path");
    if (!t.path.is_array()) throw Bad(where, "path must be a list of commands");
    const std::string mirror = j.value("mirror", "");
    t.mirrorX = mirror.find('x') != std::string::npos;
    t.mirrorY = mirror.find('y') != std::string::npos;
    t.hourglass = j.value("hourglass", 0.45);
    return t;
}

LevelDef ReadLevel(const json& j, int map) {
    LevelDef d;
    d.level = j.at("level").get<int>();
    const std::string where = "level " + std::to_string(d.level);
    d.map = map;
    if (d.level < map * kLevelsPerMap + 1 || d.level > (map + 1) * kLevelsPerMap)
        throw Bad(where, "is not on map " + std::to_string(map + 1));
    d.balls = j.at("balls").get<int>();
    const json& time = j.at("time");
    if (!time.is_array() || time.size() != 2) throw Bad(where, "time must be [slow, normal]");
    d.slowTime = time[0].get<std::string>();
    d.normalTime = time[1].get<std::string>();
    for (const std::string& s : {d.slowTime, d.normalTime}) {
        std::size_t used = 0;
        double v = 0.0;
        try {
            v = std::stod(s, &used);
        } catch (const std::logic_error&) {
            used = 0;
        }
        if (used != s.size() || v <= 0.0) throw Bad(where, "bad move time \"" + s + "\"");
    }
    const json& run = j.at("run");
    if (!run.is_array() || run.size() != 3) throw Bad(where, "run must be [min, max, single %]");
    for (int i = 0; i < 3; ++i) d.run[i] = run[i].get<int>();
    d.colors = j.at("colors").get<std::vector<int>>();
    if (d.colors.empty() || d.colors.size() > 6) throw Bad(where, "1 to 6 colour weights");
    d.cannon = ReadVec(j.at("cannon"), where + " cannon");
    for (const json& t : j.at("tracks")) d.tracks.push_back(ReadTrack(t, where));
    const bool two =
        std::find(kTwoTrackLevels.begin(), kTwoTrackLevels.end(), d.level) != kTwoTrackLevels.end();
    if (d.tracks.size() != (two ? 2u : 1u))
        throw Bad(where, two ? "needs two tracks" : "needs exactly one track");
    d.ridges = j.value("ridges", 0);
    if (j.contains("stars")) {
        if (j["stars"].is_number_integer())
            d.topStar = j["stars"].get<int>();
        else
            d.stars = j["stars"].get<std::array<int, 3>>();
    }
    if (j.contains("gold")) d.gold = j["gold"].get<int>();
    return d;
}

// ---- Drawing commands ---------------------------------------------------------------------

double Num(const json& cmd, std::size_t i) {
    if (i >= cmd.size() || !cmd[i].is_number())
        throw std::runtime_error("command " + cmd.dump() + " needs a number at " +
                                 std::to_string(i));
    return cmd[i].get<double>();
}

// Limits of the box in the direction of travel, by cardinal heading: east meets the right
// edge, north the top, west the left, south the bottom; `inward` points back into the box.
constexpr std::array<double, 4> kInward{-1.0, -1.0, 1.0, 1.0};

void LineToCoordinate(Turtle& t, int cardinal, double value) {
    if (cardinal % 2 == 0) {
        t.LineToX(value);
    } else {
        t.LineToY(value);
    }
}

/// The pitch of step k: an entry of the optional "pitches" list, else the common pitch.
double PitchAt(const json& o, int k, double pitch) {
    if (!o.contains("pitches")) return pitch;
    const json& list = o["pitches"];
    return k < static_cast<int>(list.size()) ? list[k].get<double>() : pitch;
}

/// Rounded-rectangle spiral: runs along the box edges turning at each corner, and moves each
/// edge one pitch inwards after turning there (outwards for a negative pitch). The edge the pen
/// starts on moves by `firstPitch` (default: the pitch) before the first corner; "pitches" can
/// set the step of each corner.
void RectSpiral(Turtle& t, const json& o) {
    const json& box = o.at("box");
    std::array<double, 4> lim{box[2].get<double>(), box[3].get<double>(), box[0].get<double>(),
                              box[1].get<double>()};
    const double pitch = o.at("pitch").get<double>();
    const double radius = o.at("radius").get<double>();
    const double minRadius = o.value("minRadius", 0.33);
    const int corners = o.at("corners").get<int>();
    const double sign = o.value("turn", "left") == "left" ? 1.0 : -1.0;

    int c = t.Cardinal();
    if (c < 0) throw std::runtime_error("rect must start along an axis");
    // The lane the pen runs on is already taken.
    const Vec2 p = t.Position();
    int lane = 0;
    if (c % 2 == 0) {
        lane = std::abs(p.y - lim[1]) < std::abs(p.y - lim[3]) ? 1 : 3;
    } else {
        lane = std::abs(p.x - lim[0]) < std::abs(p.x - lim[2]) ? 0 : 2;
    }
    lim[lane] += kInward[lane] * o.value("firstPitch", pitch);

    for (int k = 0; k < corners; ++k) {
        c = t.Cardinal();
        const double r = std::max(minRadius, radius - (k / 4) * pitch);
        LineToCoordinate(t, c, lim[c] + kInward[c] * r);
        t.Arc(r, sign * 90.0);
        lim[c] += kInward[c] * PitchAt(o, k, pitch);
    }
    c = t.Cardinal();
    if (o.contains("end")) t.Line(o["end"].get<double>());
    if (o.contains("endAt")) LineToCoordinate(t, c, o["endAt"].get<double>());
}

/// Rows joined by half turns: runs along the row to the end of the range, turns through a half
/// turn onto the next row one pitch over, runs back, and so on. Rows run along x or along y;
/// the first half turn goes to the given side and the following ones alternate. "pitches" can
/// widen single steps.
void Serpentine(Turtle& t, const json& o) {
    const bool alongX = o.contains("x");
    const json& range = o.at(alongX ? "x" : "y");
    const double lo = range[0].get<double>();
    const double hi = range[1].get<double>();
    const int rows = o.at("rows").get<int>();
    const double pitch = o.at("pitch").get<double>();
    const double r = o.value("radius", pitch / 2.0);
    double s = o.value("turn", "right") == "left" ? 1.0 : -1.0;
    for (int i = 0; i < rows; ++i) {
        const int c = t.Cardinal();
        if (c < 0 || (c % 2 == 0) != alongX)
            throw std::runtime_error("serp rows must follow the pen's heading");
        const bool last = i + 1 == rows;
        double target = c < 2 ? hi : lo;  // east and north run to the high end
        if (last && o.contains("end")) target = o["end"].get<double>();
        LineToCoordinate(t, c, target);
        if (last) break;
        t.Arc(r, s * 90.0);
        t.Line(PitchAt(o, i, pitch) - 2.0 * r);
        t.Arc(r, s * 90.0);
        s = -s;
    }
}

void RunCommand(Turtle& t, const json& cmd) {
    if (!cmd.is_array() || cmd.empty() || !cmd[0].is_string())
        throw std::runtime_error("bad command " + cmd.dump());
    const std::string op = cmd[0].get<std::string>();
    if (op == "line") {
        t.Line(Num(cmd, 1));
    } else if (op == "toX") {
        t.LineToX(Num(cmd, 1));
    } else if (op == "toY") {
        t.LineToY(Num(cmd, 1));
    } else if (op == "arc") {
        t.Arc(Num(cmd, 1), Num(cmd, 2));
    } else if (op == "spiral") {
        t.Spiral(Num(cmd, 1), Num(cmd, 2), Num(cmd, 3));
    } else if (op == "uturn") {
        const double gap = Num(cmd, 1);
        const double r = Num(cmd, 2);
        const double s = gap >= 0.0 ? 1.0 : -1.0;
        t.Arc(r, s * 90.0);
        t.Line(std::abs(gap) - 2.0 * r);
        t.Arc(r, s * 90.0);
    } else if (op == "curl") {
        // A loop to one side that crosses its own lane at a right angle: bend 45 degrees, run
        // straight through the crossing, turn 270 degrees round, run back through it, bend back.
        const double r1 = Num(cmd, 1);
        const double lead = Num(cmd, 2);
        const double r2 = Num(cmd, 3);
        const double s = Num(cmd, 4) >= 0.0 ? 1.0 : -1.0;
        t.Arc(r1, s * 45.0);
        t.Line(lead + r2);
        t.Arc(r2, s * 270.0);
        t.Line(r2 + lead);
        t.Arc(r1, s * 45.0);
    } else if (op == "rect") {
        RectSpiral(t, cmd.at(1));
    } else if (op == "serp") {
        Serpentine(t, cmd.at(1));
    } else {
        throw std::runtime_error("unknown command \"" + op + "\"");
    }
}

double Round4(double v) {
    const double r = std::round(v * 10000.0) / 10000.0;
    return r == 0.0 ? 0.0 : r;  // no negative zero
}

Polyline DrawTrack(const TrackDef& def) {
    Turtle t(def.start, def.heading);
    for (const json& cmd : def.path) RunCommand(t, cmd);
    Polyline dense = t.Points();
    for (Vec2& p : dense) {
        if (def.mirrorX) p.x = -p.x;
        if (def.mirrorY) p.y = -p.y;
    }
    Polyline even = ResampleEven(dense, kPointSpacing);
    for (Vec2& p : even) p = {Round4(p.x), Round4(p.y)};
    return even;
}

// ---- Checks -------------------------------------------------------------------------------

bool OutsideEveryScreen(Vec2 p) {
    const bool tall = p.x >= 2.9 || p.x <= -2.9 || p.y > 5.4 || p.y < -5.9;
    const bool tablet = p.x > 3.6 || p.x < -3.8 || p.y > 4.4 || p.y < -5.3;
    const bool standard = p.x > 3.2 || p.x < -3.2 || p.y > 5.4 || p.y < -5.2;
    return tall && tablet && standard;
}

bool InsidePlayArea(Vec2 p) {
    return std::abs(p.x) <= kInsideX && p.y <= kInsideTop && p.y >= kInsideBottom;
}

bool NearRidge(Vec2 a, Vec2 b, const std::vector<Ridge>& ridges) {
    for (const Ridge& r : ridges) {
        if (Distance(a, r.at) < kRidgeClearance && Distance(b, r.at) < kRidgeClearance) return true;
    }
    return false;
}

/// Lane test within one track: once the track has moved a lane gap away from a point it must
/// not come back that close (ridges excused). Returns false on a violation and stores its
/// place; `gap` is the closest later approach after the track got well away, for the report.
bool SelfLanesApart(const Polyline& p, const std::vector<Ridge>& ridges, Vec2& where, double& gap) {
    constexpr double kWellAway = 1.2;
    bool ok = true;
    gap = std::numeric_limits<double>::infinity();
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = i + 1;
        while (j < n && Distance(p[i], p[j]) < kLaneGap) ++j;
        bool away = false;
        for (std::size_t k = j; k < n; ++k) {
            const double d = Distance(p[i], p[k]);
            away = away || d >= kWellAway;
            if (NearRidge(p[i], p[k], ridges)) continue;
            if (d < kLaneGap && ok) {
                ok = false;
                where = p[i];
            }
            if (away) gap = std::min(gap, d);
        }
    }
    return ok;
}

double TrackGap(const Polyline& a, const Polyline& b, const std::vector<Ridge>& ridges,
                Vec2& where) {
    double best = std::numeric_limits<double>::infinity();
    for (const Vec2& p : a) {
        for (const Vec2& q : b) {
            const double d = Distance(p, q);
            if (d < best && !NearRidge(p, q, ridges)) {
                best = d;
                where = p;
            }
        }
    }
    return best;
}

std::string Fmt(const char* format, double a, double b = 0.0, double c = 0.0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

int RoundTo(double v, int step) {
    return static_cast<int>(std::lround(v / step)) * step;
}

}  // namespace

Definitions LoadDefinitions(const std::filesystem::path& dir) {
    const json root = ReadJson(dir / "levels.json");
    Definitions defs;
    if (root.contains("stars")) {
        const json& s = root["stars"];
        defs.settings.starPerBall = s.at("perBall").get<std::array<double, 3>>();
        defs.settings.starPerPoint = s.at("perPoint").get<std::array<double, 3>>();
        defs.settings.starRound = s.value("round", 50);
        defs.settings.starPointFade = s.value("pointFade", 0.0);
        if (s.contains("spread"))
            defs.settings.starSpread = s["spread"].get<std::array<double, 2>>();
    }
    if (root.contains("gold")) {
        const json& g = root["gold"];
        defs.settings.goldBase = g.at("base").get<int>();
        defs.settings.goldPerLevel = g.at("perLevel").get<int>();
        defs.settings.goldRound = g.value("round", 10);
    }
    const json& maps = root.at("maps");
    if (maps.size() * kLevelsPerMap != kLevelCount) throw std::runtime_error("expected 5 maps");
    for (std::size_t m = 0; m < maps.size(); ++m) {
        defs.mapNames.push_back(maps[m].at("name").get<std::string>());
        const std::filesystem::path file = dir / maps[m].at("file").get<std::string>();
        const json mapJson = ReadJson(file);
        for (const json& l : mapJson.at("levels")) {
            try {
                defs.levels.push_back(ReadLevel(l, static_cast<int>(m)));
            } catch (const json::exception& e) {
                throw std::runtime_error(file.string() + ": " + e.what());
            }
        }
    }
    std::sort(defs.levels.begin(), defs.levels.end(),
              [](const LevelDef& a, const LevelDef& b) { return a.level < b.level; });
    for (int i = 0; i < kLevelCount; ++i) {
        if (i >= static_cast<int>(defs.levels.size()) || defs.levels[i].level != i + 1)
            throw std::runtime_error("level " + std::to_string(i + 1) +
                                     " is missing or defined twice");
    }
    if (defs.levels.size() != kLevelCount) throw std::runtime_error("more than 75 levels");
    return defs;
}

BuiltLevel BuildLevel(const LevelDef& def, const Settings& settings) {
    BuiltLevel out;
    out.def = &def;
    auto problem = [&](const std::string& what) {
        out.problems.push_back("level " + std::to_string(def.level) + ": " + what);
    };

    for (std::size_t i = 0; i < def.tracks.size(); ++i) {
        try {
            out.tracks.push_back(DrawTrack(def.tracks[i]));
        } catch (const std::exception& e) {
            problem("track " + std::to_string(i) + ": " + e.what());
            out.tracks.push_back({});
        }
    }

    // Ridges: the later lane of a track passes over the earlier one; track 1 passes over
    // track 0.
    auto addRidges = [&](const Polyline& lower, const Polyline* upper) {
        const Polyline& over = upper != nullptr ? *upper : lower;
        for (const Crossing& c : FindCrossings(lower, upper)) {
            const double rot = HeadingDegrees(over[c.segB], over[c.segB + 1]);
            out.ridges.push_back({c.at, rot});
            if (c.angleDegrees < kMinCrossingAngle)
                problem(Fmt("lanes cross at %.0f degrees near (%.2f, %.2f)", c.angleDegrees, c.at.x,
                            c.at.y));
        }
    };
    for (const Polyline& t : out.tracks) addRidges(t, nullptr);
    if (out.tracks.size() == 2) addRidges(out.tracks[0], &out.tracks[1]);
    if (static_cast<int>(out.ridges.size()) != def.ridges)
        problem("tracks cross " + std::to_string(out.ridges.size()) + " times, expected " +
                std::to_string(def.ridges));

    std::ostringstream summary;
    summary << "L" << def.level << ":";
    int totalPoints = 0;
    for (std::size_t i = 0; i < out.tracks.size(); ++i) {
        const Polyline& p = out.tracks[i];
        const std::string name = "track " + std::to_string(i) + ": ";
        totalPoints += static_cast<int>(p.size());
        if (p.size() < 2) {
            problem(name + "fewer than 2 points");
            out.entry.push_back(0);
            out.hourglass.push_back({});
            continue;
        }
        if (!OutsideEveryScreen(p.front())) problem(name + "start hole is on screen");
        std::size_t entry = 0;
        while (entry < p.size() && !InsidePlayArea(p[entry])) ++entry;
        out.entry.push_back(static_cast<int>(entry));
        if (entry * kPointSpacing > kMaxEntryLength)
            problem(name + Fmt("takes %.2f units to come on screen", entry * kPointSpacing));
        for (std::size_t k = entry; k < p.size(); ++k) {
            if (!InsidePlayArea(p[k])) {
                problem(name + Fmt("leaves the screen at (%.2f, %.2f)", p[k].x, p[k].y));
                break;
            }
        }
        if (std::abs(p.back().x) + kHoleShownRadius > kShownHalfWidth ||
            std::abs(p.back().y) + kHoleShownRadius > kShownHalfHeight)
            problem(name + Fmt("end hole at (%.2f, %.2f) is cut by a screen's edge", p.back().x,
                               p.back().y));
        double cannon = std::numeric_limits<double>::infinity();
        for (const Vec2& q : p) cannon = std::min(cannon, Distance(q, def.cannon));
        if (cannon < kCannonClearance) problem(name + Fmt("passes %.2f from the cannon", cannon));
        const double turn = MinTurnRadius(p);
        if (turn < kMinTurnRadius) problem(name + Fmt("turns with radius %.2f", turn));
        Vec2 where;
        double gap = 0.0;
        if (!SelfLanesApart(p, out.ridges, where, gap))
            problem(name +
                    Fmt("lanes closer than %.2f near (%.2f, %.2f)", kLaneGap, where.x, where.y));

        const double f = std::clamp(def.tracks[i].hourglass, 0.0, 1.0);
        const std::size_t h =
            entry + static_cast<std::size_t>(std::lround(f * (p.size() - 1 - entry)));
        out.hourglass.push_back(p[std::min(h, p.size() - 1)]);

        summary << Fmt(" [%.0f pts, %.1f u, entry %.0f", static_cast<double>(p.size()),
                       p.size() * kPointSpacing, static_cast<double>(entry))
                << Fmt(", lane %.2f, cannon %.2f, turn %.2f]", gap, cannon, turn);
    }
    if (out.tracks.size() == 2 && !out.tracks[0].empty() && !out.tracks[1].empty()) {
        Vec2 where;
        const double gap = TrackGap(out.tracks[0], out.tracks[1], out.ridges, where);
        if (gap < kLaneGap)
            problem(Fmt("tracks %.2f apart near (%.2f, %.2f)", gap, where.x, where.y));
        summary << Fmt(" tracks %.2f", gap);
        const double holes = Distance(out.tracks[0].back(), out.tracks[1].back());
        if (holes < kEndHolesApart) problem(Fmt("the end holes are only %.2f apart", holes));
    }
    summary << " ridges " << out.ridges.size();

    // Every removed ball pays, and a clear pays for the track left behind the last ball; each
    // track supplies the level's ball count.
    const double fade = 1.0 - settings.starPointFade * (def.level - 1) / (kLevelCount - 1.0);
    const int top =
        def.topStar.value_or(RoundTo(settings.starPerBall[2] * def.balls * out.tracks.size() +
                                         settings.starPerPoint[2] * fade * totalPoints,
                                     settings.starRound));
    out.stars = {RoundTo(top * settings.starSpread[0], settings.starRound),
                 RoundTo(top * settings.starSpread[1], settings.starRound), top};
    if (def.stars) out.stars = *def.stars;
    if (!(out.stars[0] > 0 && out.stars[0] < out.stars[1] && out.stars[1] < out.stars[2]))
        problem("star scores must be positive and ascending");
    // The markers sit on the score bar at score / third score: they must not bunch.
    const double first = static_cast<double>(out.stars[0]) / out.stars[2];
    const double second = static_cast<double>(out.stars[1]) / out.stars[2];
    if (first > kMaxFirstStar || second - first < kMinStarGap || 1.0 - second < kMinStarGap)
        problem(Fmt("star markers bunch on the score bar (at %.2f, %.2f and 1)", first, second));
    out.gold = def.gold.value_or(
        RoundTo(settings.goldBase + settings.goldPerLevel * (def.level - 1), settings.goldRound));
    if (out.gold <= 0) problem("gold must be positive");
    summary << " stars " << out.stars[0] << "/" << out.stars[1] << "/" << out.stars[2];
    out.summary = summary.str();
    return out;
}

}  // namespace levelgen
