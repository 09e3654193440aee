/*
 * Turns the built levels into the exact text of each output file, then either writes those texts
 * under the resource folder or compares them with what is on disk. RenderOutputs does no file
 * access: it fills a map from relative path to text, and WriteOutputs and CompareOutputs both take
 * that map, so a check judges the same bytes a write would produce. The text is laid out by hand
 * instead of by one JSON dump, which keeps a track point or a level entry on a line of its own.
 * Both consumers also look for track assets on disk that the map no longer names.
 */
#include "Output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace levelgen {

using nlohmann::ordered_json;

namespace {

bool TwoTracks(const BuiltLevel& l) {
    return l.tracks.size() == 2;
}

// Level 7 gives MapConfig/Map_7.json with one track, and Map_7_A.json and Map_7_B.json with two.
// StaleTrackAssets matches this pattern, so the two must change together.
std::string TrackAssetName(int level, std::size_t track, bool two) {
    std::string name = "MapConfig/Map_" + std::to_string(level);
    if (two) name += track == 0 ? "_A" : "_B";
    return name + ".json";
}

// A point (1.5, -2) becomes the line "[1.5, -2, 0]"; the third coordinate is fixed at 0. The last
// point gets no comma, as JSON forbids a trailing one.
std::string RenderTrack(const Polyline& points) {
    std::string s = "{\"pathPointList\": [\n";
    for (std::size_t i = 0; i < points.size(); ++i) {
        s += "  [" + FormatNumber(points[i].x, 4) + ", " + FormatNumber(points[i].y, 4) + ", 0]";
        s += i + 1 < points.size() ? ",\n" : "\n";
    }
    return s + "]}\n";
}

/// One table: each top-level key holds either a list (on one line) or an object whose entries
/// go one per line.
std::string RenderTable(const ordered_json& table) {
    // Keys go through a JSON string's dump so that they come out quoted and escaped. The counters
    // k and e serve only to leave the comma off the last entry.
    std::string s = "{\n";
    std::size_t k = 0;
    for (auto it = table.begin(); it != table.end(); ++it, ++k) {
        s += "  " + ordered_json(it.key()).dump() + ": ";
        if (it->is_object()) {
            s += "{\n";
            std::size_t e = 0;
            for (auto jt = it->begin(); jt != it->end(); ++jt, ++e) {
                s += "    " + ordered_json(jt.key()).dump() + ": " + jt->dump();
                s += e + 1 < it->size() ? ",\n" : "\n";
            }
            s += "  }";
        } else {
            s += it->dump();
        }
        s += k + 1 < table.size() ? ",\n" : "\n";
    }
    return s + "}\n";
}

// Fixed-point form of a position: (1.234, -0.567) becomes {123, -57, 0}. lround rounds to the
// nearest integer, where a bare cast would cut towards zero.
std::array<int, 3> Hundredths(Vec2 p) {
    return {static_cast<int>(std::lround(p.x * 100.0)), static_cast<int>(std::lround(p.y * 100.0)),
            0};
}

// A file that cannot be opened reads as empty text. Rendered text always holds at least its
// braces, so a missing file counts as different. Binary mode keeps line endings as they are for
// the exact comparison.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::filesystem::path> StaleTrackAssets(const OutputFiles& files,
                                                    const std::filesystem::path& resources) {
    std::vector<std::filesystem::path> stale;
    const std::filesystem::path dir = resources / "MapConfig";
    if (!std::filesystem::is_directory(dir)) return stale;
    // The whole name must match, so other files in the folder are left alone. When a level goes
    // from two tracks to one, its _A and _B files turn up here.
    static const std::regex pattern(R"(Map_[0-9]+(_A|_B)?\.json)");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, pattern) && !files.contains("MapConfig/" + name))
            stale.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the report repeatable.
    std::sort(stale.begin(), stale.end());
    return stale;
}

}  // namespace

std::string FormatNumber(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // Only text with a decimal point is stripped, or 100 with no decimals would shrink to 1. With
    // four decimals, 2.5 goes from "2.5000" to "2.5", and -0.00001 from "-0.0000" to "-0" and then
    // "0".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

OutputFiles RenderOutputs(const std::vector<BuiltLevel>& levels) {
    OutputFiles files;
    // The ordered JSON type keeps insertion order, so level 10 follows level 9 instead of sorting
    // as text right after level 1.
    ordered_json count = ordered_json::array();
    ordered_json time = ordered_json::object();
    ordered_json runs = ordered_json::object();
    ordered_json colors = ordered_json::object();
    ordered_json shoot = ordered_json::object();
    ordered_json glass0 = ordered_json::object();
    ordered_json glass1 = ordered_json::object();
    ordered_json ridges = ordered_json::object();
    ordered_json stars = ordered_json::object();
    ordered_json gold = ordered_json::object();

    for (const BuiltLevel& l : levels) {
        const LevelDef& d = *l.def;
        const std::string key = std::to_string(d.level);
        // This list carries no level keys: an entry is identified by its position alone, so the
        // order of the levels passed in matters.
        count.push_back(d.balls);
        time[key] = {d.slowTime, d.normalTime};
        runs[key] = d.run;
        colors[key] = d.colors;
        shoot[key] = Hundredths(d.cannon);
        glass0[key] = Hundredths(l.hourglass.at(0));
        // A one-track level has no second hourglass; the entry repeats the first one.
        glass1[key] = Hundredths(l.hourglass.at(TwoTracks(l) ? 1 : 0));
        for (std::size_t i = 0; i < l.ridges.size(); ++i) {
            const Ridge& r = l.ridges[i];
            // Ridge numbers restart at 0 in each level, as in Level_12_0 and Level_12_1, and the
            // numbers are stored as strings.
            ridges["Level_" + key + "_" + std::to_string(i)] = {"Ridge", FormatNumber(r.at.x, 2),
                                                                FormatNumber(r.at.y, 2), "0",
                                                                FormatNumber(r.rotation, 1)};
        }
        stars[key] = l.stars;
        gold[key] = l.gold;
        for (std::size_t t = 0; t < l.tracks.size(); ++t)
            files[TrackAssetName(d.level, t, TwoTracks(l))] = RenderTrack(l.tracks[t]);
    }

    files["GameData/LevelBallCount.json"] = RenderTable({{"NumberOfTrack_1", count}});
    files["GameData/LevelBallMoveTime.json"] = RenderTable({{"Time", time}});
    files["GameData/LevelBallRandom.json"] = RenderTable({{"Ball", runs}, {"Level", colors}});
    files["GameData/LevelPropPosition.json"] =
        RenderTable({{"Shoot", shoot}, {"HourGlass_0", glass0}, {"HourGlass_1", glass1}});
    files["GameData/LevelRidge.json"] = RenderTable({{"Ridge", ridges}});
    files["GameData/LevelStarScore.json"] = RenderTable({{"StarScore", stars}, {"Gold", gold}});
    return files;
}

void WriteOutputs(const OutputFiles& files, const std::filesystem::path& resources) {
    for (const auto& [name, text] : files) {
        const std::filesystem::path path = resources / name;
        std::filesystem::create_directories(path.parent_path());
        // Files that already match are not touched, so their modification times stay as they were.
        if (ReadFile(path) == text) continue;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    // Removal comes last, so an exception while writing leaves the old track assets in place.
    for (const auto& p : StaleTrackAssets(files, resources)) std::filesystem::remove(p);
}

std::vector<std::string> CompareOutputs(const OutputFiles& files,
                                        const std::filesystem::path& resources) {
    std::vector<std::string> differ;
    for (const auto& [name, text] : files) {
        if (ReadFile(resources / name) != text) differ.push_back(name);
    }
    // The suffix tells a leftover file from one whose text differs. An empty result means the
    // folder is up to date.
    for (const auto& p : StaleTrackAssets(files, resources))
        differ.push_back("MapConfig/" + p.filename().string() + " (no level uses it)");
    return differ;
}

}  // namespace levelgen
