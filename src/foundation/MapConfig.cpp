#include "foundation/MapConfig.h"

#include <cmath>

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

std::optional<Vec3> PointOf(const Json& j) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return std::nullopt;
    for (const Json& c : j)
        if (!c.is_number()) return std::nullopt;
    float z = j.size() == 3 ? j[2].get<float>() : 0.0f;
    Vec3 p{j[0].get<float>(), j[1].get<float>(), z};
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return std::nullopt;
    return p;
}
}  // namespace

void MapConfig::InitMapConfig() {
    EndPoint = static_cast<float>(pathPointList.size()) - 1.0f;
}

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
    if (lv < 1e-6f || ld < 1e-6f) return 0;
    const float cosA = std::clamp((v.x * direction.x + v.y * direction.y) / (lv * ld), -1.0f, 1.0f);
    const float a = std::acos(cosA) * kRadToDeg;
    const float c = v.x * direction.y - v.y * direction.x;
    return c > 0 ? -a : a;
}

std::vector<Vec3> MapConfig::GameSuccessBehindPoints(float progress) const {
    std::vector<Vec3> points;
    const int count = static_cast<int>(pathPointList.size());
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
    Json tree = Json::parse(*text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object() || !tree.contains("pathPointList") ||
        !tree["pathPointList"].is_array()) {
        Log::Error("轨道资源格式错误：" + path);
        return nullptr;
    }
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
