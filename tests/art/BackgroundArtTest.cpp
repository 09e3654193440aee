// The background shows where the balls roll: the groove is carved along the track points.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>

#include "core/Input.h"
#include "core/Resources.h"
#include "scenes/art/BackgroundArt.h"

namespace lp {
namespace {

// Checks painted backgrounds by brightness, size and repeatability. GrooveAndGround turns world
// points into pixels with BackgroundArt::ToPixel and averages Luma on the tracks and well away
// from them; the groove must come out below 80 percent of the ground, both for arcs built here and
// for a level's own tracks. The remaining tests cover the world rectangle, the picture's size for
// a given screen, and painting without tracks. One of them changes the shared Screen size and sets
// it to 540 by 960 afterwards.
float Luma(Color c) {
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

/// Mean brightness on the track points (away from the holes) and on a grid of points far from
/// every track.
std::pair<float, float> GrooveAndGround(const Texture& t,
                                        const std::vector<std::vector<Vec3>>& tracks) {
    double on = 0, off = 0;
    int nOn = 0, nOff = 0;
    // Track points may lie outside the picture, and those must not be sampled.
    auto inside = [&](Vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x < t.width() && p.y < t.height();
    };
    // Leaves out ten points at each end and takes every third between: a track of 128 points gives
    // 36 samples, from index 10 to 115. Writing i + 10 < size avoids size - 10, which would wrap
    // round for a track of fewer than ten points.
    for (const auto& track : tracks)
        for (size_t i = 10; i + 10 < track.size(); i += 3) {
            Vec2 p = BackgroundArt::ToPixel({track[i].x, track[i].y}, t.width(), t.height());
            if (!inside(p)) continue;
            on += Luma(t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
            ++nOn;
        }
    // The grid stays inside the world rectangle, so its pixels need no bounds check.
    for (float y = -6.0f; y <= 6.0f; y += 0.25f)
        for (float x = -3.8f; x <= 3.8f; x += 0.25f) {
            // A single track point closer than one world unit rules the grid point out, which
            // keeps the groove and its edges out of the ground's average.
            bool far = true;
            for (const auto& track : tracks)
                for (const Vec3& q : track)
                    if (std::hypot(q.x - x, q.y - y) < 1.0f) far = false;
            if (!far) continue;
            Vec2 p = BackgroundArt::ToPixel({x, y}, t.width(), t.height());
            off += Luma(t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
            ++nOff;
        }
    // Without enough samples the means say nothing: an empty groove would average 0 and pass as
    // dark. The max below only prevents a division by zero.
    EXPECT_GT(nOn, 20);
    EXPECT_GT(nOff, 20);
    return {static_cast<float>(on / std::max(1, nOn)), static_cast<float>(off / std::max(1, nOff))};
}

// The angle step shrinks as the radius grows, so neighbouring points are about 0.1077 apart along
// any arc. A radius of 2.5 and a sweep of 5.5 radians give 128 points.
std::vector<Vec3> Arc(float cx, float cy, float r, float from, float to) {
    std::vector<Vec3> pts;
    for (float a = from; a <= to; a += 0.1077f / r)
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a), 0});
    return pts;
}

TEST(BackgroundArt, GrooveIsDarkerAlongTheTrackInEveryTheme) {
    const std::vector<std::vector<Vec3>> one = {Arc(0, 0, 2.5f, 0, 5.5f)};
    // The two arcs stay apart: the upper one reaches down to y = 0.7 and the lower one up to y =
    // -1.0.
    const std::vector<std::vector<Vec3>> two = {Arc(0, 2.5f, 1.8f, 0, 5.5f),
                                                Arc(0, -2.8f, 1.8f, 0, 5.5f)};
    for (int theme = 0; theme < 5; ++theme)
        for (const auto* tracks : {&one, &two}) {
            // 270 by 432 has the same 8 to 12.8 shape as the world rectangle, at a size that is
            // quick to paint ten times.
            TexturePtr t = BackgroundArt::Paint(theme, *tracks, Vec2{0, 0}, 7, 270, 432);
            auto [groove, ground] = GrooveAndGround(*t, *tracks);
            EXPECT_LT(groove, ground * 0.8f)
                << "theme " << theme << ", " << tracks->size() << " track(s)";
        }
}

TEST(BackgroundArt, LevelBackgroundsFollowTheirTrackAssets) {
    // level 1 has one track; level 6 two
    for (auto [level, count] : {std::pair{1, 1}, std::pair{6, 2}}) {
        auto tracks = BackgroundArt::LoadTracks(level);
        ASSERT_EQ(tracks.size(), static_cast<size_t>(count)) << level;
        TexturePtr t = BackgroundArt::Make(level);
        auto [groove, ground] = GrooveAndGround(*t, tracks);
        EXPECT_LT(groove, ground * 0.8f) << "level " << level;
    }
}

TEST(BackgroundArt, CoversEveryCameraView) {
    // orthographic half-heights of the three screen classes at their narrowest aspect ratios
    struct View {
        float halfHeight, aspect;
    };
    for (View v : {View{5.6f, 1.5f}, View{6.2f, 1.8f}, View{4.6f, 1.3f}}) {
        EXPECT_LE(v.halfHeight, BackgroundArt::kWorldRect.y + BackgroundArt::kWorldRect.h);
        EXPECT_GE(-v.halfHeight, BackgroundArt::kWorldRect.y);
        // Half the view's width is its half-height divided by the aspect ratio: 5.6 / 1.5 is about
        // 3.73, the widest of the three.
        EXPECT_LE(v.halfHeight / v.aspect,
                  BackgroundArt::kWorldRect.x + BackgroundArt::kWorldRect.w);
    }
    // Pixel y runs downwards, so the world's top edge, y = 6.4, maps to row 0.
    Vec2 topLeft = BackgroundArt::ToPixel({-4.0f, 6.4f});
    Vec2 bottomRight = BackgroundArt::ToPixel({4.0f, -6.4f});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    EXPECT_NEAR(bottomRight.x, BackgroundArt::kWidth, 1e-3f);
    EXPECT_NEAR(bottomRight.y, BackgroundArt::kHeight, 1e-3f);
}

TEST(BackgroundArt, IsPaintedAtTheWindowsResolution) {
    // A background drawn softer than the screen's own pixels looks blurred on large screens.
    struct Case {
        int w, h;
        float halfHeight;
    };
    const Case cases[] = {{540, 960, 5.6f},   {720, 1280, 5.6f},  {1080, 1920, 5.6f},
                          {1080, 2340, 6.2f}, {1536, 2048, 4.6f}, {320, 480, 5.6f}};
    for (const Case& c : cases) {
        const auto [w, h] = BackgroundArt::SizeForScreen(c.w, c.h);
        // The view is twice the half-height tall: 1920 / 11.2 is about 171 pixels a unit, which
        // asks for a picture about 1371 wide.
        const float screenPerUnit = c.h / (2 * c.halfHeight);
        const float picturePerUnit = w / BackgroundArt::kWorldRect.w;
        // The picture must match the screen's density only up to the cap set by kMaxScale.
        EXPECT_GE(picturePerUnit,
                  std::min(screenPerUnit, BackgroundArt::kPixelsPerUnit * BackgroundArt::kMaxScale))
            << c.w << "x" << c.h;
        // A small screen does not shrink the picture below its base width, though 320 by 480 asks
        // for only about 343 pixels across.
        EXPECT_GE(w, BackgroundArt::kWidth) << c.w << "x" << c.h;
        EXPECT_NEAR(static_cast<float>(h) / w, 12.8f / 8.0f, 0.01f) << "square pixels";
    }
    // A level's picture takes the size of the screen it is made for.
    Screen::SetSize(1080, 1920);
    TexturePtr t = BackgroundArt::Make(7);
    // Set back before the checks, so a failed ASSERT cannot leave the large size for later tests.
    Screen::SetSize(540, 960);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), BackgroundArt::SizeForScreen(1080, 1920).first);
    EXPECT_GT(t->width(), 2 * BackgroundArt::kWidth) << "more than twice the old 540";
}

TEST(BackgroundArt, SameLevelGivesTheSamePicture) {
    // Two separate calls must agree in every pixel value, so any random detail has to depend on
    // the level alone.
    TexturePtr a = BackgroundArt::Make(31), b = BackgroundArt::Make(31);
    EXPECT_EQ(a->pixels(), b->pixels());
}

TEST(BackgroundArt, MissingTrackAssetStillGivesAPicture) {
    TexturePtr t = BackgroundArt::Paint(2, {}, std::nullopt, 1, 64, 96);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetPixel(10, 10).a, 1.0f);
}

}  // namespace
}  // namespace lp
