/*
 * Paints the app icon into a new texture, back to front: the tile, the groove, the balls and the
 * cannon, each covering part of what came before. Make passes the same centre and radius to the
 * groove and the balls. Lengths are fractions of the side, so the drawing keeps its proportions at
 * any size.
 */
#include "scenes/art/AppIconArt.h"

#include <cmath>

#include "core/PixelPainter.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BallArt.h"

namespace lp {

namespace {
// A 4 percent margin stays unpainted round the tile; at 256 pixels that is about 10 per side. The
// glow fades to zero alpha, so the flat base colour shows through away from its centre.
void Tile(Texture& t, float s) {
    const Rect tile{s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f};
    PixelPainter::FillRoundedRect(t, tile, s * 0.2f, Color::Rgb(18, 60, 58), s * 0.02f,
                                  Color::Rgb(230, 190, 90));
    PixelPainter::FillRadialGradient(t, tile, {s * 0.42f, s * 0.36f}, s * 0.62f,
                                     ArtKit::Alpha(Color::Rgb(60, 150, 130), 0.85f),
                                     ArtKit::Alpha(Color::Rgb(10, 40, 44), 0.0f));
}

/// The groove the balls roll in: most of a turn round the middle.
void Groove(Texture& t, Vec2 c, float r, float s) {
    // ArcPoints measures angles counter-clockwise from the right, so the arc starts at the lower
    // right, passes over the top and ends at the lower left. The opening is at the bottom, and
    // back() is the end with the hole.
    auto arc = ArtKit::ArcPoints(c, r, -60, 235, 48);
    PixelPainter::DrawPolyline(t, arc, s * 0.2f, Color::Rgb(8, 26, 30));
    PixelPainter::DrawPolyline(t, arc, s * 0.17f, Color::Rgb(34, 74, 68));
    PixelPainter::FillCircle(t, arc.back(), s * 0.1f, Color::Rgb(4, 12, 14));  // the end hole
}

void Chain(Texture& t, Vec2 c, float r, float s) {
    // Colour numbers for BallArt::BaseColour, one for each of the loop's seven turns; change the
    // two together.
    const int colours[] = {3, 5, 1, 0, 2, 3, 5};
    const float ball = s * 0.074f;
    for (int i = 0; i < 7; ++i) {  // touching, from the start of the groove onwards
        const float a = (-40.0f + i * 30.0f) * 3.14159265f / 180.0f;
        Vec2 p{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
        ArtKit::GlossyDisc(t, p, ball, BallArt::BaseColour(colours[i]));
    }
}

// With its outline the base reaches 0.15 + 0.025 = 0.175 of the side, inside the groove's inner
// edge at 0.3 - 0.1 = 0.2.
void Cannon(Texture& t, Vec2 c, float s) {
    ArtKit::OutlinedCircle(t, c, s * 0.15f, Color::Rgb(40, 58, 96), Color::Rgb(230, 190, 90),
                           s * 0.025f);
    ArtKit::GlossyDisc(t, c, s * 0.085f, BallArt::BaseColour(1));
}
}  // namespace

// `size` is the side in pixels. The centre lies slightly below the middle, at 0.52 of the height.
TexturePtr AppIconArt::Make(int size) {
    auto tex = ArtKit::NewTexture(size, size, "app-icon");
    const float s = static_cast<float>(size);
    const Vec2 c{s * 0.5f, s * 0.52f};
    Tile(*tex, s);
    Groove(*tex, c, s * 0.3f, s);
    Chain(*tex, c, s * 0.3f, s);
    Cannon(*tex, c, s);
    tex->Touch();
    return tex;
}

}  // namespace lp
