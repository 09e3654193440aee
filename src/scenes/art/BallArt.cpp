/*
 * Paints the ball pictures and registers the recipes that make them. Register gives Resources a
 * factory per path; when a ball material is made, Material collects sixteen textures through
 * RollFrames and ShadeFrame, and PaintFrame fills each one when its texture is first drawn.
 * PaintFrame treats a pixel as a point on a unit sphere, takes the pattern from SurfaceAt in the
 * ball's own turning frame and lights it in the viewer's fixed frame. Icons, tails and shot looks
 * are built from PixelPainter and ArtKit shapes, where drawing order decides what covers what.
 */
#include "scenes/art/BallArt.h"

#include <algorithm>
#include <cmath>

#include "core/PixelPainter.h"
#include "core/Resources.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/ColourMarkArt.h"

namespace lp {

namespace {

struct V3 {
    float x, y, z;
};

// Divides by the length without a check, so v must not be zero; the callers here pass fixed
// non-zero directions.
inline V3 Normalize(V3 v) {
    float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}
inline float Dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Eased step from 0 at e0 to 1 at e1, clamped outside. The edges must differ or the division
// fails; the callers pass either fixed edges or a pair 2 * aa apart with aa above zero.
inline float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Directions in the viewer's frame: x right, y up, z towards the viewer. kHalf adds the view
// direction (0, 0, 1) to kLight, so it must stay defined after it: constants in one source file
// are initialised in order.
const V3 kLight = Normalize({-0.45f, 0.6f, 0.75f});
const V3 kHalf = Normalize({kLight.x, kLight.y, kLight.z + 1.0f});
const V3 kBounce = Normalize({0.55f, -0.6f, 0.35f});

/// Unshaded surface colour at body point b (unit vector in the ball's own frame) and how much
/// of it glows on its own (not darkened by the shading).
struct Surface {
    Color albedo;
    // PaintFrame moves the shade towards 1 by this amount: 0 follows the lighting fully, 1 would
    // ignore it.
    float glow = 0;
};

// The roll turns about x, so b.x of a surface point stays put while b.y and b.z change from frame
// to frame. aa is half the width of the pattern's soft edges, measured in ball radii.
Surface SurfaceAt(BallArt::Kind kind, Color base, V3 b, float aa) {
    // band: the great circle b.y = 0, which sweeps across the face as the ball rolls
    float band = 1.0f - SmoothStep(0.16f - aa, 0.16f + aa, std::abs(b.y));
    // A thin line along both borders of the band: strongest where |b.y| is 0.16 and gone 0.02 + aa
    // to either side.
    float bandEdge = 1.0f - SmoothStep(0.02f - aa, 0.02f + aa, std::abs(std::abs(b.y) - 0.16f));
    // three spots a third of a turn apart, carried round by the roll; with the band (half a
    // turn) the picture repeats only after a whole turn, so every frame is different
    float spot = 0;
    // directions of the spots in the y-z plane: 30, 150 and 270 degrees from +z
    static constexpr float kSpotSin[3] = {0.5f, 0.5f, -1.0f};
    static constexpr float kSpotCos[3] = {0.8660254f, -0.8660254f, 0.0f};
    for (int k = 0; k < 3; ++k) {
        // d is the cosine of the angle between b and the spot's centre, so the 0.93 edge gives a
        // spot about 21.6 degrees in radius.
        float d = b.y * kSpotSin[k] + b.z * kSpotCos[k];
        // The 0.9 test is a shortcut and has to stay below 0.93 - aa, or the soft edge would be
        // cut off. For a track ball aa is 1.2 / 62.5 = 0.019, so the edge starts at 0.911.
        if (d > 0.9f) spot = std::max(spot, SmoothStep(0.93f - aa, 0.93f + aa, d));
    }
    Surface s;
    Color body = base, bandColour, spotColour;
    switch (kind) {
        case BallArt::Kind::Colour:
            bandColour = ArtKit::Mix(base, Color::White(), 0.62f);
            spotColour = ArtKit::Mix(base, Color::White(), 0.8f);
            break;
        case BallArt::Kind::Rainbow: {
            // Doubling the angle makes the jump of atan2 from 180 to -180 degrees a jump of 720 in
            // hue, two whole colour circles, so no seam shows at the back. The b.x term slants the
            // stripes. Hues run from about -410 to 410.
            float hue = std::atan2(b.y, b.z) * kRadToDeg * 2.0f + b.x * 50.0f;
            body = ArtKit::Hsv(hue, 0.8f, 1.0f);
            bandColour = Color::White();
            spotColour = Color::White();
            break;
        }
        case BallArt::Kind::Bomb:
            body = Color::Rgb(46, 44, 52);
            bandColour = Color::Rgb(255, 140, 30);
            spotColour = Color::Rgb(255, 220, 80);
            // The band and spots stay bright on the shadow side: with glow 0.8 a shade of 0.3
            // becomes 0.86.
            s.glow = std::max(band, spot) * 0.8f;
            break;
    }
    // Layers go on in this order: body, band, border line, spots. The border line is a darkened
    // base colour and has weight only for the Colour kind.
    Color c = ArtKit::Mix(body, bandColour, band);
    c = ArtKit::Mix(c, ArtKit::Scale(base, 0.55f),
                    bandEdge * (kind == BallArt::Kind::Colour ? 0.7f : 0.0f));
    c = ArtKit::Mix(c, spotColour, spot);
    s.albedo = c;
    return s;
}

// Fills a square texture; n serves as both width and height. Rows run downwards while ny points
// up, hence the flipped sign in ny.
void PaintFrame(Texture& tex, BallArt::Kind kind, int colour, bool cannon, int frame) {
    const int n = tex.width();
    const float c = n * 0.5f;
    // The margin leaves room outside the ball: 5 pixels for a shot's halo, 1.5 for the soft rim of
    // a track ball. At 128 pixels the radii are 59 and 62.5. ShadeFrame repeats this sum for the
    // colour mark, so change both together.
    const float radius = c - (cannon ? 5.0f : 1.5f);
    // Each frame adds 22.5 degrees. A pattern point facing the viewer in frame 0 sits at height
    // sin(theta), so in frame 4 it has reached the top of the picture.
    const float theta = frame * 2.0f * kPi / BallArt::kFrameCount;
    const float ct = std::cos(theta), st = std::sin(theta);
    const float aa = 1.2f / radius;
    const Color base = BallArt::BaseColour(colour);
    auto& px = tex.pixels();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float nx = (x + 0.5f - c) / radius, ny = (c - (y + 0.5f)) / radius;
            float r2 = nx * nx + ny * ny;
            float dist = std::sqrt(r2) * radius;
            // Coverage of the pixel by the disc, falling from 1 to 0 over one pixel centred on the
            // radius.
            float cover = Clamp01(radius - dist + 0.5f);
            uint8_t* p = &px[(static_cast<size_t>(y) * n + x) * 4];
            if (cover <= 0) {
                if (cannon) {  // a soft halo around a live shot
                    // g reaches 0 exactly 5 pixels outside the radius, matching the margin above.
                    // The first halo pixels lie half a pixel out, so g is at most 0.9 and alpha at
                    // most 0.81 * 150 = 121.
                    float g = Clamp01(1.0f - (dist - radius) / 5.0f);
                    Color h = ArtKit::Mix(base, Color::White(), 0.5f);
                    p[0] = static_cast<uint8_t>(h.r * 255), p[1] = static_cast<uint8_t>(h.g * 255);
                    p[2] = static_cast<uint8_t>(h.b * 255);
                    p[3] = static_cast<uint8_t>(g * g * 150);
                }
                continue;
            }
            // Rim pixels can lie up to half a pixel outside the sphere, where r2 exceeds 1; the
            // max keeps the square root from turning into NaN.
            V3 nrm{nx, ny, std::sqrt(std::max(0.0f, 1.0f - r2))};
            // into the ball's own frame: undo the roll about the x axis
            V3 b{nrm.x, nrm.y * ct - nrm.z * st, nrm.y * st + nrm.z * ct};
            Surface s = SurfaceAt(kind, base, b, aa);
            // Lighting uses nrm, not b, so the highlight and the shadow side stay in place while
            // the pattern rolls beneath them.
            float diff = std::max(0.0f, Dot(nrm, kLight));
            float bounce = std::max(0.0f, Dot(nrm, kBounce));
            // Ambient, main light and a weak light from below right. At the centre of the face
            // diff is 0.707 and bounce 0.395, which gives about 0.96.
            float light = 0.32f + 0.78f * diff + 0.22f * bounce;
            // Darkens towards the outline: 1 at the centre, where nrm.z is 1, down to 0.72 at the
            // rim.
            float rim = 0.72f + 0.28f * std::sqrt(nrm.z);
            float nh = std::max(0.0f, Dot(nrm, kHalf));
            // nh^70 and nh^9 by squaring: the sharp and the broad highlight
            float n2 = nh * nh, n4 = n2 * n2, n8 = n4 * n4, n16 = n8 * n8, n32 = n16 * n16;
            float n64 = n32 * n32;
            float spec = n64 * n4 * n2 * 0.95f + n8 * nh * 0.14f;
            float shade = light * rim;
            // The highlight is added after the shading and equally to the three channels, so it
            // tends to white on any colour. Sums can pass 1 and are clamped when written.
            Color o{s.albedo.r * Lerp(shade, 1.0f, s.glow) + spec,
                    s.albedo.g * Lerp(shade, 1.0f, s.glow) + spec,
                    s.albedo.b * Lerp(shade, 1.0f, s.glow) + spec, 1};
            if (cannon) {  // a bright glassy edge on the shot
                float edge = SmoothStep(0.86f, 1.0f, std::sqrt(r2));
                o = ArtKit::Mix(o, ArtKit::Mix(base, Color::White(), 0.6f), edge * 0.45f);
            }
            p[0] = static_cast<uint8_t>(Clamp01(o.r) * 255 + 0.5f);
            p[1] = static_cast<uint8_t>(Clamp01(o.g) * 255 + 0.5f);
            p[2] = static_cast<uint8_t>(Clamp01(o.b) * 255 + 0.5f);
            // Keeps at least 40 of alpha under a shot's soft rim so that it runs into the halo:
            // cover 0.5 gives 147 rather than 128.
            if (cannon && cover < 1) {
                // blend the rim over the halo colour already chosen above
                p[3] = static_cast<uint8_t>(cover * 255 + (1 - cover) * 40);
            } else {
                p[3] = static_cast<uint8_t>(cover * 255 + 0.5f);
            }
        }
    }
}

/// A roll frame, shaded when it is first drawn: a level shows few of its balls' frames.
TexturePtr ShadeFrame(BallArt::Kind kind, int colour, bool cannon, int frame) {
    const int n = BallArt::kFramePixels;
    // Read now and captured by value, because the painting happens later. A frame therefore keeps
    // the setting from when it was set up, even if the marks are switched before it is drawn.
    const bool marked = kind == BallArt::Kind::Colour && ColourMarkArt::enabled();
    return ArtKit::NewTexture(n, n, "ball", [kind, colour, cannon, frame, marked](Texture& t) {
        PaintFrame(t, kind, colour, cannon, frame);
        // The mark goes on after the shading and is the same in each frame, so it does not roll
        // with the pattern.
        if (marked) ColourMarkArt::Paint(t, colour, t.width() * 0.5f - (cannon ? 5.0f : 1.5f));
    });
}

// --- icons -------------------------------------------------------------------------------------

constexpr int kIconPx = 96;
const Color kInk = Color::Rgb(40, 30, 45);

// Each arc spans 62 degrees but starts 60 after the last, so a 2 degree overlap closes the joints,
// including the one at 360.
void IconRainbow(Texture& t) {
    for (int i = 0; i < 6; ++i) {
        auto arc = ArtKit::ArcPoints({48, 48}, 30, i * 60.0f, i * 60.0f + 62.0f, 10);
        PixelPainter::DrawPolyline(t, arc, 14, ArtKit::Hsv(i * 60.0f, 0.85f, 1.0f));
    }
    ArtKit::OutlinedPolygon(t, ArtKit::StarPoints({48, 49}, 20, 0.45f), Color::White(), kInk, 3);
}

// The fuse comes first so that the body and neck cover its lower end; the spark comes last, over
// its tip.
void IconBomb(Texture& t) {
    PixelPainter::DrawPolyline(t, {{58, 34}, {64, 24}, {72, 20}}, 6, Color::Rgb(150, 110, 70));
    ArtKit::OutlinedCircle(t, {44, 56}, 26, Color::Rgb(50, 50, 62), kInk, 3);
    PixelPainter::FillRoundedRect(t, {50, 26, 16, 12}, 3, Color::Rgb(90, 90, 104), 2, kInk);
    PixelPainter::SoftCircle(t, {34, 46}, 12, ArtKit::Alpha(Color::White(), 0.55f), 1.5f);
    PixelPainter::SoftCircle(t, {74, 19}, 16, Color::Rgb(255, 200, 60), 1.2f);
    ArtKit::OutlinedPolygon(t, ArtKit::StarPoints({74, 19}, 11, 0.4f, 8), Color::Rgb(255, 250, 200),
                            Color::Rgb(255, 120, 20), 1.5f);
}

// The chain's special balls carry their icon on a dark badge with a rim of the effect's colour:
// at phone size (the icon is about 30 pixels across on a 540-pixel-wide screen) a bold light
// glyph on a dark disc reads on a ball of any colour, and the rims tell the kinds apart at a
// glance. The ball's own colour stays visible as a ring round the badge.
void Badge(Texture& t, Color rim) {
    // Has to be drawn before the glyph, since its disc covers the middle of the picture.
    PixelPainter::FillCircle(t, {48, 48}, 45, ArtKit::Alpha(kInk, 0.55f));
    ArtKit::OutlinedCircle(t, {48, 48}, 41, Color::Rgb(34, 28, 44), rim, 6);
    PixelPainter::StrokeCircle(t, {48, 48}, 35, 2, ArtKit::Alpha(Color::White(), 0.18f));
}

void IconLightning(Texture& t) {
    Badge(t, Color::Rgb(255, 196, 40));
    std::vector<Vec2> bolt{{58, 13}, {27, 53}, {45, 53}, {36, 84}, {70, 41}, {52, 41}, {64, 13}};
    ArtKit::OutlinedPolygon(t, bolt, Color::Rgb(255, 232, 70), kInk, 3);
    PixelPainter::FillPolygon(t, {{57, 19}, {35, 48}, {42, 48}},
                              ArtKit::Alpha(Color::White(), 0.85f));
}

void IconPause(Texture& t) {
    Badge(t, Color::Rgb(70, 205, 255));
    // The ink bar is 2 pixels larger on each side and shows as an outline. The bars span 27 to 43
    // and 53 to 69, symmetric about 48.
    for (float x : {27.0f, 53.0f}) {
        PixelPainter::FillRoundedRect(t, {x - 2, 24, 20, 48}, 6, kInk);
        PixelPainter::FillRoundedRect(t, {x, 26, 16, 44}, 5, Color::White());
    }
}

void IconRetreat(Texture& t) {
    // chevrons pointing right: the ball turns the icon so that they point back along the track
    Badge(t, Color::Rgb(255, 110, 50));
    for (float x : {24.0f, 46.0f}) {
        std::vector<Vec2> chevron{{x, 27}, {x + 19, 48}, {x, 69}};
        ArtKit::OutlinedPolyline(t, chevron, 11, Color::White(), kInk, 2.5f);
    }
}

void IconSnail(Texture& t) {
    Badge(t, Color::Rgb(110, 225, 80));
    // body, head and one thick feeler
    PixelPainter::FillRoundedRect(t, {16, 56, 62, 16}, 8, Color::Rgb(255, 246, 220), 3, kInk);
    // The same line twice, 5 wide in ink and then 2.5 wide in a light colour, leaves a 1.25 pixel
    // outline on each side.
    PixelPainter::DrawLine(t, {70, 58}, {76, 38}, 5, kInk);
    PixelPainter::DrawLine(t, {70, 58}, {76, 38}, 2.5f, Color::Rgb(255, 236, 190));
    PixelPainter::FillCircle(t, {76, 37}, 4.5f, kInk);
    // the shell with a bold spiral
    ArtKit::OutlinedCircle(t, {42, 46}, 21, Color::Rgb(255, 214, 90), kInk, 3);
    std::vector<Vec2> spiral;
    for (int i = 0; i <= 30; ++i) {
        // Ends at 10.8 radians, about 1.7 turns, with a radius of 16.1, which keeps the 4.5 wide
        // stroke inside the shell's radius of 21.
        float a = i * 0.36f, r = 2 + i * 0.47f;
        spiral.push_back({42 + std::cos(a) * r, 46 + std::sin(a) * r});
    }
    PixelPainter::DrawPolyline(t, spiral, 4.5f, Color::Rgb(110, 50, 12));
}

void IconBubbles(Texture& t) {
    Badge(t, Color::Rgb(185, 130, 255));
    struct B {
        float x, y, r;
    };
    for (B b : {B{41, 55, 17}, B{63, 35, 11}, B{66, 64, 8}}) {
        PixelPainter::FillCircle(t, {b.x, b.y}, b.r + 2, kInk);
        PixelPainter::FillCircle(t, {b.x, b.y}, b.r, Color::Rgb(150, 215, 255));
        PixelPainter::StrokeCircle(t, {b.x, b.y}, b.r - 1.5f, 3.5f, Color::White());
        auto gleam = ArtKit::ArcPoints({b.x, b.y}, b.r * 0.55f, 110, 170, 8);
        // The stroke scales with the bubble but not below 2 pixels: 4.25 for the largest, 2 for
        // the smallest.
        PixelPainter::DrawPolyline(t, gleam, std::max(2.0f, b.r * 0.25f), Color::White());
    }
}

SpritePtr BallSprite(TexturePtr tex, float worldWidth, Vec2 pivot = {0.5f, 0.5f}) {
    float ppu = tex->width() / worldWidth;
    return ArtKit::Wrap(std::move(tex), ppu, pivot);
}

}  // namespace

// The rainbow ball and the bomb are made with colour -1, which takes the default.
Color BallArt::BaseColour(int colour) {
    switch (colour) {
        case 0:
            return Color::Rgb(30, 120, 240);
        case 1:
            return Color::Rgb(40, 190, 70);
        case 2:
            return Color::Rgb(160, 70, 220);
        case 3:
            return Color::Rgb(232, 40, 50);
        case 4:
            return Color::Rgb(138, 144, 156);
        case 5:
            return Color::Rgb(252, 200, 30);
        default:
            return Color::Rgb(235, 235, 240);
    }
}

std::vector<TexturePtr> BallArt::RollFrames(Kind kind, int colour, bool cannon) {
    std::vector<TexturePtr> frames;
    frames.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i) frames.push_back(ShadeFrame(kind, colour, cannon, i));
    return frames;
}

MaterialPtr BallArt::Material(const std::string& name, Kind kind, int colour, bool cannon) {
    // Written lp::Material because inside BallArt the plain name means this function.
    auto m = std::make_shared<lp::Material>();
    m->name = name;
    m->rollFrames = RollFrames(kind, colour, cannon);
    // Shares frame 0 rather than copying it, so the renaming below reaches it too. front() is
    // valid because RollFrames returns kFrameCount entries.
    m->mainTexture = m->rollFrames.front();
    for (auto& f : m->rollFrames) f->name = name;
    return m;
}

TexturePtr BallArt::Icon(int type) {
    void (*paint)(Texture&) = nullptr;
    switch (type) {
        case 1:
            paint = IconRainbow;
            break;
        case 2:
            paint = IconBomb;
            break;
        case 10:
            paint = IconLightning;
            break;
        case 11:
            paint = IconPause;
            break;
        case 12:
            paint = IconRetreat;
            break;
        case 13:
            paint = IconSnail;
            break;
        case 14:
            paint = IconBubbles;
            break;
        default:
            return nullptr;
    }
    return ArtKit::NewTexture(kIconPx, kIconPx, ArtPaths::BallPropSprite(type),
                              [paint](Texture& tex) {
                                  // The shadow is added last because it belongs under the finished
                                  // picture.
                                  paint(tex);
                                  ArtKit::AddDropShadow(tex, 1, 2, 2, 0.45f);
                              });
}

namespace {
void PaintTail(Texture& t, int colour) {
    const int w = t.width(), h = t.height();
    auto& px = t.pixels();
    for (int y = 0; y < h; ++y) {
        // 0 at the ball (bottom rows), 1 at the far end
        float along = 1.0f - (y + 0.5f) / h;
        // Tapers from 0.46 to 0.05 of the width, about 22 to 2.4 pixels at 48. It stays above
        // zero, so the division below is valid.
        float halfWidth = Lerp(0.46f, 0.05f, std::pow(along, 0.7f)) * w;
        // A negative colour is the rainbow shot's tail: the hue runs along the streak and stops
        // short of 300, so red does not come round again.
        Color tint = colour < 0 ? ArtKit::Hsv(along * 300.0f, 0.75f, 1.0f)
                                : ArtKit::Mix(BallArt::BaseColour(colour), Color::White(), 0.25f);
        for (int x = 0; x < w; ++x) {
            float d = std::abs(x + 0.5f - w * 0.5f) / halfWidth;
            // Besides leaving the outside untouched, this keeps pow below from getting a negative
            // base.
            if (d >= 1) continue;
            float core = std::pow(1 - d, 1.5f);
            float fade = std::pow(1 - along, 1.6f);
            Color c = ArtKit::Mix(tint, Color::White(), core * 0.6f);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255), p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            // The factor 1.4 with the clamp holds the middle of the streak at full strength near
            // the ball before it starts to fade.
            p[3] = static_cast<uint8_t>(Clamp01(core * fade * 1.4f) * 240);
        }
    }
}
}  // namespace

SpritePtr BallArt::Tail(int colour) {
    // At 48 / 0.4 = 120 pixels per unit the streak is 1.6 units long, and the pivot lies 0.19
    // units above its lower end.
    const int w = 48, h = 192;
    auto t = ArtKit::NewTexture(w, h, ArtPaths::BallTail(colour),
                                [colour](Texture& tex) { PaintTail(tex, colour); });
    // the ball sits on the pivot; the streak trails behind it (the shot's local +y)
    return ArtKit::Wrap(t, w / 0.4f, {0.5f, 0.12f});
}

// The glow is drawn first, then the body. The gradient's bright point and the gloss spot share
// (50, 52), so they must move together.
SpritePtr BallArt::ShootBomb() {
    auto tex = ArtKit::NewTexture(128, 128, ArtPaths::kShootBomb, [](Texture& t) {
        PixelPainter::SoftCircle(t, {64, 64}, 62, ArtKit::Alpha(Color::Rgb(255, 120, 30), 0.55f),
                                 1.8f);
        ArtKit::OutlinedCircle(t, {64, 68}, 40, Color::Rgb(44, 44, 56), kInk, 3);
        PixelPainter::FillCircleGradient(t, {64, 68}, 38, Color::Rgb(110, 110, 130),
                                         Color::Rgb(30, 30, 40), {50, 52});
        PixelPainter::StrokeCircle(t, {64, 68}, 28, 5,
                                   ArtKit::Alpha(Color::Rgb(255, 120, 30), 0.85f));
        PixelPainter::FillRoundedRect(t, {54, 20, 20, 14}, 4, Color::Rgb(100, 100, 118), 2, kInk);
        PixelPainter::DrawPolyline(t, {{64, 22}, {72, 12}, {82, 10}}, 5, Color::Rgb(170, 130, 80));
        PixelPainter::SoftCircle(t, {84, 10}, 14, Color::Rgb(255, 220, 90), 1.2f);
        PixelPainter::SoftCircle(t, {50, 52}, 12, ArtKit::Alpha(Color::White(), 0.6f), 1.5f);
    });
    return BallSprite(tex, 0.62f);
}

SpritePtr BallArt::ShootEliminate() {
    auto tex = ArtKit::NewTexture(128, 128, ArtPaths::kShootEliminate, [](Texture& t) {
        PixelPainter::SoftCircle(t, {64, 64}, 62, ArtKit::Alpha(Color::Rgb(90, 200, 255), 0.8f),
                                 1.6f);
        PixelPainter::FillCircleGradient(t, {64, 64}, 34, Color::White(), Color::Rgb(80, 190, 255),
                                         {58, 56});
        // crackling arcs around the core
        for (int k = 0; k < 6; ++k) {
            std::vector<Vec2> arc;
            for (int i = 0; i <= 6; ++i) {
                // Each arc covers 54 of its 60 degrees, leaving gaps of 6. The radius alternates
                // between 40 and 48, which makes the zigzag.
                float a = (k * 60 + i * 9) * kDegToRad;
                float r = 42 + ((i % 2) ? 6.0f : -2.0f);
                arc.push_back({64 + std::cos(a) * r, 64 + std::sin(a) * r});
            }
            PixelPainter::DrawPolyline(t, arc, 3, ArtKit::Alpha(Color::White(), 0.9f));
        }
        IconLightning(t);
    });
    return BallSprite(tex, 0.62f);
}

SpritePtr BallArt::Shadow() {
    auto tex = ArtKit::NewTexture(64, 64, ArtPaths::kBallShadow, [](Texture& t) {
        PixelPainter::SoftCircle(t, {32, 32}, 31, ArtKit::Alpha(Color::Black(), 0.55f), 1.6f);
    });
    // Wider than the 0.46 ball, so the soft edge shows about 0.05 units around it.
    return BallSprite(tex, 0.56f);
}

SpritePtr BallArt::FloatHalo() {
    auto tex = ArtKit::NewTexture(128, 128, ArtPaths::kFloatHalo, [](Texture& t) {
        PixelPainter::SoftCircle(t, {64, 64}, 63, ArtKit::Alpha(Color::Rgb(255, 250, 200), 0.5f),
                                 1.4f);
        // At 0.8 units for 128 pixels this ring has a radius of 0.275 units, just outside the
        // ball's 0.23.
        PixelPainter::StrokeCircle(t, {64, 64}, 44, 4, ArtKit::Alpha(Color::White(), 0.85f));
        for (int i = 0; i < 8; ++i) {
            float a = i * 45.0f * kDegToRad;
            Vec2 p{64 + std::cos(a) * 52, 64 + std::sin(a) * 52};
            PixelPainter::FillPolygon(t, ArtKit::StarPoints(p, 7, 0.35f, 4, i * 45.0f),
                                      Color::White());
        }
    });
    return BallSprite(tex, 0.8f);
}

// Stores factories only; nothing is painted here. ColourMarkArt::Apply calls it again to have ball
// materials made anew. The lambdas capture paths and numbers by value because they run after this
// function has returned.
void BallArt::Register() {
    for (int c = 0; c < 6; ++c) {
        std::string track = ArtPaths::BallMaterial(c), shot = ArtPaths::CannonBallMaterial(c);
        Resources::RegisterMaterial(track,
                                    [track, c] { return Material(track, Kind::Colour, c, false); });
        Resources::RegisterMaterial(shot,
                                    [shot, c] { return Material(shot, Kind::Colour, c, true); });
    }
    const std::string rainbowShot = ArtPaths::CannonBallMaterial("colours");
    const std::string rainbowTrack = ArtPaths::BallMaterial("colours");
    const std::string bomb = ArtPaths::BallMaterial("bomb");
    Resources::RegisterMaterial(
        rainbowShot, [rainbowShot] { return Material(rainbowShot, Kind::Rainbow, -1, true); });
    Resources::RegisterMaterial(
        rainbowTrack, [rainbowTrack] { return Material(rainbowTrack, Kind::Rainbow, -1, false); });
    Resources::RegisterMaterial(bomb, [bomb] { return Material(bomb, Kind::Bomb, -1, false); });

    for (const SpecialBall& kind : SpecialBalls::All()) {
        const int type = static_cast<int>(kind.type);
        Resources::RegisterTexture(ArtPaths::BallPropSprite(type), [type] { return Icon(type); });
        Resources::RegisterSprite(ArtPaths::BallPropSprite(type), [type] {
            // Goes through the registered texture instead of calling Icon, so the sprite and the
            // icon materials below draw on the same path.
            return BallSprite(Resources::LoadTexture(ArtPaths::BallPropSprite(type)),
                              kIconWorldSize);
        });
        // The icon does not depend on the ball's colour: the seven paths per type, -1 included,
        // lead to the same texture.
        for (int c = -1; c < 6; ++c) {
            std::string path = ArtPaths::BallPropMaterial(c, type);
            Resources::RegisterMaterial(path, [path, type] {
                return ArtKit::PlainMaterial(
                    path, Resources::LoadTexture(ArtPaths::BallPropSprite(type)), false);
            });
        }
    }
    for (int c = -1; c < 6; ++c)
        Resources::RegisterSprite(ArtPaths::BallTail(c), [c] { return Tail(c); });
    Resources::RegisterSprite(ArtPaths::kShootBomb, ShootBomb);
    Resources::RegisterSprite(ArtPaths::kShootEliminate, ShootEliminate);
    Resources::RegisterSprite(ArtPaths::kBallShadow, Shadow);
    Resources::RegisterSprite(ArtPaths::kFloatHalo, FloatHalo);
}

}  // namespace lp
