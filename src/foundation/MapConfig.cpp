/*
 * Loads a track's points from JSON text and answers where a ball at a given progress sits and
 * which way it heads. Load tries a narrow hand-written reader first and turns to the general
 * parser when that refuses, so the reader may reject whatever it does not know but must not
 * misread it. The queries turn progress into a segment index, then blend that segment's two points
 * or look up its cached heading. InitMapConfig has to run after the points are filled in, because
 * EndPoint comes from their count.
 */
#include "foundation/MapConfig.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/Json.h"
#include "core/Log.h"
#include "core/Resources.h"

namespace lp {

namespace {
constexpr float kBehindEndMargin = 10.0f;
constexpr int kBehindPointStep = 5;

std::string Num(float v) {
    return std::to_string(v);
}

// Used on the general route, which also takes a point of two numbers and gives it depth 0.
std::optional<Vec3> PointOf(const Json& j) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return std::nullopt;
    for (const Json& c : j)
        if (!c.is_number()) return std::nullopt;
    float z = j.size() == 3 ? j[2].get<float>() : 0.0f;
    Vec3 p{j[0].get<float>(), j[1].get<float>(), z};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    return p;
}

/// The plain shape every track is written in, {"pathPointList": [[x, y, z], ...]} with numbers
/// only, read without building a JSON tree (that was most of a level's set-up). Anything else
/// (another key, a point of two, a number JSON would not take) answers false and goes to the
/// general parser, which also says what is wrong. `at` moves over what was read.
void SkipSpace(const char*& at, const char* end) {
    while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) ++at;
}

// On a mismatch only leading white space is consumed, so a caller can probe for a comma and then
// ask for a closing bracket at the same place.
bool Take(const char*& at, const char* end, std::string_view token) {
    SkipSpace(at, end);
    if (static_cast<size_t>(end - at) < token.size() || std::string_view(at, token.size()) != token)
        return false;
    at += token.size();
    return true;
}

long Digits(const char*& at, const char* end) {
    const char* from = at;
    while (at != end && *at >= '0' && *at <= '9') ++at;
    return at - from;
}

/// A JSON number, converted as the general parser does: to the nearest double (from_chars where
/// the library has it for doubles, else strtod, as that parser does), then to float.
bool TakeNumber(const char*& at, const char* end, float& out) {
    SkipSpace(at, end);
    const char* start = at;
    if (at != end && *at == '-') ++at;
    // A leading zero ends the integer part, as JSON demands: in 012 the scan stops after the 0,
    // and the caller then fails to find its comma or bracket at the 1.
    if (at != end && *at == '0') {
        ++at;
    } else if (Digits(at, end) == 0) {
        return false;
    }
    bool whole = true;
    if (at != end && *at == '.') {
        ++at;
        if (Digits(at, end) == 0) return false;
        whole = false;
    }
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at != end && (*at == '+' || *at == '-')) ++at;
        if (Digits(at, end) == 0) return false;
        whole = false;
    }
    // A minus sign counts towards the 15 characters, so a negative integer may have 14 digits
    // here.
    if (whole && at - start > 15) return false;  // an integer past a double's exact range
    double value = 0;
#if defined(__cpp_lib_to_chars)
    const auto [stop, error] = std::from_chars(start, at, value);
    if (error != std::errc() || stop != at) return false;
#else
    // strtod needs a terminated string and the token is a slice of a longer text, hence the copy;
    // 64 characters or more go to the general parser.
    char token[64];
    const auto length = static_cast<size_t>(at - start);
    if (length >= sizeof token) return false;
    std::memcpy(token, start, length);
    token[length] = '\0';
    char* stop = nullptr;
    value = std::strtod(token, &stop);
    if (stop != token + length) return false;
#endif
    out = static_cast<float>(value);
    return std::isfinite(out);
}

// Points read before a refusal stay in `points`, so the caller must discard the vector on false.
// An empty list is refused too, as the loop expects at least one point.
bool ReadPlainTrack(std::string_view text, std::vector<Vec3>& points) {
    if (*std::localeconv()->decimal_point != '.') return false;  // strtod would stop at a '.'
    const char* at = text.data();
    const char* end = at + text.size();
    if (!Take(at, end, "{") || !Take(at, end, "\"pathPointList\"") || !Take(at, end, ":") ||
        !Take(at, end, "["))
        return false;
    do {
        Vec3 p;
        if (!Take(at, end, "[") || !TakeNumber(at, end, p.x) || !Take(at, end, ",") ||
            !TakeNumber(at, end, p.y) || !Take(at, end, ",") || !TakeNumber(at, end, p.z) ||
            !Take(at, end, "]"))
            return false;
        points.push_back(p);
    } while (Take(at, end, ","));
    if (!Take(at, end, "]") || !Take(at, end, "}")) return false;
    SkipSpace(at, end);
    return at == end && points.size() >= 2;
}
}  // namespace

void MapConfig::InitMapConfig() {
    EndPoint = static_cast<float>(pathPointList.size()) - 1.0f;
}

// With 10 points the last segment is 8, so progress 9 or 50 gives 8 and -3 gives 0. The upper
// limit is compared as a float, before the cast, so a huge progress is never converted to int.
// With fewer than two points the result can be negative, so callers check the size before indexing
// with it.
int MapConfig::SegmentIndex(float progress) const {
    const int count = static_cast<int>(pathPointList.size());
    if (!std::isfinite(progress)) return 0;
    float f = std::floor(progress);
    if (f >= static_cast<float>(count - 1)) return count - 2;
    if (f < 0) return 0;
    return static_cast<int>(f);
}

Vec3 MapConfig::GetPosition(float progress) const {
    const int i = SegmentIndex(progress);
    if (pathPointList.size() < 2) {
        Log::Error("..GetPosition progress: " + Num(progress) + "..index: " + std::to_string(i));
        return pathPointList.empty() ? Vec3{} : pathPointList.front();
    }
    // At the end hole of a 10-point track, progress 9 gives i = 8 and t = 1, which is the last
    // point itself.
    const float t = Clamp01(progress - static_cast<float>(i));
    return Vec3::Lerp(pathPointList[i], pathPointList[i + 1], t);
}

float MapConfig::GetNextAngle(float progress) const {
    const int i = SegmentIndex(progress);
    if (pathPointList.size() < 2) {
        Log::Error("..GetNextAngle progress: " + Num(progress) + "..index: " + std::to_string(i));
        return 0;
    }
    return SegmentAngles()[static_cast<size_t>(i)];
}

// The headings are rebuilt only when the number of points changes; points edited in place keep
// their old ones. Callers make sure of two points first, since size() - 1 wraps round on an empty
// list.
const std::vector<float>& MapConfig::SegmentAngles() const {
    const size_t segments = pathPointList.size() - 1;
    if (segmentAngles_.size() != segments) {
        segmentAngles_.resize(segments);
        for (size_t i = 0; i < segments; ++i)
            segmentAngles_[i] =
                SignedAngleBetween(pathPointList[i + 1], pathPointList[i], Vec3::Up());
    }
    return segmentAngles_;
}

float MapConfig::SignedAngleBetween(Vec3 from, Vec3 to, Vec3 direction) {
    const Vec3 v = from - to;
    const float lv = std::sqrt(v.x * v.x + v.y * v.y);
    const float ld = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Points that practically coincide have no direction; returning 0 here also avoids dividing by
    // zero.
    if (lv < 1e-6f || ld < 1e-6f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const float cosA = std::clamp((v.x * direction.x + v.y * direction.y) / (lv * ld), -1.0f, 1.0f);
    const float a = std::acos(cosA) * kRadToDeg;
    // acos gives only 0 to 180, so the cross product supplies the side: v = (1, 0) against (0, 1)
    // gives c = 1 and so -90.
    const float c = v.x * direction.y - v.y * direction.x;
    return c > 0 ? -a : a;
}

std::vector<Vec3> MapConfig::GameSuccessBehindPoints(float progress) const {
    std::vector<Vec3> points;
    const int count = static_cast<int>(pathPointList.size());
    // With 100 points EndPoint is 99 and the limit 89: progress 80.7 yields points 80, 85, 90 and
    // 95, so the last point itself may be left out.
    if (std::isfinite(progress) && progress < EndPoint - kBehindEndMargin) {
        for (int k = std::max(0, static_cast<int>(std::floor(progress))); k < count;
             k += kBehindPointStep)
            points.push_back(pathPointList[k]);
    }
    Log::Info("最后一个球的进度: " + Num(progress) + "..结束位置: " + Num(EndPoint) +
              "..剩余点位：" + std::to_string(points.size()));
    return points;
}

Vec3 MapConfig::GetEndCaveatPos() const {
    if (pathPointList.empty()) {
        Log::Error("轨道没有点位，无法取得终点位置");
        return Vec3{};
    }
    return pathPointList.back();
}

std::shared_ptr<MapConfig> MapConfig::Load(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error("轨道资源不存在：" + path);
        return nullptr;
    }
    if (auto config = std::make_shared<MapConfig>(); ReadPlainTrack(*text, config->pathPointList)) {
        config->InitMapConfig();
        return config;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    Json tree = Json::parse(*text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object() || !tree.contains("pathPointList") ||
        !tree["pathPointList"].is_array()) {
        Log::Error("轨道资源格式错误：" + path);
        return nullptr;
    }
    // Starts from a fresh object, because the quick reader may have left points in the first one.
    auto config = std::make_shared<MapConfig>();
    for (const Json& j : tree["pathPointList"]) {
        auto p = PointOf(j);
        if (!p) {
            Log::Error("轨道资源点位格式错误：" + path + " " + j.dump());
            return nullptr;
        }
        config->pathPointList.push_back(*p);
    }
    if (config->pathPointList.size() < 2) {
        Log::Error("轨道资源点位不足两个：" + path);
        return nullptr;
    }
    config->InitMapConfig();
    return config;
}

}  // namespace lp
