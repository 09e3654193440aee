/*
 * Samples fractal noise once per grid node in the constructor, then answers each lookup by
 * blending the four nodes around the pixel.
 */
#include "scenes/art/NoiseField.h"

#include <algorithm>

#include "core/PixelPainter.h"

namespace lp {

// A 300 px width at step 4 gives 77 columns, so pixel 299 (cell 74) still has a right-hand
// neighbour.
NoiseField::NoiseField(int w, int h, float featurePx, int octaves, uint32_t seed, int step)
    : gw_(w / std::max(1, step) + 2),
      gh_(h / std::max(1, step) + 2),
      step_(std::max(1, step)),
      inv_(1.0f / std::max(1, step)) {
    grid_.resize(static_cast<size_t>(gw_) * gh_);
    const float f = 1.0f / std::max(1.0f, featurePx);
    for (int gy = 0; gy < gh_; ++gy)
        for (int gx = 0; gx < gw_; ++gx)
            grid_[static_cast<size_t>(gy) * gw_ + gx] =
                PixelPainter::FractalNoise(gx * step_ * f, gy * step_ * f, octaves, seed);
}

float NoiseField::At(int x, int y) const {
    float fx = x * inv_, fy = y * inv_;
    // Stopping at gw_ - 2 keeps r0[1] and the row below inside the grid.
    int ix = std::clamp(static_cast<int>(fx), 0, gw_ - 2);
    int iy = std::clamp(static_cast<int>(fy), 0, gh_ - 2);
    float tx = std::clamp(fx - ix, 0.0f, 1.0f), ty = std::clamp(fy - iy, 0.0f, 1.0f);
    const float* r0 = &grid_[static_cast<size_t>(iy) * gw_ + ix];
    const float* r1 = r0 + gw_;
    float a = r0[0] + (r0[1] - r0[0]) * tx;
    float b = r1[0] + (r1[1] - r1[0]) * tx;
    return a + (b - a) * ty;
}

}  // namespace lp
