// The balls must read at a glance: each colour its own hue, and a pattern that visibly turns
// forwards as the roll angle grows.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/art/ArtKit.h"
#include "scenes/art/BallArt.h"

namespace lp {
namespace {

double FrameDifference(const Texture& a, const Texture& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) sum += std::abs(a.pixels()[i] - b.pixels()[i]);
    return sum / a.pixels().size();
}

TEST(BallArt, EveryFrameOfATurnIsDifferent) {
    for (BallArt::Kind kind :
         {BallArt::Kind::Colour, BallArt::Kind::Rainbow, BallArt::Kind::Bomb}) {
        auto frames = BallArt::RollFrames(kind, 3, false);
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_GT(FrameDifference(*frames[i], *frames[j]), 1.0)
                    << "frames " << i << " and " << j << " look the same";
    }
}

/// How far (pixels, up positive) the picture near the ball's centre moved from a to b.
int CentreShift(const Texture& a, const Texture& b) {
    const int c = a.width() / 2;
    int best = 0;
    double bestError = 1e30;
    for (int s = -30; s <= 30; ++s) {
        double e = 0;
        for (int y = c - 20; y < c + 20; ++y)
            for (int x = c - 12; x < c + 12; ++x) {
                Color pa = a.GetPixel(x, y), pb = b.GetPixel(x, y - s);
                e += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b);
            }
        if (e < bestError) bestError = e, best = s;
    }
    return best;
}

TEST(BallArt, PatternRollsTowardsThePictureTop) {
    auto frames = BallArt::RollFrames(BallArt::Kind::Colour, 0, false);
    // one frame is 1/16 turn: a point near the centre travels about r * 2 pi / 16 pixels
    const float expected = (BallArt::kFramePixels / 2.0f) * 2 * kPi / BallArt::kFrameCount;
    // frames whose centre shows a plain stretch cannot show the move; most must
    int forwards = 0;
    for (int i = 0; i < BallArt::kFrameCount; ++i) {
        int shift = CentreShift(*frames[i], *frames[(i + 1) % BallArt::kFrameCount]);
        EXPECT_GT(shift, -expected * 0.5f) << "frame " << i << " rolls backwards";
        if (shift > expected * 0.5f && shift < expected * 1.5f) ++forwards;
    }
    EXPECT_GE(forwards, BallArt::kFrameCount / 2);
}

struct HueStats {
    float hue, saturation;
};

HueStats MeanHue(const Texture& t) {
    double sx = 0, sy = 0, sat = 0, n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            Color c = t.GetPixel(x, y);
            if (c.a < 1) continue;
            float h, s, v;
            ArtKit::ToHsv(c, h, s, v);
            sx += s * std::cos(h * kDegToRad), sy += s * std::sin(h * kDegToRad);
            sat += s, n += 1;
        }
    float hue = static_cast<float>(std::atan2(sy, sx) * kRadToDeg);
    return {hue < 0 ? hue + 360 : hue, static_cast<float>(sat / n)};
}

TEST(BallArt, ColoursAreDistinguishable) {
    HueStats stats[6];
    for (int c = 0; c < 6; ++c)
        for (bool cannon : {false, true}) {
            auto frames = BallArt::RollFrames(BallArt::Kind::Colour, c, cannon);
            HueStats s = MeanHue(*frames[3]);
            if (!cannon) stats[c] = s;
        }
    EXPECT_LT(stats[4].saturation, 0.25f) << "gray should look gray";
    for (int a = 0; a < 6; ++a) {
        if (a == 4) continue;
        EXPECT_GT(stats[a].saturation, 0.45f) << "colour " << a;
        for (int b = a + 1; b < 6; ++b) {
            if (b == 4) continue;
            float d = std::abs(stats[a].hue - stats[b].hue);
            d = std::min(d, 360 - d);
            EXPECT_GT(d, 25.0f) << "colours " << a << " and " << b << " have close hues";
        }
    }
}

}  // namespace
}  // namespace lp
