// longpo_balance_report: turns the autoplayer's reports of a balance run into docs/balance.md.
//
//   longpo_balance_report REPORTS_DIR RESOURCES_DIR OUT.md [--seeds N]
//
// REPORTS_DIR holds one `<level>_<seed>.json` per run (written by `longpo --autoplay --report`).
// Per level the page gives the win rate, the median score and stars, and for each star
// threshold of the level tables how many runs reached it; per map the same in short, so that
// the rise in difficulty through the maps shows.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Joins the level tables with the results of many runs and writes both as Markdown. main creates
// one Level per level number, stored at number - 1; LoadTables fills in the design data, LoadRuns
// appends the runs, and WriteReport only reads. Stars are worked out here from score and outcome,
// so changed thresholds show without playing again. The page is built in memory first, so a
// failure while loading leaves an existing output file untouched.
constexpr int kLevels = 75;
constexpr int kLevelsPerMap = 15;
// WriteReport indexes this by map number, 0 to 75 / 15 - 1 = 4, so more levels or smaller maps
// need more names here.
const char* const kMapNames[] = {"ancient ruins", "desert city", "ice highland", "lava canyon",
                                 "swamp forest"};

struct Run {
    bool win = false;
    int score = 0;
    int lives = 0;
    double gameSeconds = 0;
};

struct Level {
    std::vector<Run> runs;
    std::vector<int> thresholds;  ///< 1, 2 and 3 stars
    int balls = 0;
    std::string time;
};

// Throws both when the file can't be opened and when it is not valid JSON. LoadRuns catches that
// for each report, while a broken level table ends the program through main.
json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    return json::parse(in);
}

// Takes a copy because it sorts. With an even count it returns the upper of the two middle values,
// not their mean: 1, 2, 3, 4 gives 3. An empty list gives zero.
template <class T>
T Median(std::vector<T> v) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Adding half of the divisor rounds to the nearest whole percent: 2 of 3 is (200 + 1) / 3 = 67. A
// group without runs gets a dash instead of a division by zero.
std::string Percent(int part, int whole) {
    if (whole == 0) return "–";
    return std::to_string((100 * part + whole / 2) / whole) + " %";
}

void LoadTables(const fs::path& resources, std::vector<Level>& levels) {
    // Indexing with an absent key yields null, which contains nothing and has size 0, so the
    // levels then keep their defaults instead of failing.
    const json stars = ReadJson(resources / "GameData/LevelStarScore.json")["StarScore"];
    const json counts = ReadJson(resources / "GameData/LevelBallCount.json")["NumberOfTrack_1"];
    const json times = ReadJson(resources / "GameData/LevelBallMoveTime.json")["Time"];
    for (int l = 1; l <= kLevels; ++l) {
        Level& level = levels[l - 1];
        const std::string key = std::to_string(l);
        if (stars.contains(key)) level.thresholds = stars[key].get<std::vector<int>>();
        // The ball counts are an array starting at 0, while the other two tables are objects keyed
        // by the level number as text.
        if (l - 1 < static_cast<int>(counts.size())) level.balls = counts[l - 1].get<int>();
        if (times.contains(key))
            level.time =
                times[key][0].get<std::string>() + " / " + times[key][1].get<std::string>();
    }
}

// Returns how many reports were added. The directory order is unspecified, which does no harm
// because the page uses just counts and medians.
int LoadRuns(const fs::path& dir, std::vector<Level>& levels) {
    int read = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        int level = 0, seed = 0;
        // sscanf counts converted numbers only, so its result says nothing about the ending; the
        // extension is tested separately. The level range is checked here because the number
        // becomes an index below: 12_3.json adds a run to levels[11].
        if (entry.path().extension() != ".json" ||
            std::sscanf(name.c_str(), "%d_%d.json", &level, &seed) != 2 || level < 1 ||
            level > kLevels)
            continue;
        json r;
        // An unreadable report costs just that one run, with a note on stderr.
        try {
            r = ReadJson(entry.path());
        } catch (const std::exception& e) {
            std::cerr << "skipping " << name << ": " << e.what() << "\n";
            continue;
        }
        Run run;
        // A missing outcome counts as a loss, and missing numbers count as 0.
        run.win = r.value("outcome", "") == "win";
        run.score = r.value("score", 0);
        run.lives = r.value("lives", 0);
        run.gameSeconds = r.value("gameSeconds", 0.0);
        levels[level - 1].runs.push_back(run);
        ++read;
    }
    return read;
}

/// The stars a run earns with the level's current thresholds, as the game counts them: the
/// highest threshold reached, at least one for a won level, none for a lost one. (The runs may
/// have been played with other thresholds; their scores do not depend on them.)
int StarsFor(const Level& level, const Run& run) {
    if (!run.win) return 0;
    int stars = 1;
    // With thresholds 1000, 2000 and 3000, a win with 2500 passes the first two and gets 2 stars;
    // a win with 500 keeps the 1 it started with. Taking the maximum makes the result independent
    // of the order of the thresholds.
    for (int k = 0; k < static_cast<int>(level.thresholds.size()); ++k)
        if (run.score >= level.thresholds[k]) stars = std::max(stars, k + 1);
    return stars;
}

/// How many winning runs reached `threshold` (stars are only given for a won level).
int Reached(const Level& level, int threshold) {
    int n = 0;
    for (const Run& r : level.runs) n += r.win && r.score >= threshold;
    return n;
}

// Lost runs are part of the medians too, with 0 stars and the score they reached. A level without
// runs still gets its row, with a dash for the win rate and zeros for the medians.
void WriteLevelRow(std::ostream& out, int number, const Level& level) {
    int wins = 0;
    std::vector<int> scores, stars;
    std::vector<double> seconds;
    for (const Run& r : level.runs) {
        wins += r.win;
        scores.push_back(r.score);
        stars.push_back(StarsFor(level, r));
        seconds.push_back(r.gameSeconds);
    }
    const int n = static_cast<int>(level.runs.size());
    out << "| " << number << " | " << level.balls << " | " << level.time << " | "
        << Percent(wins, n) << " | " << Median(scores) << " | " << Median(stars) << " | "
        << static_cast<int>(Median(seconds)) << " s |";
    // The table header has three star columns, so three cells are written even when the level has
    // fewer thresholds; otherwise the row would come out short.
    for (int k = 0; k < 3; ++k) {
        if (k >= static_cast<int>(level.thresholds.size())) {
            out << " – |";
            continue;
        }
        const int reached = Reached(level, level.thresholds[k]);
        out << " " << level.thresholds[k] << ": " << (reached > 0 ? "yes" : "**no**") << " ("
            << reached << "/" << n << ") |";
    }
    out << "\n";
}

// levels must hold kLevels entries, as both loops index up to that. seeds appears in the text
// alone; the percentages use the number of runs found.
void WriteReport(std::ostream& out, const std::vector<Level>& levels, int seeds) {
    out << "# Level balance\n\n"
           "Made by `tools/balance/run_balance.sh`: the autoplayer (`longpo --headless --level N "
           "--autoplay --seed S`) played every level with "
        << seeds
        << " seeds, each run with fresh saved data (no props, no skills, no upgrades: three "
           "lives). It plays at a good player's pace and precision (a look of 0.3 s after each "
           "shot has landed, an aim that strays by 1° on average) and declines the revive "
           "offer, so a loss is the first game over.\n\n"
           "Stars are given only for a won level, so a threshold counts as reached by a run "
           "that won with at least that score; stars are counted against the thresholds now in "
           "the level tables. Scores include the clearing bonus (100 for "
           "every five track points left behind the last ball), which rewards quick play.\n\n"
           "## Maps\n\n"
           "| map | levels | win rate | runs with 3 stars | levels won by some seed |\n"
           "|---|---|---|---|---|\n";
    for (int m = 0; m < kLevels / kLevelsPerMap; ++m) {
        int runs = 0, wins = 0, three = 0, wonLevels = 0;
        // l counts from 0 while the page counts from 1: for the second map it runs from 15 to 29
        // and is printed as 16–30.
        for (int l = m * kLevelsPerMap; l < (m + 1) * kLevelsPerMap; ++l) {
            int levelWins = 0;
            for (const Run& r : levels[l].runs) {
                ++runs;
                levelWins += r.win;
                three += StarsFor(levels[l], r) == 3;
            }
            wins += levelWins;
            // Adds one per level that was won at least once, however many seeds won it.
            wonLevels += levelWins > 0;
        }
        out << "| " << kMapNames[m] << " | " << m * kLevelsPerMap + 1 << "–"
            << (m + 1) * kLevelsPerMap << " | " << Percent(wins, runs) << " | "
            << Percent(three, runs) << " | " << wonLevels << " of " << kLevelsPerMap << " |\n";
    }
    out << "\n## Levels\n\n"
           "Balls per track, the slow and normal move times (seconds per half ball: lower is "
           "faster; the slow one rules once a chain's front is near the end hole), the "
           "win rate, the median score, stars and game time of all runs, and each star "
           "threshold with how many runs reached it.\n\n"
           "| level | balls | times | win rate | median score | median stars | median time | 1 "
           "star | 2 stars | 3 stars |\n"
           "|---|---|---|---|---|---|---|---|---|---|\n";
    for (int l = 0; l < kLevels; ++l) WriteLevelRow(out, l + 1, levels[l]);
}

}  // namespace

// Exit code 2 means wrong usage, and 1 means that loading or writing failed or that no report was
// found.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: longpo_balance_report REPORTS_DIR RESOURCES_DIR OUT.md [--seeds N]\n";
        return 2;
    }
    int seeds = 0;
    // Starts after the three fixed arguments and stops one short of the end, so argv[i + 1] is
    // always an argument. Text that is not a number gives 0, the same as leaving the option out.
    for (int i = 4; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seeds") seeds = std::atoi(argv[i + 1]);
    try {
        std::vector<Level> levels(kLevels);
        LoadTables(argv[2], levels);
        const int read = LoadRuns(argv[1], levels);
        if (read == 0) {
            std::cerr << "no reports in " << argv[1] << "\n";
            return 1;
        }
        // Rounds up so that a few lost reports don't lower the figure: 740 runs over 75 levels
        // give 814 / 75 = 10, not 9.
        if (seeds == 0) seeds = (read + kLevels - 1) / kLevels;
        std::ostringstream md;
        WriteReport(md, levels, seeds);
        std::ofstream out(argv[3]);
        out << md.str();
        // A file that could not be opened leaves the stream in the failed state and the write
        // above does nothing, so this check covers that case as well.
        if (!out) {
            std::cerr << "cannot write " << argv[3] << "\n";
            return 1;
        }
        std::cout << "wrote " << argv[3] << " from " << read << " runs\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
