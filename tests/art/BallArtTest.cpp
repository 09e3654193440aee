// The balls must read at a glance: each colour its own hue, and a pattern that visibly turns
// forwards as the roll angle grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/SpecialBalls.h"
#include "helpers/PngWriter.h"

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

double Luminance(Color c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

/// The icon as it shows on a ball of `colour` on a 540x960 screen (camera size 5.6): box-filtered
/// down to its size there, over the ball's colour.
Texture IconAtPhoneSize(const Texture& icon, int colour) {
    const int n = static_cast<int>(std::lround(BallArt::kIconWorldSize * 960 / (2 * 5.6f)));
    const Color ball = BallArt::BaseColour(colour);
    Texture out(n, n);
    const float k = icon.width() / static_cast<float>(n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double r = 0, g = 0, b = 0, count = 0;
            for (int sy = static_cast<int>(y * k); sy < static_cast<int>((y + 1) * k); ++sy)
                for (int sx = static_cast<int>(x * k); sx < static_cast<int>((x + 1) * k); ++sx) {
                    const Color c = icon.GetPixel(sx, sy);
                    r += c.r * c.a + ball.r * (1 - c.a);
                    g += c.g * c.a + ball.g * (1 - c.a);
                    b += c.b * c.a + ball.b * (1 - c.a);
                    ++count;
                }
            out.SetPixel(x, y,
                         Color{static_cast<float>(r / count), static_cast<float>(g / count),
                               static_cast<float>(b / count), 1});
        }
    return out;
}

/// Spread of brightness over the icon's middle (90th less 10th percentile): a glyph that reads
/// stands out from what is round it.
double Contrast(const Texture& t) {
    std::vector<double> lum;
    const float c = t.width() / 2.0f;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (std::hypot(x + 0.5f - c, y + 0.5f - c) < c * 0.8f)
                lum.push_back(Luminance(t.GetPixel(x, y)));
    std::sort(lum.begin(), lum.end());
    return lum[lum.size() * 9 / 10] - lum[lum.size() / 10];
}

double Difference(const Texture& a, const Texture& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(Luminance(a.GetPixel(x, y)) - Luminance(b.GetPixel(x, y)));
    return sum / (a.width() * a.height());
}

// On the chain's special balls the icon is all that tells a kind from a plain ball and from the
// other kinds; at phone size it is about 30 pixels across and sits on a ball of any colour.
TEST(BallArt, SpecialBallIconsReadAtPhoneSizeOnEveryColour) {
    std::vector<BallType> kinds;
    for (const SpecialBall& k : SpecialBalls::All())
        if (k.effect != SpecialEffect::Shot) kinds.push_back(k.type);
    ASSERT_FALSE(kinds.empty());
    std::vector<Texture> small;
    for (int colour = 0; colour < 6; ++colour) {
        std::vector<Texture> row;
        for (BallType type : kinds) {
            TexturePtr icon = BallArt::Icon(static_cast<int>(type));
            ASSERT_NE(icon, nullptr) << SpecialBalls::Name(type);
            row.push_back(IconAtPhoneSize(*icon, colour));
            EXPECT_GT(Contrast(row.back()), 0.6)
                << SpecialBalls::Name(type) << " fades into a ball of colour " << colour;
        }
        for (std::size_t a = 0; a < row.size(); ++a)
            for (std::size_t b = a + 1; b < row.size(); ++b)
                EXPECT_GT(Difference(row[a], row[b]), 0.08)
                    << SpecialBalls::Name(kinds[a]) << " and " << SpecialBalls::Name(kinds[b])
                    << " look alike on colour " << colour;
        for (Texture& t : row) small.push_back(std::move(t));
    }
    // LONGPO_ART_SHEET_DIR=docs: the icons at their phone size, a row a ball colour, enlarged.
    if (const char* dir = std::getenv("LONGPO_ART_SHEET_DIR")) {
        lp::testing::ContactSheet sheet(static_cast<int>(kinds.size()), 96);
        for (const Texture& t : small) sheet.Add(t);
        lp::testing::WritePng(sheet.Compose(Color::Rgb(40, 44, 52)),
                              std::string(dir) + "/special-ball-icons-phone-size.png");
    }
}

}  // namespace
}  // namespace lp
