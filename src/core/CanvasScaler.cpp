/*
 * Turns screen size and reference resolution into one scale, substituting 720 x 1280 for an
 * unusable reference.
 */
#include "core/CanvasScaler.h"

#include <cmath>

#include "core/Log.h"

namespace lp {

namespace {
constexpr Vec2 kDefaultReference{720, 1280};

bool Usable(Vec2 r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && r.x > 0 && r.y > 0;
}
}  // namespace

float CanvasScaler::ScaleFor(float screenW, float screenH) const {
    if (screenW <= 0 || screenH <= 0) return 1.0f;
    Vec2 ref = referenceResolution;
    if (!Usable(ref)) {
        if (!warned_) Log::Warning("画布参考分辨率无效，改用 720x1280");
        warned_ = true;
        ref = kDefaultReference;
    }
    float match = std::isfinite(matchWidthOrHeight) ? Clamp01(matchWidthOrHeight) : 0.0f;
    float logW = std::log2(screenW / ref.x);
    float logH = std::log2(screenH / ref.y);
    // With match 0.5, a 1440 x 1280 screen against 720 x 1280 averages logs 1 and 0 and gives
    // 2^0.5, about 1.414.
    return std::exp2(Lerp(logW, logH, match));
}

}  // namespace lp
