// Painting into textures: coverage at shape edges, borders, gradients, polygons, polylines
// that overlap themselves, noise, and staying inside the texture whatever the input.
#include <gtest/gtest.h>

#include <cmath>

#include "core/PixelPainter.h"

namespace lp {
namespace {

// Paints into small textures that start clear and reads the pixels back. Pixel (x, y) covers the
// square from x to x + 1 and y to y + 1, so its centre is at x + 0.5, and the expected values are
// worked out from that. Where a shape covers part of a pixel, the share shows up as alpha, which
// lets the tests compare single edge pixels and also sum alpha into an area. Pure red and pure
// blue make it plain which paint, or how much of each, a pixel holds.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

float Alpha(const Texture& t, int x, int y) {
    return t.GetPixel(x, y).a;
}

TEST(PixelPainter, CircleIsSolidInsideClearOutsideAndSoftAtTheEdge) {
    Texture t(40, 40);
    // The radius of 9.5 puts the rim at x = 29.5 and x = 10.5, the centres of pixels 29 and 10
    // checked below.
    PixelPainter::FillCircle(t, {20, 20}, 9.5f, kRed);
    EXPECT_EQ(t.GetPixel(20, 20), kRed);
    EXPECT_EQ(Alpha(t, 20, 5), 0.0f);
    EXPECT_EQ(Alpha(t, 3, 3), 0.0f);
    // the pixel whose centre lies on the rim is about half covered
    EXPECT_NEAR(Alpha(t, 29, 20), 0.5f, 0.05f);
    EXPECT_NEAR(Alpha(t, 10, 19), 0.5f, 0.05f);
    // covered area matches pi r^2
    float area = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) area += Alpha(t, x, y);
    // The area is about 283.5, so the tolerance is roughly one percent: the soft rim must not make
    // the circle grow or shrink.
    EXPECT_NEAR(area, kPi * 9.5f * 9.5f, 3.0f);
}

// The test passes by getting through all the calls, and no pixel is read back. Keep the odd values
// when changing it, as each strains the bounds in its own way.
TEST(PixelPainter, ShapesStayInsideTheTextureWhateverTheInput) {
    Texture t(16, 16);
    PixelPainter::FillCircle(t, {-100, -100}, 5, kRed);
    PixelPainter::FillCircle(t, {8, 8}, 1e6f, kRed);
    // Comparisons with NaN are false, so it can slip through a clamp written with plain < and >.
    // The 1e30 below does not fit an int, and converting it unclamped is undefined behaviour.
    PixelPainter::FillCircle(t, {NAN, 8}, 4, kRed);
    PixelPainter::FillCircle(t, {1e30f, -1e30f}, 4, kRed);
    PixelPainter::SoftCircle(t, {8, 8}, NAN, kRed);
    PixelPainter::StrokeCircle(t, {8, 8}, INFINITY, 2, kRed);
    PixelPainter::FillPolygon(t, {{0, 0}, {NAN, 4}, {4, 4}}, kRed);
    PixelPainter::FillRect(t, {-1e20f, 2, 1e21f, 1}, kBlue);
    PixelPainter::FillRoundedRect(t, {-5, -5, 100, 100}, 50, kBlue, 3, kRed);
    PixelPainter::DrawPolyline(t, {{-50, -50}, {60, 70}, {8, NAN}}, 4, kRed);
    PixelPainter::FillPolygon(t, {{-10, -10}, {30, -10}, {30, 30}}, kBlue);
    PixelPainter::SoftCircle(t, {8, 8}, 0, kRed);
    // Start and end are the same point, so the gradient axis has no length to divide by.
    PixelPainter::FillLinearGradient(t, {-4, -4, 40, 40}, {0, 0}, {0, 0}, kRed, kBlue);
    Texture big(40, 40);
    // The source overhangs on three sides: its columns 20 to 35 fall on the target's 0 to 15, and
    // its rows run past the bottom.
    PixelPainter::Blit(t, big, -20, 5);
    PixelPainter::ApplyNoise(t, 0, 1, 1);
    SUCCEED();
}

TEST(PixelPainter, RectCoversPartialEdgePixelsByArea) {
    Texture t(10, 10);
    PixelPainter::FillRect(t, {2.5f, 2, 4, 3.25f}, kRed);  // x 2.5..6.5, y 2..5.25
    EXPECT_EQ(t.GetPixel(4, 3), kRed);
    EXPECT_NEAR(Alpha(t, 2, 3), 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(t, 6, 3), 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(t, 4, 5), 0.25f, 0.01f);
    // In a corner the two shares multiply: half the width times a quarter of the height is 0.125.
    EXPECT_NEAR(Alpha(t, 2, 5), 0.125f, 0.01f);
    EXPECT_EQ(Alpha(t, 4, 6), 0.0f);
    EXPECT_EQ(Alpha(t, 1, 3), 0.0f);
}

TEST(PixelPainter, RoundedRectHasClearCornersAndAnInnerBorder) {
    Texture t(50, 30);
    PixelPainter::FillRoundedRect(t, {5, 5, 40, 20}, 6, kBlue, 2, kRed);
    // The corner arc is centred at (11, 11). This pixel's centre is 5.5 away on both axes, about
    // 7.8 in all, which is well beyond the radius of 6.
    EXPECT_EQ(Alpha(t, 5, 5), 0.0f);       // cut corner
    EXPECT_EQ(t.GetPixel(25, 15), kBlue);  // middle
    EXPECT_EQ(t.GetPixel(25, 5), kRed);    // top edge row is border
    // The border lies inside the rectangle, so a width of 2 from y = 5 fills rows 5 and 6.
    EXPECT_EQ(t.GetPixel(25, 6), kRed);
    EXPECT_EQ(t.GetPixel(25, 8), kBlue);
    EXPECT_EQ(t.GetPixel(5, 15), kRed);  // left edge
    EXPECT_EQ(Alpha(t, 25, 3), 0.0f);    // outside
}

TEST(PixelPainter, GradientsHitTheirEndColours) {
    Texture t(100, 10);
    PixelPainter::FillLinearGradient(t, {0, 0, 100, 10}, {0, 0}, {100, 0}, kRed, kBlue);
    // The end pixels are sampled at their centres, 0.5 px inside the gradient, so they come out
    // near 0.995 of the end colour and not exactly equal to it.
    Color left = t.GetPixel(0, 5), mid = t.GetPixel(50, 5), right = t.GetPixel(99, 5);
    EXPECT_GT(left.r, 0.98f);
    EXPECT_GT(right.b, 0.98f);
    EXPECT_NEAR(mid.r, 0.5f, 0.02f);
    EXPECT_NEAR(mid.b, 0.5f, 0.02f);

    // a lit ball: the inner colour at the focus, the outer one at the rim opposite it
    Texture ball(64, 64);
    PixelPainter::FillCircleGradient(ball, {32, 32}, 30, Color::White(), kBlue, {22, 22});
    // Pixel (53, 53) has its centre about 30.4 from the middle, just past the radius of 30, so it
    // is barely covered. Its blue must still read as nearly full, since colour is stored without
    // being multiplied by alpha.
    Color lit = ball.GetPixel(22, 22), dark = ball.GetPixel(53, 53);
    EXPECT_GT(lit.r, 0.95f);
    EXPECT_LT(dark.r, 0.15f);
    EXPECT_GT(dark.b, 0.9f);

    // a transparent end fades alpha without tinting towards its colour
    Texture fade(100, 1);
    PixelPainter::FillLinearGradient(fade, {0, 0, 100, 1}, {0, 0}, {100, 0}, kRed, {0, 1, 0, 0});
    Color half = fade.GetPixel(50, 0);
    EXPECT_NEAR(half.a, 0.5f, 0.02f);
    // Mixing the channels plainly would give half red and half green here. Weighted by alpha, the
    // clear green end adds nothing and the red stays full.
    EXPECT_GT(half.r, 0.98f);
    EXPECT_LT(half.g, 0.02f);
}

TEST(PixelPainter, PolygonCoverageIsExactAlongStraightEdges) {
    Texture t(20, 20);
    // x from 2 to 10.5, y from 2 to 12: pixel 10 is half covered
    PixelPainter::FillPolygon(t, {{2, 2}, {10.5f, 2}, {10.5f, 12}, {2, 12}}, kRed);
    EXPECT_EQ(Alpha(t, 5, 5), 1.0f);
    EXPECT_NEAR(Alpha(t, 10, 5), 0.5f, 0.01f);
    EXPECT_EQ(Alpha(t, 11, 5), 0.0f);
    EXPECT_EQ(Alpha(t, 5, 12), 0.0f);
    // a triangle covers half of its box
    Texture tri(20, 20);
    // The list does not repeat its first point, so the painter closes the shape itself.
    PixelPainter::FillPolygon(tri, {{0, 0}, {20, 0}, {0, 20}}, kRed);
    float area = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) area += Alpha(tri, x, y);
    // 190 pixels lie wholly inside and the 20 on the diagonal count half each: 190 + 10 = 200.
    EXPECT_NEAR(area, 200, 2);
}

TEST(PixelPainter, OverlappingPolylineIsBlendedOnce) {
    Texture t(40, 40);
    Color glass{1, 1, 1, 0.5f};
    // goes right then comes back over itself
    PixelPainter::DrawPolyline(t, {{5, 20}, {35, 20}, {10, 20}}, 6, glass);
    // Blending each segment by itself would lay 0.5 over 0.5 and give 0.75 where the line runs
    // back over itself.
    EXPECT_NEAR(Alpha(t, 20, 20), 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(t, 8, 20), 0.5f, 0.01f);
    EXPECT_EQ(Alpha(t, 20, 10), 0.0f);
    PixelPainter::DrawLine(t, {5, 30}, {35, 30}, 2, kRed);
    // A width of 2 around y = 30 spans 29 to 31, which fills rows 29 and 30 exactly.
    EXPECT_EQ(t.GetPixel(20, 29), kRed);
    EXPECT_EQ(t.GetPixel(20, 30), kRed);
    EXPECT_EQ(Alpha(t, 20, 33), 0.0f);
}

TEST(PixelPainter, NoiseIsSmoothBoundedAndRepeatable) {
    // The range starts inside out, so the samples themselves set both ends.
    float lo = 1, hi = 0, maxStep = 0;
    float prev = PixelPainter::FractalNoise(0, 0.37f, 4, 9);
    for (int i = 1; i < 2000; ++i) {
        float v = PixelPainter::FractalNoise(i * 0.01f, 0.37f, 4, 9);
        lo = std::min(lo, v), hi = std::max(hi, v);
        maxStep = std::max(maxStep, std::abs(v - prev));
        prev = v;
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    // A constant function would pass the bounds and the step limit, so the spread is checked too.
    EXPECT_GT(hi - lo, 0.3f);  // it varies
    EXPECT_LT(maxStep, 0.1f);  // smoothly
    EXPECT_EQ(PixelPainter::ValueNoise(3.3f, 1.2f, 5), PixelPainter::ValueNoise(3.3f, 1.2f, 5));
    // Changing just the last argument must change the value, while the line above shows that equal
    // arguments repeat it.
    EXPECT_NE(PixelPainter::ValueNoise(3.3f, 1.2f, 5), PixelPainter::ValueNoise(3.3f, 1.2f, 6));

    Texture t(32, 32);
    t.Fill({0.5f, 0.5f, 0.5f, 1});
    PixelPainter::ApplyNoise(t, 8, 0.3f, 1);
    EXPECT_NE(t.GetPixel(3, 3), t.GetPixel(20, 25));
    // Noise changes the colour and leaves an opaque texture opaque.
    EXPECT_EQ(Alpha(t, 3, 3), 1.0f);
}

TEST(PixelPainter, MaskAndBlitCompose) {
    Texture pattern(20, 20);
    pattern.Fill(kRed);
    PixelPainter::MaskCircle(pattern, {10, 10}, 8);
    EXPECT_EQ(Alpha(pattern, 0, 0), 0.0f);
    EXPECT_EQ(pattern.GetPixel(10, 10), kRed);

    Texture dst(30, 30);
    dst.Fill(kBlue);
    PixelPainter::Blit(dst, pattern, 5, 5, {1, 1, 1, 0.5f});
    // With the offset of 5 this is the pattern's pixel (10, 10), inside the mask. Red at half
    // alpha over blue leaves half of each.
    Color c = dst.GetPixel(15, 15);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_EQ(dst.GetPixel(5, 5), kBlue);  // the pattern's clear corner
}

TEST(PixelPainter, SoftCircleGlowsFromTheMiddle) {
    Texture t(41, 41);
    // On 41 px the middle at 20.5 is exactly the centre of pixel 20, and pixel 30 is then 10 px
    // away, half the radius. The last argument is the power of the falloff.
    PixelPainter::SoftCircle(t, {20.5f, 20.5f}, 20, Color::White(), 2);
    EXPECT_GT(Alpha(t, 20, 20), 0.9f);
    EXPECT_NEAR(Alpha(t, 30, 20), 0.25f, 0.03f);  // (1 - 0.5)^2
    // The corner is about 28 px from the middle, beyond the radius of 20, so the glow must have
    // ended completely.
    EXPECT_EQ(Alpha(t, 0, 0), 0.0f);
}

}  // namespace
}  // namespace lp
