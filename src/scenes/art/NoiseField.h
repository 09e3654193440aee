#pragma once
// Fractal value noise over a picture, evaluated on a coarse grid and interpolated: smooth
// features several pixels wide at a fraction of the cost of noise at every pixel.
#include <cstdint>
#include <vector>

namespace lp {

class NoiseField {
public:
    /// Noise for a w x h picture with features about `featurePx` pixels wide; the grid is
    /// sampled every `step` pixels.
    NoiseField(int w, int h, float featurePx, int octaves, uint32_t seed, int step = 4);
    /// Value in [0, 1] at pixel (x, y).
    float At(int x, int y) const;

private:
    int gw_, gh_, step_;
    float inv_;
    std::vector<float> grid_;
};

}  // namespace lp
