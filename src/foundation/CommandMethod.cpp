/*
 * Turns JSON level tables into checked values for the level held in GameData, and adds colour
 * draws, screen limits, save-list text and panel tweens. A table lookup goes from the cache in C()
 * through Table and Entry to one JSON node, then through the As... converters and, for numbers,
 * Bounded. A missing or malformed node ends as an empty result with a log line, while a number
 * that is merely too large is held to its limit and used. The level, ball count and endless
 * difficulty must be set in GameData before the calls that read them.
 */
#include "foundation/CommandMethod.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "core/Engine.h"
#include "core/ParseFloat.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "core/Transform.h"
#include "core/Tween.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"

namespace lp {

namespace {
constexpr const char* kBallCountPath = "GameData/LevelBallCount";
constexpr const char* kMoveTimePath = "GameData/LevelBallMoveTime";
constexpr const char* kBallRandomPath = "GameData/LevelBallRandom";
constexpr const char* kPropPositionPath = "GameData/LevelPropPosition";
constexpr const char* kStarScorePath = "GameData/LevelStarScore";
constexpr const char* kRidgePath = "GameData/LevelRidge";

// Sane ranges of table values (the shipped tables stay well inside them). A value beyond one
// is held to it on load and logged: a typo must not make a level of two billion balls.
constexpr int kMaxBallCount = 1000;
// With kSpeedFactor these limits keep a level's speeds between 2.2 / 20 = 0.11 and 2.2 / 0.05 =
// 44.
constexpr float kMinMoveTime = 0.05f, kMaxMoveTime = 20.0f;
constexpr int kMaxRunLength = 50;
constexpr int kMaxColourWeight = 10000;
constexpr int kMaxStarScore = 10000000;
constexpr int kMaxFirstPassGold = 100000;
// That is 100 units either side of the origin for x and y; the third value of a position row is
// held to the same numbers.
constexpr int kMaxPosition = 10000;  ///< hundredths of a unit

/// Move times become speeds: the distance a chain covers per move time.
constexpr float kSpeedFactor = 2.2f;
constexpr float kPanelAniSeconds = 0.2f;
constexpr float kPanelOutX = 1000.0f;

// Built-in rows: slow move time, normal move time, minimum run, maximum run (exclusive),
// single-ball chance in percent.
using DifficultyRow = std::array<float, 5>;
// As speeds this row gives 2.2 / 2.0 = 1.1 and 2.2 / 0.25 = 8.8. The last three columns are whole
// numbers, cast back to int in RunsFromRow.
constexpr DifficultyRow kDifficultyByEveryDay = {2.0f, 0.25f, 1, 2, 50};
constexpr std::array<DifficultyRow, 5> kDifficultyByEndLess = {{
    {2.0f, 0.3f, 1, 3, 20},
    {2.0f, 0.25f, 1, 3, 35},
    {1.5f, 0.2f, 1, 2, 80},
    {1.3f, 0.18f, 1, 1, 85},
    {1.3f, 0.18f, 1, 1, 90},
}};
// Must stay ascending: GetDifficultyByScore searches from the top and takes the first step that
// lies below the score.
constexpr std::array<int, 5> kEndLessScoreSteps = {3000, 6000, 10000, 14000, 20000};

// Tables stay loaded for the life of the world that read them: a second world (another
// resource folder in a test) reads its own.
struct Caches {
    std::optional<std::vector<int>> levelBallsCount;
    std::optional<Json> levelBallsTime;
    std::optional<Json> levelBallRandom;
    // One file serves both the cannon and the hourglass lookups, under different top keys.
    std::optional<Json> levelShootPos;
    std::optional<Json> levelStarScoreGold;
    std::optional<Json> levelRidge;
    // -1 means not worked out yet; GetIphoneDevice stores 0, 1 or 2.
    int iphoneDevice = -1;
};

Caches& C() {
    static Caches caches;
    // A static initialiser runs once per process, so the reset hook is registered once however
    // often C() is called.
    static const bool endsWithWorld = [] {
        Engine::AtWorldEnd([] { caches = Caches{}; });
        return true;
    }();
    (void)endsWithWorld;
    return caches;
}

// Loads the table on first use. A failed load leaves the cache empty, so the next lookup tries
// again and logs again. The returned pointer leads into the cache and must not be kept past
// ResetCaches or the end of the world.
const Json* Table(std::optional<Json>& cache, const char* path) {
    if (!cache) cache = CommandMethod::LoadJson(path);
    return cache ? &*cache : nullptr;
}

int CurrentLevel() {
    return GameData::Ins()->LevelDataIns.m_Level;
}

/// The entry of `key` under `topKey` of a table; null (and an error line) when any is missing.
const Json* Entry(std::optional<Json>& cache, const char* path, const std::string& topKey,
                  const std::string& key) {
    const Json* table = Table(cache, path);
    if (!table) return nullptr;
    if (table->is_object()) {
        auto top = table->find(topKey);
        if (top != table->end() && top->is_object()) {
            auto it = top->find(key);
            if (it != top->end()) return &*it;
        }
    }
    Log::Error(std::string("关卡表缺少数据：") + path + " / " + topKey + " / " + key);
    return nullptr;
}

// The tables key levels by their number as text, so level 12 reads the entry "12".
const Json* LevelEntry(std::optional<Json>& cache, const char* path, const std::string& topKey) {
    return Entry(cache, path, topKey, std::to_string(CurrentLevel()));
}

// Takes a JSON integer or a string that is an integer from end to end: "12" gives 12, while "12a",
// " 12", "" and numbers too large for an int give nothing. A JSON float is refused even when it is
// whole, such as 3.0.
std::optional<int> AsInt(const Json& j) {
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(v);
    }
    if (j.is_number_unsigned() || j.is_number_float()) return std::nullopt;
    if (!j.is_string()) return std::nullopt;
    const auto& s = j.get_ref<const std::string&>();
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

/// A decimal number; "nan", "inf" and values beyond a float are not.
std::optional<float> AsFloat(const Json& j) {
    float v = 0;
    if (j.is_number()) {
        v = j.get<float>();
    } else if (j.is_string()) {
        auto parsed = ParseFloat(j.get_ref<const std::string&>());
        if (!parsed) return std::nullopt;
        v = *parsed;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

/// One entry of a stored integer list: fractions are cut off; anything that is not an integer
/// within an int's range reads as 0.
int ListEntry(const Json& e) {
    if (!e.is_number_float()) return AsInt(e).value_or(0);
    const double d = e.get<double>();
    // Casting a double that does not fit an int is undefined, so the range is tested first. The
    // open limits lie one beyond the int range because the cast cuts towards zero: 2147483647.5
    // still becomes 2147483647.
    constexpr double kBelow = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
    constexpr double kAbove = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    return d > kBelow && d < kAbove ? static_cast<int>(d) : 0;
}

// Numbers become their JSON text, so a ridge row may mix strings and numbers and still come out as
// strings.
std::optional<std::string> AsText(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number()) return j.dump();
    return std::nullopt;
}

// Needs lo <= hi, as std::clamp does. Both ends are allowed values and pass without a warning.
template <class T>
T Bounded(T v, T lo, T hi, const char* what) {
    if (v >= lo && v <= hi) return v;
    const T held = std::clamp(v, lo, hi);
    std::ostringstream line;
    line << "关卡表数值超出范围，已限制：" << what << " " << v << " -> " << held;
    Log::Warning(line.str());
    return held;
}

template <class T, size_t N>
std::array<T, N> BoundedAll(std::array<T, N> values, T lo, T hi, const char* what) {
    for (T& v : values) v = Bounded(v, lo, hi, what);
    return values;
}

template <class T, size_t N>
std::optional<std::array<T, N>> BoundedAll(std::optional<std::array<T, N>> values, T lo, T hi,
                                           const char* what) {
    // The dereferenced array selects the overload above, so this is not recursion; an empty
    // optional passes through untouched.
    if (values) *values = BoundedAll(*values, lo, hi, what);
    return values;
}

// One element that fails to convert rejects the whole list. Skipping it would shift the later
// elements, and rows are read by position.
template <class T, class Convert>
std::optional<std::vector<T>> AsList(const Json* j, Convert convert) {
    if (!j || !j->is_array()) return std::nullopt;
    std::vector<T> out;
    for (const Json& e : *j) {
        auto v = convert(e);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

template <class T, size_t N, class Convert>
std::optional<std::array<T, N>> AsArray(const Json* j, Convert convert, const char* what) {
    auto list = AsList<T>(j, convert);
    if (!list || list->size() < N) {
        // A null node was already logged by Entry, so only a node of the wrong shape is reported
        // here. Elements beyond the first N are ignored.
        if (j) Log::Error(std::string("关卡表数据格式错误：") + what + " " + (j ? j->dump() : ""));
        return std::nullopt;
    }
    std::array<T, N> out{};
    std::copy_n(list->begin(), N, out.begin());
    return out;
}

std::array<float, 2> SpeedsOf(const DifficultyRow& row) {
    return {kSpeedFactor / row[0], kSpeedFactor / row[1]};
}

const DifficultyRow& EndLessRow() {
    int d = GameData::Ins()->DifficultyEndLess();
    if (d < 0 || d >= static_cast<int>(kDifficultyByEndLess.size())) {
        // Difficulty 5 keeps the mix of 4; nothing below 0 exists.
        d = d < 0 ? 0 : static_cast<int>(kDifficultyByEndLess.size()) - 1;
    }
    return kDifficultyByEndLess[d];
}

/// Appends runs of one colour until the list holds `count` balls; the last run may be cut.
template <class DrawColour>
std::vector<BallColor> RunsOfColours(int count, int minRun, int maxRun, int oneBallRob,
                                     DrawColour drawColour) {
    std::vector<BallColor> colours;
    colours.reserve(count > 0 ? count : 0);
    // The full run is subtracted even when it is cut, which ends the loop. With count 5 and two
    // runs of 3, the second adds 2 balls and remaining goes 5, 2, -1. A count of 0 or less gives
    // an empty list.
    for (int remaining = count; remaining > 0;) {
        BallColor colour = drawColour();
        // A run of at least 1 guarantees progress; a run of 0 would repeat the loop without adding
        // a ball.
        int run = std::max(1, CommandMethod::GetNextBallCount(minRun, maxRun, oneBallRob));
        for (int i = 0; i < run && static_cast<int>(colours.size()) < count; ++i)
            colours.push_back(colour);
        remaining -= run;
    }
    return colours;
}

std::vector<BallColor> RunsFromRow(const DifficultyRow& row) {
    return RunsOfColours(GameData::Ins()->LevelDataIns.m_BallNumber, static_cast<int>(row[2]),
                         static_cast<int>(row[3]), static_cast<int>(row[4]),
                         [] { return static_cast<BallColor>(Random::Range(0, kBallColorCount)); });
}

// Weights are listed by colour index, so the position of a weight decides which BallColor it
// belongs to. Negative weights are raised to 0.
std::optional<std::vector<int>> LevelColourWeights() {
    const Json* j = LevelEntry(C().levelBallRandom, kBallRandomPath, "Level");
    auto weights = AsList<int>(j, AsInt);
    if (j && !weights) Log::Error("关卡表数据格式错误：颜色权重 " + j->dump());
    if (weights)
        for (int& w : *weights) w = Bounded(w, 0, kMaxColourWeight, "颜色权重");
    return weights;
}
}  // namespace

std::optional<Json> CommandMethod::LoadJson(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("加载Json文件 错误，路径是：" + path);
        return std::nullopt;
    }
    // With exceptions turned off, the parser reports bad text through a discarded value instead of
    // throwing.
    Json tree = Json::parse(*text, nullptr, false);
    if (tree.is_discarded()) {
        Log::Error("解析Json文件 错误，路径是：" + path);
        return std::nullopt;
    }
    return tree;
}

std::optional<int> CommandMethod::LoadLevelBallsCount() {
    if (!C().levelBallsCount) {
        std::optional<Json> table = LoadJson(kBallCountPath);
        if (!table || !table->is_object() || !table->contains("NumberOfTrack_1")) {
            if (table) Log::Error("关卡表缺少数据：GameData/LevelBallCount / NumberOfTrack_1");
            return std::nullopt;
        }
        // Only the converted list is cached, not the whole table. The contains check above matters
        // here, because operator[] on a mutable Json object would insert a missing key.
        C().levelBallsCount = AsList<int>(&(*table)["NumberOfTrack_1"], AsInt);
        if (!C().levelBallsCount) {
            Log::Error("关卡表数据格式错误：GameData/LevelBallCount");
            return std::nullopt;
        }
    }
    const int level = CurrentLevel();
    const auto& counts = *C().levelBallsCount;
    if (level < 1 || level > static_cast<int>(counts.size())) {
        Log::Error("关卡球数不存在，关卡：" + std::to_string(level));
        return std::nullopt;
    }
    // Tested before Bounded, which would otherwise raise 0 to 1 and let a level with a broken
    // entry start with a single ball.
    if (counts[level - 1] < 1) {
        Log::Error("关卡球数无效，关卡：" + std::to_string(level) + " 球数：" +
                   std::to_string(counts[level - 1]));
        return std::nullopt;
    }
    const int count = Bounded(counts[level - 1], 1, kMaxBallCount, "关卡球数");
    Log::Info("关卡 " + std::to_string(level) + " 球数：" + std::to_string(count));
    return count;
}

std::optional<std::array<float, 2>> CommandMethod::LoadLevelBallsSpeed() {
    const Json* j = LevelEntry(C().levelBallsTime, kMoveTimePath, "Time");
    auto times = AsArray<float, 2>(j, AsFloat, "移动时间");
    if (!times) return std::nullopt;
    // Zero and negative times are refused before the limits apply; Bounded would turn them into
    // 0.05 and so into the highest speed.
    if ((*times)[0] <= 0 || (*times)[1] <= 0) {
        Log::Error("关卡移动时间必须大于0：" + j->dump());
        return std::nullopt;
    }
    Log::Info("关卡 " + std::to_string(CurrentLevel()) + " 移动时间：" + j->dump());
    times = BoundedAll(*times, kMinMoveTime, kMaxMoveTime, "移动时间");
    return std::array<float, 2>{kSpeedFactor / (*times)[0], kSpeedFactor / (*times)[1]};
}

std::array<float, 2> CommandMethod::LoadLevelBallsSpeedByEveryDay() {
    return SpeedsOf(kDifficultyByEveryDay);
}

std::array<float, 2> CommandMethod::LoadLevelBallsSpeedByEndLess() {
    return SpeedsOf(EndLessRow());
}

std::vector<BallColor> CommandMethod::LevelRandomBallColors() {
    // This pointer stays valid across LevelColourWeights, which reads the same cache: once a table
    // is loaded, Table does not replace it. When j is null, run is empty too, so the dump below is
    // not reached.
    const Json* j = LevelEntry(C().levelBallRandom, kBallRandomPath, "Ball");
    auto run = AsArray<int, 3>(j, AsInt, "连续球参数");
    auto weights = LevelColourWeights();
    if (!run || !weights) return {};
    Log::Info("关卡 " + std::to_string(CurrentLevel()) + " 连续球参数：" + j->dump());
    const int minRun = Bounded((*run)[0], 1, kMaxRunLength, "连续球参数");
    const int maxRun = Bounded((*run)[1], 1, kMaxRunLength, "连续球参数");
    const int oneBallChance = Bounded((*run)[2], 0, 100, "连续球参数");
    return RunsOfColours(GameData::Ins()->LevelDataIns.m_BallNumber, minRun, maxRun, oneBallChance,
                         [&] { return static_cast<BallColor>(Rand(*weights)); });
}

std::vector<BallColor> CommandMethod::LevelRandomBallColorsByEveryDay() {
    return RunsFromRow(kDifficultyByEveryDay);
}

std::vector<BallColor> CommandMethod::LevelRandomBallColorsByEndLess() {
    return RunsFromRow(EndLessRow());
}

BallColor CommandMethod::BallRandom() {
    return static_cast<BallColor>(Rand(LevelColourWeights().value_or(std::vector<int>{})));
}

// Draws b from 1 to the sum and returns the first index whose running total exceeds it. With
// weights {2, 3}, b = 1 gives index 0, b = 2, 3 or 4 gives index 1, and b = 5 passes the loop and
// gives 0, so the indices get 2 and 3 of the 5 draws.
int CommandMethod::Rand(const std::vector<int>& rate) {
    int64_t sum = 0;
    for (int w : rate) sum += std::max(w, 0);
    // The sum is held one below the int maximum so that the sum + 1 passed to Range still fits an
    // int.
    sum = std::min<int64_t>(sum, std::numeric_limits<int>::max() - 1);
    const int b = Random::Range(1, static_cast<int>(sum) + 1);
    int64_t running = 0;
    for (size_t i = 0; i < rate.size(); ++i) {
        running += std::max(rate[i], 0);
        if (running > b) return static_cast<int>(i);
    }
    return 0;
}

// A minimum of 2 or more draws straight from the range and ignores the single-ball chance.
// Otherwise OneBallRob percent of the runs are single balls: with maximum 3 and chance 20, rolls 0
// to 19 give 1 and the others draw from 2 up to, but not including, 3.
int CommandMethod::GetNextBallCount(int minBallNumber, int maxBallNumber, int OneBallRob) {
    if (minBallNumber >= 2) return Random::Range(minBallNumber, maxBallNumber);
    if (maxBallNumber == 1) return 1;
    if (Random::Range(0, 100) < OneBallRob) return 1;
    return Random::Range(2, maxBallNumber);
}

std::optional<std::array<int, 3>> CommandMethod::GetStarScore() {
    const Json* j = LevelEntry(C().levelStarScoreGold, kStarScorePath, "StarScore");
    return BoundedAll(AsArray<int, 3>(j, AsInt, "星级分数"), 0, kMaxStarScore, "星级分数");
}

std::optional<int> CommandMethod::GetFirstPassGold() {
    const Json* j = LevelEntry(C().levelStarScoreGold, kStarScorePath, "Gold");
    // Entry has already logged the missing key, and j is dereferenced next.
    if (!j) return std::nullopt;
    auto gold = AsInt(*j);
    if (!gold) Log::Error("关卡表数据格式错误：首通金币 " + j->dump());
    if (gold) *gold = Bounded(*gold, 0, kMaxFirstPassGold, "首通金币");
    return gold;
}

std::optional<std::array<std::string, 5>> CommandMethod::GetRidgeData(
    const std::string& ridgeName) {
    const Json* j = Entry(C().levelRidge, kRidgePath, "Ridge", ridgeName);
    return AsArray<std::string, 5>(j, AsText, "桥数据");
}

// A row left out closes the gap, so a position in the result need not equal the index in the
// ridge's key.
std::vector<std::array<std::string, 5>> CommandMethod::GetLevelRidges() {
    const int level = CurrentLevel();
    const int count = LevelData::RidgeCountOf(level);
    std::vector<std::array<std::string, 5>> ridges;
    for (int i = 0; i < count; ++i)
        if (auto ridge = GetRidgeData("Level_" + std::to_string(level) + "_" + std::to_string(i)))
            ridges.push_back(*ridge);
    return ridges;
}

std::optional<std::array<int, 3>> CommandMethod::GetShootPosByLevel() {
    const Json* j = LevelEntry(C().levelShootPos, kPropPositionPath, "Shoot");
    return BoundedAll(AsArray<int, 3>(j, AsInt, "炮台位置"), -kMaxPosition, kMaxPosition,
                      "炮台位置");
}

std::optional<std::array<int, 3>> CommandMethod::GetHourGlassPosByLevel(int orbital) {
    const std::string key = "HourGlass_" + std::to_string(orbital);
    const Json* j = LevelEntry(C().levelShootPos, kPropPositionPath, key);
    return BoundedAll(AsArray<int, 3>(j, AsInt, "沙漏位置"), -kMaxPosition, kMaxPosition,
                      "沙漏位置");
}

// A step counts only once the score is above it: 3000 still gives 0, 3001 gives 1 and 20001 gives
// 5.
int CommandMethod::GetDifficultyByScore(int totalScore) {
    for (int i = static_cast<int>(kEndLessScoreSteps.size()) - 1; i >= 0; --i)
        if (kEndLessScoreSteps[i] < totalScore) return i + 1;
    return 0;
}

// The class is fixed at the first call, so a later change of screen size has no effect until the
// caches are cleared.
int CommandMethod::GetIphoneDevice() {
    if (C().iphoneDevice >= 0) return C().iphoneDevice;
    Log::Info("适配当前平台：UNITY_ANDROID");
    if (Screen::width() <= 0 || Screen::height() <= 0) {
        Log::Warning("屏幕尺寸无效，按标准屏幕处理");
        return C().iphoneDevice = 0;
    }
    const float ratio = static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
    Log::Info("长宽比例：" + std::to_string(ratio));
    // For example 2340 x 1080 gives 2.17 and class 1, 1024 x 768 gives 1.33 and class 2, and 1920
    // x 1080 gives 1.78 and falls through to class 0.
    if (ratio >= 1.8f) return C().iphoneDevice = 1;
    if (ratio >= 1.3f && ratio < 1.4f) return C().iphoneDevice = 2;
    return C().iphoneDevice = 0;
}

// The limits are in world units and differ per side. In class 1 an x of exactly 2.9 or -2.9 is
// already outside, while in the other classes a point on the limit is still inside.
bool CommandMethod::OutsideScreen(Vec3 p) {
    switch (GetIphoneDevice()) {
        case 1:
            return p.x >= 2.9f || p.x <= -2.9f || p.y > 5.4f || p.y < -5.9f;
        case 2:
            return p.x > 3.6f || p.x < -3.8f || p.y > 4.4f || p.y < -5.3f;
        default:
            return p.x > 3.2f || p.x < -3.2f || p.y > 5.4f || p.y < -5.2f;
    }
}

std::string CommandMethod::IntListToJson(const std::vector<int>& values) {
    return Json(values).dump();
}

std::optional<std::vector<int>> CommandMethod::JsonToIntList(const std::string& text) {
    Json tree = Json::parse(text, nullptr, false);
    if (!tree.is_discarded() && tree.is_array()) {
        std::vector<int> out;
        // An unreadable entry becomes 0 instead of being dropped, so the later entries keep their
        // positions. An empty array gives an empty list, not a missing one.
        for (const Json& e : tree) out.push_back(ListEntry(e));
        return out;
    }
    // Damaged text: keep the integers that can still be read, in order.
    std::vector<int> salvaged;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end) {
        int v = 0;
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec == std::errc{}) salvaged.push_back(v);
        // After a number, even one too large for an int, next lies past its digits; at any other
        // character it stays at p, so the scan moves on by one. The cut text "[1,0,3" thus yields
        // 1, 0, 3, but "1.5" yields 1 and 5.
        p = next > p ? next : p + 1;
    }
    if (salvaged.empty()) return std::nullopt;
    Log::Warning("整数列表无法解析，保留可读的数字：" + text);
    return salvaged;
}

void CommandMethod::OpenPanelAni(Transform* trans, int startPosX, int endPosX) {
    if (!trans) return;
    // The sign is turned here: a startPosX of 1000 puts the panel at -1000, so a positive value
    // enters from the left.
    trans->localPosition = Vec3(static_cast<float>(-startPosX), 0, 0);
    Tweens::MoveX(trans, static_cast<float>(endPosX), kPanelAniSeconds).SetEase(Ease::InFlash);
}

void CommandMethod::ClosePanelAni(Transform* trans, GameObject* go) {
    if (!trans) return;
    // The pool receives go, which need not be the object that trans moves. It is captured as a
    // plain pointer and must still exist when the tween completes. The pool is looked up only
    // then, and without one nothing is disposed.
    Tweens::MoveX(trans, kPanelOutX, kPanelAniSeconds).SetEase(Ease::InFlash).OnComplete([go] {
        if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(go);
    });
}

void CommandMethod::ClosePanelScaleAni(Transform* trans) {
    if (!trans) return;
    // Read now, so that the completion callback needs only the object and not trans.
    GameObject* go = trans->gameObject;
    Tweens::Scale(trans, 0, kPanelAniSeconds).SetEase(Ease::InFlash).OnComplete([go] {
        if (PoolManager* pool = PoolManager::Ins()) pool->Dispose(go);
    });
}

// The public lookups return copies, so results already handed out are unaffected; the next lookup
// reads its table again.
void CommandMethod::ResetCaches() {
    C() = Caches{};
}

}  // namespace lp
