/*
 * Paints the pictures of the play field's effects and fittings in code and files them under their
 * resource paths. Register hands Resources small functions that run when a path is loaded, and
 * those call the picture functions. Particle functions return bare textures; RegisterParticle
 * files them both as texture and as sprite, and the materials fetch the same textures by path.
 * Fittings and pop-ups go straight to a sprite, their wanted size in world units being turned into
 * pixels per unit. Shapes are laid down back to front in pixel coordinates with y running down, so
 * the order of the paint calls matters.
 */
#include "scenes/art/EffectArt.h"

#include <cmath>
#include <string>

#include "core/PixelPainter.h"
#include "core/Resources.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/GlyphArt.h"
#include "scenes/art/NoiseField.h"

namespace lp {

namespace {

const Color kInk = Color::Rgb(40, 30, 45);

/// Frame, glass tint and sand of the hourglass of each map.
struct HourglassLook {
    // The frame colour serves the caps and, scaled to 0.8, the posts; the sand colour serves the
    // mound, the rest above it and the falling thread.
    Color frame, sand;
};
// Map 0 has no case of its own: it and any number outside 1 to 4 take the default look, so an
// unknown map still gets an hourglass.
HourglassLook HourglassOf(int map) {
    switch (map) {
        case 1:
            return {Color::Rgb(230, 180, 70), Color::Rgb(250, 200, 110)};
        case 2:
            return {Color::Rgb(170, 200, 230), Color::Rgb(200, 240, 255)};
        case 3:
            return {Color::Rgb(90, 70, 70), Color::Rgb(255, 130, 40)};
        case 4:
            return {Color::Rgb(130, 96, 56), Color::Rgb(170, 230, 110)};
        default:
            return {Color::Rgb(176, 120, 66), Color::Rgb(250, 210, 120)};
    }
}

// Sizes a sprite by its width; the height follows from the picture's proportions. The hourglass,
// 112 x 144 px at 0.5 units wide, gets 224 pixels per unit and so stands about 0.64 units high.
// worldWidth is a divisor and must not be zero.
SpritePtr WorldSprite(TexturePtr tex, float worldWidth, Vec2 pivot = {0.5f, 0.5f}) {
    // The width has to be read before the pointer is moved into Wrap on the next line.
    float ppu = tex->width() / worldWidth;
    return ArtKit::Wrap(std::move(tex), ppu, pivot);
}

// Sizes by height instead of width, so labels of different length keep the same letter size. With
// unit 10 a label is 98 px high; at 0.42 units that is about 233 pixels per unit, which makes
// "CHAIN" (290 px) about 1.24 units wide and a single digit (78 px) about 0.33.
SpritePtr LabelSprite(const std::string& text, float unit, float worldHeight, Color top,
                      Color bottom) {
    auto tex = GlyphArt::Label(text, unit, top, bottom);
    float ppu = tex->height() / worldHeight;
    return ArtKit::Wrap(tex, ppu);
}

// Files one picture twice under the same path, as a texture and as a sprite. The sprite's maker
// asks Resources for the texture instead of calling make itself, so sprite and materials go
// through the one registered entry.
void RegisterParticle(const std::string& path, TexturePtr (*make)(), float worldWidth) {
    Resources::RegisterTexture(path, make);
    Resources::RegisterSprite(
        path, [path, worldWidth] { return WorldSprite(Resources::LoadTexture(path), worldWidth); });
}

void RegisterMaterial(const char* path, const char* texturePath, bool additive,
                      Color tint = Color::White()) {
    // The maker runs after this call has returned, so it keeps its own string copies of both paths
    // and does not rely on the caller's pointers.
    std::string p = path, t = texturePath;
    Resources::RegisterMaterial(p, [p, t, additive, tint] {
        return ArtKit::PlainMaterial(p, Resources::LoadTexture(t), additive, tint);
    });
}

}  // namespace

// Painted in plain white because two materials use it: the glow material leaves it white, the fire
// material tints it orange.
TexturePtr EffectArt::ParticleGlow() {
    return ArtKit::NewTexture(64, 64, ArtPaths::kParticleGlow, [=](Texture& t) {
        PixelPainter::SoftCircle(t, {32, 32}, 32, Color::White(), 1.8f);
    });
}

// Three layers around one centre: a soft halo at 0.6 alpha, a large four-pointed star, then a
// smaller and fainter star given an extra angle of 45.
TexturePtr EffectArt::ParticleSpark() {
    return ArtKit::NewTexture(64, 64, ArtPaths::kParticleSpark, [=](Texture& t) {
        PixelPainter::SoftCircle(t, {32, 32}, 20, ArtKit::Alpha(Color::White(), 0.6f), 2.0f);
        PixelPainter::FillPolygon(t, ArtKit::StarPoints({32, 32}, 30, 0.16f, 4), Color::White());
        PixelPainter::FillPolygon(t, ArtKit::StarPoints({32, 32}, 14, 0.3f, 4, 45),
                                  ArtKit::Alpha(Color::White(), 0.8f));
    });
}

TexturePtr EffectArt::ParticleRing() {
    return ArtKit::NewTexture(128, 128, ArtPaths::kParticleRing, [=](Texture& t) {
        // Faint strokes at radii 52, 50.5, 49, 47.5, 46 and 44.5 soften the ring. The comparison
        // counts as 0 or 1, so only the third stroke (i = 2, radius 49) gets 0.22 alpha and the
        // others 0.12.
        for (int i = 0; i < 6; ++i)
            PixelPainter::StrokeCircle(t, {64, 64}, 52 - i * 1.5f, 3,
                                       ArtKit::Alpha(Color::White(), 0.12f + 0.1f * (i == 2)));
        // The solid ring comes last, or the faint strokes would be laid over it.
        PixelPainter::StrokeCircle(t, {64, 64}, 50, 4, Color::White());
    });
}

TexturePtr EffectArt::ParticleShard() {
    return ArtKit::NewTexture(48, 48, ArtPaths::kParticleShard, [=](Texture& t) {
        // The whole outline is filled first; the two facets then cover parts of it and meet at
        // (24, 22), a point inside the shard. What they leave open keeps the 0.95 alpha base, and
        // the closed edge line goes over all of them.
        std::vector<Vec2> shard{{24, 3}, {40, 20}, {26, 45}, {8, 22}};
        PixelPainter::FillPolygon(t, shard, ArtKit::Alpha(Color::White(), 0.95f));
        PixelPainter::FillPolygon(t, {{24, 3}, {40, 20}, {24, 22}}, Color::White());
        PixelPainter::FillPolygon(t, {{24, 22}, {26, 45}, {8, 22}}, Color::Rgb(190, 190, 200));
        PixelPainter::DrawPolyline(t, shard, 1.5f, ArtKit::Alpha(Color::White(), 0.9f), true);
    });
}

TexturePtr EffectArt::ParticleSmoke() {
    // One number serves for the picture, the noise field and the row stride below; they must stay
    // equal for the pixel index to be right.
    const int n = 96;
    return ArtKit::NewTexture(n, n, ArtPaths::kParticleSmoke, [=](Texture& t) {
        NoiseField noise(n, n, 18, 3, 4242, 2);
        auto& px = t.pixels();
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Distance is measured from the pixel's centre and scaled so that the picture's
                // edge lies at about 1: x = 0 gives (0.5 - 48) / 48, about -0.99.
                float dx = (x + 0.5f - n / 2.0f) / (n / 2.0f),
                      dy = (y + 0.5f - n / 2.0f) / (n / 2.0f);
                float r = std::sqrt(dx * dx + dy * dy);
                // The first factor fades to nothing at radius 1, so the corners, at about 1.4,
                // stay empty; the second lets the noise break up the round shape.
                float a = Clamp01(1 - r) * (0.4f + 0.9f * noise.At(x, y));
                uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
                // Colour is white even where alpha ends at 0; alpha alone carries the shape of the
                // puff.
                p[0] = p[1] = p[2] = 255;
                // Squaring thins the faint rim more than the middle. At the centre with noise 0.5,
                // a is 0.85 and a * a * 1.4 about 1.01, so the clamp is needed before the value is
                // turned into a byte.
                p[3] = static_cast<uint8_t>(Clamp01(a * a * 1.4f) * 255);
            }
    });
}

TexturePtr EffectArt::ParticleRibbon() {
    return ArtKit::NewTexture(128, 64, ArtPaths::kParticleRibbon, [=](Texture& t) {
        // Five wavy bands, drawn in order so that a later one lies over an earlier one. Each is
        // shifted in phase by 0.5 and down by 4.5 px, and the hues run 10, 70, 130, 190, 250.
        for (int band = 0; band < 5; ++band) {
            std::vector<Vec2> wave;
            for (int i = 0; i <= 32; ++i) {
                // 33 points from x = 6 to 121.2 keep the band inside the 128 px width. With the 16
                // px swing and band offsets of -9 to 9, y stays between 7 and 57, which leaves
                // room for the line's thickness.
                float x = 6 + i * 3.6f;
                wave.push_back({x, 32 + std::sin(i * 0.4f + band * 0.5f) * 16 + (band - 2) * 4.5f});
            }
            PixelPainter::DrawPolyline(t, wave, 4.5f,
                                       ArtKit::Hsv(band * 60.0f + 10, 0.7f, 1.0f, 0.95f));
        }
        PixelPainter::SoftCircle(t, {110, 32}, 20, ArtKit::Alpha(Color::White(), 0.9f), 1.6f);
    });
}

TexturePtr EffectArt::Meteor() {
    return ArtKit::NewTexture(128, 256, ArtPaths::kMeteor, [=](Texture& t) {
        // the tail streams up behind a rock falling down the picture
        for (int i = 0; i < 14; ++i) {
            // f runs from 0 at the rock to 1 at the tail's tip. On the way the centre climbs from
            // y = 190 to 20, the radius shrinks from 46 to 11.5, the alpha falls from 0.45 to
            // 0.135 and the colour goes from pale yellow to red. The sideways sway is multiplied
            // by f, so the tail starts straight and wavers towards its tip.
            float f = i / 13.0f;
            PixelPainter::SoftCircle(
                t, {64 + std::sin(i * 1.3f) * 6 * f, 190 - f * 170}, 46 * (1 - f * 0.75f),
                ArtKit::Alpha(ArtKit::Mix(Color::Rgb(255, 230, 120), Color::Rgb(255, 60, 10), f),
                              0.45f * (1 - f * 0.7f)),
                1.3f);
        }
        PixelPainter::SoftCircle(t, {64, 196}, 58, ArtKit::Alpha(Color::Rgb(255, 170, 50), 0.8f),
                                 1.5f);
        // The rock has to follow the tail and the fire glow, which would otherwise tint it; the
        // dark patch and the hot glint then go on top of it.
        ArtKit::OutlinedPolygon(t, ArtKit::RegularPolygon({64, 200}, 30, 7, 12),
                                Color::Rgb(110, 60, 40), Color::Rgb(255, 200, 80), 3);
        PixelPainter::FillPolygon(t, ArtKit::RegularPolygon({58, 206}, 14, 5, 30),
                                  Color::Rgb(70, 36, 26));
        PixelPainter::SoftCircle(t, {56, 188}, 16, ArtKit::Alpha(Color::Rgb(255, 240, 170), 0.9f),
                                 1.5f);
    });
}

SpritePtr EffectArt::EndCaveat() {
    auto tex = ArtKit::NewTexture(160, 160, ArtPaths::kEndCaveat, [=](Texture& t) {
        PixelPainter::SoftCircle(t, {80, 80}, 80, ArtKit::Alpha(Color::Rgb(255, 40, 30), 0.55f),
                                 1.4f);
        PixelPainter::StrokeCircle(t, {80, 80}, 58, 9, Color::Rgb(255, 60, 40));
        // A thin pale line at the same radius as the broad red one gives the ring a bright core, 3
        // px in the middle of 9.
        PixelPainter::StrokeCircle(t, {80, 80}, 58, 3, Color::Rgb(255, 190, 150));
        std::vector<Vec2> tri = ArtKit::RegularPolygon({80, 86}, 38, 3, 0);
        ArtKit::OutlinedPolygon(t, tri, Color::Rgb(255, 214, 40), kInk, 4);
        // The exclamation mark: the bar ends at y = 90 and the dot, centred at 99 with radius 5.5,
        // begins at 93.5, leaving a gap of 3.5 px.
        PixelPainter::FillRoundedRect(t, {75, 64, 10, 26}, 5, kInk);
        PixelPainter::FillCircle(t, {80, 99}, 5.5f, kInk);
    });
    return WorldSprite(tex, 1.3f);
}

// The map number picks the colours and is part of the texture's name; the shapes are the same for
// all maps. Glass comes first, then sand, then caps and posts, so that the frame covers the ends
// of the glass.
SpritePtr EffectArt::Hourglass(int map) {
    const HourglassLook look = HourglassOf(map);
    auto tex = ArtKit::NewTexture(112, 144, ArtPaths::Hourglass(map), [=](Texture& t) {
        PixelPainter::SoftCircle(t, {56, 72}, 60, ArtKit::Alpha(Color::Rgb(255, 240, 180), 0.45f),
                                 1.5f);
        // glass bulbs
        std::vector<Vec2> glass{{26, 22},  {86, 22},  {84, 40},  {62, 70}, {62, 74}, {84, 104},
                                {86, 122}, {26, 122}, {28, 104}, {50, 74}, {50, 70}, {28, 40}};
        ArtKit::OutlinedPolygon(t, glass, ArtKit::Alpha(Color::Rgb(210, 240, 255), 0.55f), kInk,
                                2.5f);
        // sand: a mound below, a little left above, a thread between
        PixelPainter::FillPolygon(t, {{32, 118}, {80, 118}, {76, 104}, {56, 92}, {36, 104}},
                                  look.sand);
        PixelPainter::FillPolygon(t, {{40, 44}, {72, 44}, {58, 64}, {54, 64}}, look.sand);
        // The thread starts at the lower edge of the upper sand (y = 64), passes the neck at 70 to
        // 74 and ends at 96, inside the mound whose top is at 92, so no gap shows.
        PixelPainter::DrawLine(t, {56, 64}, {56, 96}, 2.5f, look.sand);
        PixelPainter::DrawLine(t, {34, 30}, {44, 56}, 3, ArtKit::Alpha(Color::White(), 0.7f));
        // end caps and posts
        for (float y : {10.0f, 122.0f})
            ArtKit::GlossyRoundedRect(t, {14, y, 84, 14}, 6, look.frame);
        for (float x : {16.0f, 90.0f})
            PixelPainter::FillRoundedRect(t, {x, 20, 6, 104}, 3, ArtKit::Scale(look.frame, 0.8f),
                                          1.5f, kInk);
        // The shadow is added when the picture is complete; a shape painted later would have none.
        ArtKit::AddDropShadow(t, 2, 3, 3, 0.45f);
    });
    return WorldSprite(tex, 0.5f);
}

SpritePtr EffectArt::Bridge(int map) {
    // a deck 1.2 units long across the track (the track runs along the picture's x axis)
    static const Color kDeck[] = {Color::Rgb(170, 158, 130), Color::Rgb(200, 150, 90),
                                  Color::Rgb(200, 230, 250), Color::Rgb(80, 66, 62),
                                  Color::Rgb(120, 88, 52)};
    // The clamp keeps the index inside the five colours: a negative map takes the first and one
    // above 4 the last. A new map needs an entry here and a higher upper bound.
    const Color deck = kDeck[std::clamp(map, 0, 4)];
    auto tex = ArtKit::NewTexture(192, 112, ArtPaths::Bridge(map), [=](Texture& t) {
        PixelPainter::FillRoundedRect(t, {8, 14, 176, 86}, 10,
                                      ArtKit::Alpha(Color::Black(), 0.35f));
        for (int i = 0; i < 8; ++i) {
            // Planks are 19 px wide at a step of 21.5, leaving gaps of 2.5 px through which the
            // dark bed shows; the last one ends at 181.5, inside the bed's right edge at 184.
            Rect plank{12.0f + i * 21.5f, 10, 19, 88};
            // (i * 7) % 3 runs 0, 1, 2, 0, 1, 2, 0, 1, so the planks take the shades 0.9, 1.02 and
            // 1.14 in turn.
            ArtKit::GlossyRoundedRect(t, plank, 5,
                                      ArtKit::Scale(deck, 0.9f + 0.12f * ((i * 7) % 3)));
        }
        // Rails at y 8 to 20 and 92 to 104 are painted last to cover the plank ends at 10 and 98.
        for (float y : {8.0f, 92.0f})
            PixelPainter::FillRoundedRect(t, {4, y, 184, 12}, 6, ArtKit::Scale(deck, 0.6f), 2,
                                          kInk);
    });
    return WorldSprite(tex, 1.2f);
}

SpritePtr EffectArt::Cannon() {
    auto tex = ArtKit::NewTexture(160, 224, ArtPaths::kCannon, [=](Texture& t) {
        const Color metal = Color::Rgb(90, 110, 150), gold = Color::Rgb(240, 190, 80);
        // barrel towards the bottom
        Rect barrel{52, 96, 56, 116};
        ArtKit::GlossyRoundedRect(t, barrel, 14, metal);
        ArtKit::GlossyRoundedRect(t, {44, 190, 72, 26}, 10, gold);
        ArtKit::GlossyRoundedRect(t, {48, 130, 64, 14}, 6, gold);
        // round body with the ball seat
        ArtKit::OutlinedCircle(t, {80, 80}, 66, Color::Rgb(60, 74, 110), kInk, 3);
        ArtKit::GlossyDisc(t, {80, 80}, 62, metal);
        PixelPainter::StrokeCircle(t, {80, 80}, 52, 6, gold);
        // Eight studs, 45 degrees apart, sit at radius 58: they reach from 54 to 62, that is from
        // the gold ring to the edge of the metal disc.
        for (int i = 0; i < 8; ++i) {
            float a = i * 45.0f * kDegToRad;
            ArtKit::OutlinedCircle(t, {80 + std::cos(a) * 58, 80 + std::sin(a) * 58}, 4, gold, kInk,
                                   1.5f);
        }
        PixelPainter::FillCircleGradient(t, {80, 80}, 40, Color::Rgb(20, 24, 40),
                                         Color::Rgb(50, 60, 90), {86, 90});
        ArtKit::AddDropShadow(t, 3, 4, 4, 0.45f);
    });
    // The pivot is the centre of the round body, pixel (80, 80), so the cannon turns about its
    // ball seat. Picture y runs down and pivot y runs up, hence 1 - 80 / 224, about 0.64. Moving
    // the body in the picture means changing this too.
    return ArtKit::Wrap(tex, 160 / 1.3f, {0.5f, 1.0f - 80.0f / 224});
}

SpritePtr EffectArt::CannonBase() {
    auto tex = ArtKit::NewTexture(224, 224, ArtPaths::kCannonBase, [=](Texture& t) {
        // The shadow's centre lies 4 px right of and 8 px below the disc's, so it shows mainly on
        // that side.
        PixelPainter::SoftCircle(t, {116, 120}, 110, ArtKit::Alpha(Color::Black(), 0.45f), 1.3f);
        ArtKit::OutlinedCircle(t, {112, 112}, 100, Color::Rgb(150, 120, 80), kInk, 3);
        PixelPainter::FillCircleGradient(t, {112, 112}, 96, Color::Rgb(230, 200, 140),
                                         Color::Rgb(140, 100, 60), {80, 70});
        // Sixteen marks, 22.5 degrees apart, run from radius 78 to 94; the ring painted afterwards
        // covers 74 to 78 and joins their inner ends.
        for (int i = 0; i < 16; ++i) {
            float a = i * 22.5f * kDegToRad;
            PixelPainter::DrawLine(t, {112 + std::cos(a) * 78, 112 + std::sin(a) * 78},
                                   {112 + std::cos(a) * 94, 112 + std::sin(a) * 94}, 4,
                                   Color::Rgb(120, 84, 50));
        }
        PixelPainter::StrokeCircle(t, {112, 112}, 76, 4, Color::Rgb(120, 84, 50));
    });
    return WorldSprite(tex, 1.8f);
}

SpritePtr EffectArt::AimDot() {
    auto tex = ArtKit::NewTexture(32, 32, ArtPaths::kAimDot, [=](Texture& t) {
        PixelPainter::SoftCircle(t, {16, 16}, 16, ArtKit::Alpha(Color::White(), 0.6f), 1.5f);
        // The solid dot is 12 of the 32 px, so at a sprite width of 0.14 units it measures about
        // 0.05; the rest is halo.
        PixelPainter::FillCircle(t, {16, 16}, 6, Color::White());
    });
    return WorldSprite(tex, 0.14f);
}

SpritePtr EffectArt::PopupGlow() {
    auto tex = ArtKit::NewTexture(128, 128, ArtPaths::kPopupGlow, [=](Texture& t) {
        PixelPainter::SoftCircle(t, {64, 64}, 64, ArtKit::Alpha(Color::Rgb(255, 220, 120), 0.85f),
                                 1.6f);
        // Twelve thin triangles fan out from the centre, each 0.16 radians (about 9 degrees) wide
        // with 30 degrees from one to the next. They end near radius 62, just inside the 64 px
        // half width.
        for (int i = 0; i < 12; ++i) {
            float a = i * 30.0f * kDegToRad;
            PixelPainter::FillPolygon(
                t,
                {{64, 64},
                 {64 + std::cos(a - 0.08f) * 62, 64 + std::sin(a - 0.08f) * 62},
                 {64 + std::cos(a + 0.08f) * 62, 64 + std::sin(a + 0.08f) * 62}},
                ArtKit::Alpha(Color::Rgb(255, 250, 210), 0.35f));
        }
    });
    return WorldSprite(tex, 1.4f);
}

// The four combinations carry the same texture name, "reward"; they are told apart only by the
// paths given in Register.
TexturePtr EffectArt::RewardIcon(bool share, bool again) {
    return ArtKit::NewTexture(128, 96, "reward", [=](Texture& t) {
        const Color fill = share ? Color::Rgb(80, 200, 90) : Color::Rgb(255, 150, 40);
        if (share) {
            // three linked nodes: the share sign
            Vec2 a{36, 48}, b{88, 24}, c{88, 72};
            // The line runs b, a, c so that one stroke makes both links; the nodes are painted
            // over its ends and its bend.
            ArtKit::OutlinedPolyline(t, {b, a, c}, 8, Color::White(), kInk, 3);
            for (Vec2 p : {a, b, c}) ArtKit::OutlinedCircle(t, p, 15, fill, kInk, 3);
        } else {
            // a video camera with a play mark
            ArtKit::OutlinedPolygon(t, {{80, 40}, {116, 22}, {116, 74}, {80, 56}}, fill, kInk, 3);
            // The body overlaps the lens by 10 px (80 to 90) and is painted after it, which hides
            // the lens's left edge.
            PixelPainter::FillRoundedRect(t, {8, 18, 82, 60}, 14, kInk);
            ArtKit::GlossyRoundedRect(t, {11, 21, 76, 54}, 11, fill);
            ArtKit::OutlinedPolygon(t, {{38, 34}, {62, 48}, {38, 62}}, Color::White(), kInk, 2);
        }
        // The badge is laid over either symbol near the lower right corner; centre (104, 72) and
        // radius 20 keep it inside 128 x 96.
        if (again) {
            Vec2 c{104, 72};
            ArtKit::OutlinedCircle(t, c, 20, Color::Rgb(60, 150, 255), kInk, 2.5f);
            // The arc leaves 80 degrees open on the right. The arrow head is placed by fixed
            // offsets at the arc's upper end, so it has to be moved by hand if the angles change.
            auto arc = ArtKit::ArcPoints(c, 11, 40, 320, 16);
            PixelPainter::DrawPolyline(t, arc, 4, Color::White());
            PixelPainter::FillPolygon(
                t, {{c.x + 4, c.y - 14}, {c.x + 14, c.y - 6}, {c.x + 2, c.y - 2}}, Color::White());
        }
        ArtKit::AddDropShadow(t, 1, 2, 2, 0.4f);
    });
}

// The widths given here are world units for the sprites. The makers look up other resources by
// path only when they run, so a material does not depend on its texture having been painted
// already.
void EffectArt::Register() {
    RegisterParticle(ArtPaths::kParticleGlow, ParticleGlow, 0.5f);
    RegisterParticle(ArtPaths::kParticleSpark, ParticleSpark, 0.5f);
    RegisterParticle(ArtPaths::kParticleRing, ParticleRing, 1.0f);
    RegisterParticle(ArtPaths::kParticleShard, ParticleShard, 0.2f);
    RegisterParticle(ArtPaths::kParticleSmoke, ParticleSmoke, 0.8f);
    RegisterParticle(ArtPaths::kParticleRibbon, ParticleRibbon, 1.0f);
    // The meteor is filed like a particle: 128 px across 0.9 units makes it 1.8 units tall.
    RegisterParticle(ArtPaths::kMeteor, Meteor, 0.9f);
    RegisterMaterial(ArtPaths::kGlowMaterial, ArtPaths::kParticleGlow, true);
    RegisterMaterial(ArtPaths::kSparkMaterial, ArtPaths::kParticleSpark, true);
    RegisterMaterial(ArtPaths::kRingMaterial, ArtPaths::kParticleRing, true);
    // Smoke is not additive: additive blending can only brighten what lies behind, and smoke would
    // then look like light.
    RegisterMaterial(ArtPaths::kSmokeMaterial, ArtPaths::kParticleSmoke, false);
    RegisterMaterial(ArtPaths::kRibbonMaterial, ArtPaths::kParticleRibbon, true);
    RegisterMaterial(ArtPaths::kFireMaterial, ArtPaths::kParticleGlow, true,
                     Color::Rgb(255, 150, 50));
    // One shard material for each of the six ball colours, mixed 20 percent towards white. The
    // colour is asked of BallArt when the material is made, not here.
    for (int c = 0; c < 6; ++c) {
        std::string path = ArtPaths::BurstMaterial(c);
        Resources::RegisterMaterial(path, [path, c] {
            return ArtKit::PlainMaterial(path, Resources::LoadTexture(ArtPaths::kParticleShard),
                                         false,
                                         ArtKit::Mix(BallArt::BaseColour(c), Color::White(), 0.2f));
        });
    }
    // One sprite per digit, with the same unit and height as the CHAIN and COMBO labels, so that
    // digits beside them match in size.
    for (int d = 0; d < 10; ++d)
        Resources::RegisterSprite(ArtPaths::Digit(d), [d] {
            return LabelSprite(std::to_string(d), 10, 0.42f, Color::Rgb(255, 250, 170),
                               Color::Rgb(255, 140, 20));
        });
    Resources::RegisterSprite(ArtPaths::kChainLabel, [] {
        return LabelSprite("CHAIN", 10, 0.42f, Color::Rgb(190, 255, 250), Color::Rgb(40, 150, 255));
    });
    Resources::RegisterSprite(ArtPaths::kComboLabel, [] {
        return LabelSprite("COMBO", 10, 0.42f, Color::Rgb(255, 240, 200), Color::Rgb(255, 80, 120));
    });
    Resources::RegisterSprite(ArtPaths::kPlus100, [] {
        return LabelSprite("+100", 10, 0.4f, Color::Rgb(255, 250, 170), Color::Rgb(255, 140, 20));
    });
    Resources::RegisterSprite(ArtPaths::kPlus10, [] {
        return LabelSprite("+10", 8, 0.28f, Color::White(), Color::Rgb(255, 210, 80));
    });
    Resources::RegisterSprite(ArtPaths::kPopupGlow, PopupGlow);
    Resources::RegisterSprite(ArtPaths::kEndCaveat, EndCaveat);
    // Five maps, 0 to 4, matching the cases of HourglassOf and the five deck colours in Bridge.
    for (int m = 0; m < 5; ++m) {
        Resources::RegisterSprite(ArtPaths::Hourglass(m), [m] { return Hourglass(m); });
        Resources::RegisterSprite(ArtPaths::Bridge(m), [m] { return Bridge(m); });
    }
    Resources::RegisterSprite(ArtPaths::kCannon, Cannon);
    Resources::RegisterSprite(ArtPaths::kCannonBase, CannonBase);
    Resources::RegisterSprite(ArtPaths::kAimDot, AimDot);
    // The makers take no arguments, so each path fixes its own pair of flags: share first, then
    // again.
    Resources::RegisterTexture(ArtPaths::kRewardVideo, [] { return RewardIcon(false, false); });
    Resources::RegisterTexture(ArtPaths::kRewardShare, [] { return RewardIcon(true, false); });
    Resources::RegisterTexture(ArtPaths::kRewardVideoAgain, [] { return RewardIcon(false, true); });
    Resources::RegisterTexture(ArtPaths::kRewardShareAgain, [] { return RewardIcon(true, true); });
}

}  // namespace lp
