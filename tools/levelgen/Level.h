#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Geometry.h"

namespace levelgen {

/// One track as written in a map file: a start pose off-screen and a list of drawing
/// commands (see docs/levels.md).
struct TrackDef {
    Vec2 start;
    double heading = 0.0;  ///< degrees, 0 = +x, counter-clockwise positive
    nlohmann::json path;
    bool mirrorX = false;
    bool mirrorY = false;
    double hourglass = 0.45;  ///< where the hourglass lies, as a fraction of the visible track
};

struct LevelDef {
    int level = 0;
    int map = 0;  ///< 0..4
    int balls = 0;
    std::string slowTime;
    std::string normalTime;
    std::array<int, 3> run{};
    std::vector<int> colors;
    Vec2 cannon;
    std::vector<TrackDef> tracks;
    int ridges = 0;  ///< crossings the tracks are drawn to have
    /// The three star scores given by hand, or only the third (the others then spread from it).
    std::optional<std::array<int, 3>> stars;
    std::optional<int> topStar;
    std::optional<int> gold;
};

/// Global tuning read from levels.json.
struct Settings {
    std::array<double, 3> starPerBall{12, 16, 20};
    std::array<double, 3> starPerPoint{5, 9, 13};
    /// Share of the per-point part given up by level 75, growing evenly from level 1: on the
    /// later, quicker levels less of the track is left behind the last ball.
    double starPointFade = 0.0;
    int starRound = 50;
    /// The first two star scores as fractions of the third, so the markers on the score bar
    /// stand apart: a level's three-star score is tuned, the other two follow.
    std::array<double, 2> starSpread{0.5, 0.75};
    int goldBase = 100;
    int goldPerLevel = 10;
    int goldRound = 10;
};

struct Definitions {
    Settings settings;
    std::vector<std::string> mapNames;
    std::vector<LevelDef> levels;  ///< sorted by level number
};

/// Reads levels.json and the map files it names. Throws std::runtime_error on bad input.
Definitions LoadDefinitions(const std::filesystem::path& dir);

/// A ridge where a lane passes over another one.
struct Ridge {
    Vec2 at;
    double rotation = 0.0;  ///< heading of the upper lane, degrees (see HeadingDegrees)
};

/// Everything computed for one level.
struct BuiltLevel {
    const LevelDef* def = nullptr;
    std::vector<Polyline> tracks;  ///< evenly spaced, rounded to 4 decimals
    std::vector<int> entry;        ///< per track: index of the first point inside the screen
    std::vector<Ridge> ridges;
    std::vector<Vec2> hourglass;  ///< per track
    std::array<int, 3> stars{};
    int gold = 0;
    std::vector<std::string> problems;
    std::string summary;
};

BuiltLevel BuildLevel(const LevelDef& def, const Settings& settings);

}  // namespace levelgen
