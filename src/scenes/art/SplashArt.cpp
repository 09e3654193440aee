/*
 * Paints the boot backgrounds and the store logo, and registers their makers under the names in
 * ArtPaths. A background is built from back to front by sky, hills and chain, which share the
 * picture's height so that one set of fractions serves both formats. The logo is an existing
 * sprite copied into a new texture with a badge on top.
 */
#include "scenes/art/SplashArt.h"

#include <cmath>
#include <vector>

#include "core/Resources.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtPaths.h"

namespace lp {

namespace {
using P = PixelPainter;

constexpr int kWidth = 360;
constexpr float kBallRadius = 11;
const Color kInk = Color::Rgb(60, 30, 10);

const Color kMarbles[] = {Color::Rgb(30, 120, 240),  Color::Rgb(40, 190, 70),
                          Color::Rgb(160, 70, 220),  Color::Rgb(232, 40, 50),
                          Color::Rgb(138, 144, 156), Color::Rgb(252, 200, 30)};

/// Height of hill `layer` (0 farthest) at x, as a fraction of the picture's height.
float HillY(int layer, float x, float h) {
    // The layers rest at 0.60, 0.71 and 0.82 of the height. The sines add at most 33 pixels either
    // way, whatever h is, and the layer in their phase keeps the ridges from running parallel.
    return h * (0.60f + layer * 0.11f) + std::sin(x * 0.018f + layer * 2.1f) * 24 +
           std::sin(x * 0.047f + layer) * 9;
}

void Sky(Texture& t, float h) {
    P::FillLinearGradient(t, {0, 0, kWidth, h}, {0, 0}, {0, h * 0.7f}, Color::Rgb(48, 112, 214),
                          Color::Rgb(255, 214, 160));
    // the glow behind the logo, and soft rays from it
    const Vec2 sun{kWidth / 2.0f, h * 0.27f};
    for (int i = 0; i < 12; ++i) {
        const float a = i * 30.0f * 3.14159265f / 180.0f;
        // A ray is a thin triangle about 7 degrees wide. At 420 pixels it ends behind the first
        // hill even at the side edges, so its blunt end never shows against the sky.
        const Vec2 tip{sun.x + std::cos(a) * 420, sun.y + std::sin(a) * 420};
        const Vec2 side{sun.x + std::cos(a + 0.12f) * 420, sun.y + std::sin(a + 0.12f) * 420};
        P::FillPolygon(t, {sun, tip, side}, ArtKit::Alpha(Color::Rgb(255, 250, 220), 0.10f));
    }
    P::SoftCircle(t, sun, 170, ArtKit::Alpha(Color::Rgb(255, 240, 190), 0.85f), 1.5f);
    for (int i = 0; i < 4; ++i) {
        const float cx = 30 + i * 100.0f, cy = h * 0.06f + (i % 2) * 40.0f;
        for (int k = 0; k < 3; ++k)
            P::FillCircle(t, {cx + k * 15, cy - (k == 1 ? 7 : 0)}, 15,
                          ArtKit::Alpha(Color::White(), 0.75f));
    }
}

void Hills(Texture& t, float h) {
    const Color hills[] = {Color::Rgb(120, 190, 120), Color::Rgb(80, 160, 90),
                           Color::Rgb(60, 130, 80)};
    for (int layer = 0; layer < 3; ++layer) {
        // The outline starts and ends at the bottom corners, so the fill reaches down to the lower
        // edge; the next, nearer layer then covers part of it.
        std::vector<Vec2> poly{{0, h}};
        for (int x = 0; x <= kWidth; x += 6)
            poly.push_back({static_cast<float>(x), HillY(layer, static_cast<float>(x), h)});
        poly.push_back({kWidth, h});
        P::FillPolygon(t, poly, hills[layer]);
    }
}

/// The groove of the track, the marbles on it and the hole they roll towards.
void Chain(Texture& t, float h) {
    std::vector<Vec2> path;
    // The small excess over 1 absorbs the rounding of the repeated additions, so the end point is
    // kept. The path starts 20 pixels outside the left edge.
    for (float s = 0; s <= 1.0001f; s += 0.01f) {
        const float x = -20 + s * (kWidth + 10);
        const float y = h * (0.715f + 0.045f * std::sin(s * 6.0f + 0.6f)) - s * h * 0.02f;
        path.push_back({x, y});
    }
    P::DrawPolyline(t, path, 2 * kBallRadius + 8, ArtKit::Alpha(Color::Rgb(40, 80, 40), 0.55f));
    P::DrawPolyline(t, path, 2 * kBallRadius + 2, ArtKit::Alpha(Color::Rgb(30, 60, 30), 0.35f));
    // With 101 points this is index 90, while the marbles below stop at index 79, which leaves a
    // gap before the hole.
    const Vec2 hole = path[path.size() * 9 / 10];
    ArtKit::OutlinedCircle(t, hole, kBallRadius + 7, Color::Rgb(255, 196, 60), kInk, 3);
    P::FillCircle(t, hole, kBallRadius + 1, Color::Rgb(40, 24, 12));
    // Marbles one diameter apart along the groove, a few colours in runs, up to the hole.
    float walked = 0;
    int placed = 0;
    for (size_t i = 1; i < path.size() * 8 / 10; ++i) {
        const Vec2 a = path[i - 1], b = path[i];
        walked += std::hypot(b.x - a.x, b.y - a.y);
        // The total length is compared with a multiple of the diameter (22, 44, 66...), so a
        // marble sits at most one path step late and these errors don't add up along the chain.
        if (walked < placed * 2 * kBallRadius) continue;
        const Color c = kMarbles[(placed / 2 + placed % 3) % 6];
        ArtKit::OutlinedCircle(t, b, kBallRadius, ArtKit::Scale(c, 0.5f), kInk, 1.5f);
        ArtKit::GlossyDisc(t, b, kBallRadius - 0.5f, c);
        ++placed;
    }
}
}  // namespace

SpritePtr SplashArt::StoreLogo() {
    auto tex = ArtKit::NewTexture(256, 256, ArtPaths::kStoreLogo, [](Texture& t) {
        // The logo is looked up while painting, not at registration. Without it the badge is still
        // drawn, on its own.
        if (SpritePtr logo = Resources::LoadSprite(ArtPaths::Ui("Logo")); logo && logo->texture)
            P::Blit(t, *logo->texture, 0, 0);
        // the store edition's badge: a green seal with a gold star on the upper right
        ArtKit::OutlinedCircle(t, {206, 50}, 40, Color::Rgb(60, 170, 80), kInk, 4);
        P::FillPolygon(t, ArtKit::StarPoints({206, 52}, 26, 0.45f), Color::Rgb(255, 214, 80));
    });
    return ArtKit::Wrap(tex, 200.0f);
}

SpritePtr SplashArt::Background(bool tall) {
    const int h = tall ? 780 : 640;
    const char* name = tall ? ArtPaths::kBootBackgroundTall : ArtPaths::kBootBackground;
    // The height is captured by value because painting waits until the first draw, when this
    // function has already returned.
    auto tex = ArtKit::NewTexture(kWidth, h, name, [h](Texture& t) {
        const float fh = static_cast<float>(h);
        Sky(t, fh);
        Hills(t, fh);
        Chain(t, fh);
    });
    return ArtKit::Wrap(tex, 50.0f);
}

void SplashArt::Register() {
    Resources::RegisterSprite(ArtPaths::kBootBackground, [] { return Background(false); });
    Resources::RegisterSprite(ArtPaths::kBootBackgroundTall, [] { return Background(true); });
    Resources::RegisterSprite(ArtPaths::kStoreLogo, StoreLogo);
}

}  // namespace lp
