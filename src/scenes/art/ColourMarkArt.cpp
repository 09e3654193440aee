/*
 * Paints a white, dark-edged shape on a ball for each of the six colours, so that colours can be
 * told apart by form. Wanted reports whether marks are asked for, and Apply stores the state and
 * registers the ball materials again. BallArt reads that state when it sets up a frame and calls
 * Paint once the ball is shaded.
 */
#include "scenes/art/ColourMarkArt.h"

#include <cmath>

#include "core/KeyValueStore.h"
#include "core/PixelPainter.h"
#include "foundation/PlayerKey.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BallArt.h"

namespace lp {

namespace {
const Color kMarkFill = Color::White();
const Color kMarkLine = Color::Rgb(30, 24, 36);

// Shapes that stay tellable apart however the ball is turned on its track.
void Ring(Texture& t, Vec2 c, float s) {
    // The dark stroke is wider by 0.1 s on each side, which leaves an outline around the light
    // one.
    PixelPainter::StrokeCircle(t, c, s * 0.78f, s * 0.5f, kMarkLine);
    PixelPainter::StrokeCircle(t, c, s * 0.78f, s * 0.3f, kMarkFill);
}

void Triangle(Texture& t, Vec2 c, float s) {
    ArtKit::OutlinedPolygon(t, ArtKit::RegularPolygon({c.x, c.y + s * 0.12f}, s * 1.05f, 3, 90),
                            kMarkFill, kMarkLine, s * 0.16f);
}

void Square(Texture& t, Vec2 c, float s) {
    ArtKit::OutlinedPolygon(t, ArtKit::RegularPolygon(c, s * 0.98f, 4, 45), kMarkFill, kMarkLine,
                            s * 0.16f);
}

void Star(Texture& t, Vec2 c, float s) {
    ArtKit::OutlinedPolygon(t, ArtKit::StarPoints(c, s * 1.1f, 0.45f), kMarkFill, kMarkLine,
                            s * 0.14f);
}

void Plus(Texture& t, Vec2 c, float s) {
    const float a = s * 0.3f, b = s * 0.95f;
    // The twelve corners go round the outline in order; swapping any would make the edges cross.
    std::vector<Vec2> plus{{c.x - a, c.y - b}, {c.x + a, c.y - b}, {c.x + a, c.y - a},
                           {c.x + b, c.y - a}, {c.x + b, c.y + a}, {c.x + a, c.y + a},
                           {c.x + a, c.y + b}, {c.x - a, c.y + b}, {c.x - a, c.y + a},
                           {c.x - b, c.y + a}, {c.x - b, c.y - a}, {c.x - a, c.y - a}};
    ArtKit::OutlinedPolygon(t, plus, kMarkFill, kMarkLine, s * 0.16f);
}

void ThreeDots(Texture& t, Vec2 c, float s) {
    for (int i = 0; i < 3; ++i) {
        const float angle = (90.0f + i * 120.0f) * 3.14159265f / 180.0f;
        // Neighbouring centres are 1.07 s apart and the dots 0.68 s across, so they stay separate.
        Vec2 p{c.x + std::cos(angle) * s * 0.62f, c.y + std::sin(angle) * s * 0.62f};
        ArtKit::OutlinedCircle(t, p, s * 0.34f, kMarkFill, kMarkLine, s * 0.13f);
    }
}
}  // namespace

void ColourMarkArt::Apply(bool on) {
    // Skips the registration when nothing changes.
    if (on == enabled_) return;
    enabled_ = on;
    BallArt::Register();  // the next ball pictures are made with (or without) marks
}

bool ColourMarkArt::Wanted() {
    // A missing entry counts as off, and forced_ wins without reading the store.
    return forced_ || KeyValueStore::Ins().GetInt(kColourMarksKey, 0) == 1;
}

void ColourMarkArt::Paint(Texture& tex, int colour, float radiusPx) {
    const Vec2 c{tex.width() * 0.5f, tex.height() * 0.5f};
    // For a track ball s is 62.5 * 0.42 = 26 pixels; shapes reach about 1.1 s, under half the
    // radius.
    const float s = radiusPx * 0.42f;
    switch (colour) {
        case 0:
            Ring(tex, c, s);
            break;
        case 1:
            Triangle(tex, c, s);
            break;
        case 2:
            Square(tex, c, s);
            break;
        case 3:
            Star(tex, c, s);
            break;
        case 4:
            Plus(tex, c, s);
            break;
        case 5:
            ThreeDots(tex, c, s);
            break;
        default:
            break;
    }
}

}  // namespace lp
