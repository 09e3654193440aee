#pragma once
// Scales a canvas with the screen: the canvas keeps its reference resolution along the width,
// the height or a blend of both (blended in log space so halving one side and doubling the
// other cancel out). Sits on the canvas object; the canvas reads it when it lays itself out,
// every frame (final: found by its type key, without a cast).
#include "core/Component.h"

namespace lp {

class CanvasScaler final : public Component {
public:
    /// The resolution the layout is authored for, in canvas units.
    Vec2 referenceResolution{720, 1280};
    /// 0 keeps the reference width, 1 the reference height; values between blend.
    float matchWidthOrHeight = 0;

    /// Screen pixels per canvas unit for a screen of w x h pixels.
    float ScaleFor(float screenW, float screenH) const;

private:
    mutable bool warned_ = false;  // the layout asks every frame; say it once
};

}  // namespace lp
