/*
 * Paints the stretchable interface panels, the wheel's parts, the lobby backdrop and the map pages
 * from code, with no image files. Register ties each resource path to a factory; the factory looks
 * up or builds a paint function, hands it to ArtKit::NewTexture and wraps the texture as a sprite.
 * Small pictures are painted by a single function, while the backdrop and map pages use closures
 * that count their own calls and do one stage per call. Those stages draw over one another, so
 * they must run in order and on the same closure.
 */
#include "scenes/art/PanelArt.h"

#include <cmath>
#include <functional>
#include <map>

#include "core/PixelPainter.h"
#include "core/Resources.h"
#include "core/Tween.h"
#include "lobby/MapPageLayout.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/TerrainArt.h"

namespace lp {

namespace {

using P = PixelPainter;
const Color kInk = Color::Rgb(52, 30, 24);

// Recipe for one stretchable picture: its size in pixels, the border that Sliced passes on to the
// sprite, and the painter. The border has to stay under half of each side, or no middle is left to
// stretch.
struct SlicedSpec {
    int w, h;
    float border;
    std::function<void(Texture&)> paint;
};

// Fakes a shadow inside r by stacking thin outlines, each with a fully transparent fill so that
// the picture beneath stays. Outline i has an alpha of 0.12 * (1 - i / depth), so at depth 8 it
// falls from 0.12 to 0.015 on the way in.
void InnerShadow(Texture& t, Rect r, float radius, float depth) {
    for (int i = 0; i < static_cast<int>(depth); ++i) {
        float k = 1.0f - i / depth;
        // The top edge moves in 1.4 px per step but the bottom only 0.8 (2.2 - 1.4), so the shade
        // is deeper at the top, as if lit from above.
        Rect q{r.x + i, r.y + i * 1.4f, r.w - 2 * i, r.h - i * 2.2f};
        P::FillRoundedRect(t, q, std::max(1.0f, radius - i), ArtKit::Alpha(Color::Black(), 0.0f),
                           1.5f, ArtKit::Alpha(Color::Black(), 0.12f * k));
    }
}

// Builds the frame from the outside in, each smaller rectangle leaving a ring of the one before: 4
// px of ink, the orange band, a brown groove from 18 to 22 px, then the cream body. Reordering the
// fills would bury the inner ones.
void Panel(Texture& t) {
    const float w = t.width(), h = t.height();
    P::FillRoundedRect(t, {0, 0, w, h}, 48, kInk);
    P::FillRoundedRect(t, {4, 4, w - 8, h - 8}, 44, Color::Rgb(236, 150, 40));
    P::FillRoundedRect(t, {8, 6, w - 16, h / 2}, 40, Color::Rgb(255, 196, 80));
    P::FillRoundedRect(t, {18, 18, w - 36, h - 36}, 32, Color::Rgb(160, 90, 30));
    Rect body{22, 22, w - 44, h - 44};
    P::FillRoundedRect(t, body, 28, Color::Rgb(255, 246, 222));
    InnerShadow(t, body, 28, 8);
}

void Inner(Texture& t) {
    const float w = t.width(), h = t.height();
    P::FillRoundedRect(t, {0, 0, w, h}, 24, Color::Rgb(226, 200, 160));
    InnerShadow(t, {0, 0, w, h}, 24, 7);
    P::FillRoundedRect(t, {0, 0, w, h}, 24, ArtKit::Alpha(Color::Black(), 0), 2,
                       Color::Rgb(190, 150, 110));
}

void Banner(Texture& t) {
    const float w = t.width(), h = t.height();
    ArtKit::GlossyRoundedRect(t, {0, 6, w, h - 12}, 24, Color::Rgb(230, 60, 60));
    P::DrawLine(t, {20, h * 0.26f}, {w - 20, h * 0.26f}, 2,
                ArtKit::Alpha(Color::Rgb(255, 220, 120), 0.8f));
    P::DrawLine(t, {20, h * 0.72f}, {w - 20, h * 0.72f}, 2,
                ArtKit::Alpha(Color::Rgb(255, 220, 120), 0.8f));
}

void Toast(Texture& t) {
    P::FillRoundedRect(t, {0, 0, static_cast<float>(t.width()), static_cast<float>(t.height())}, 36,
                       ArtKit::Alpha(Color::Rgb(20, 16, 30), 0.78f), 2,
                       ArtKit::Alpha(Color::White(), 0.25f));
}

void Bar(Texture& t, Color c, float alpha) {
    const float w = t.width(), h = t.height();
    P::FillRoundedRect(t, {0, 0, w, h}, 30, ArtKit::Alpha(c, alpha));
    P::FillRoundedRect(t, {4, 4, w - 8, h * 0.45f}, 26, ArtKit::Alpha(Color::White(), 0.12f));
    P::DrawLine(t, {24, h - 3}, {w - 24, h - 3}, 2, ArtKit::Alpha(Color::Rgb(255, 220, 140), 0.6f));
}

void Tab(Texture& t, bool selected) {
    const float w = t.width(), h = t.height();
    if (selected) {
        // The glow goes down first and reaches past the texture's edges; the button body then
        // covers its middle, leaving it visible just in the 8 px margin and around the corners.
        P::SoftCircle(t, {w / 2, h / 2}, w * 0.55f, ArtKit::Alpha(Color::Rgb(255, 220, 120), 0.6f),
                      1.4f);
        ArtKit::GlossyRoundedRect(t, {8, 8, w - 16, h - 16}, 32, Color::Rgb(255, 170, 40));
    } else {
        ArtKit::GlossyRoundedRect(t, {8, 8, w - 16, h - 16}, 32, Color::Rgb(70, 90, 150));
    }
}

void Button(Texture& t, Color c) {
    ArtKit::GlossyRoundedRect(t, {2, 2, t.width() - 4.0f, t.height() - 4.0f}, 40, c);
}

// A radius of half the height makes the ends full semicircles. The inner radius drops by the same
// 3 px as the inset, which keeps the ink rim even around the curve.
void BarFrame(Texture& t) {
    const float w = t.width(), h = t.height();
    P::FillRoundedRect(t, {0, 0, w, h}, h / 2, kInk);
    P::FillRoundedRect(t, {3, 3, w - 6, h - 6}, h / 2 - 3, Color::Rgb(60, 44, 50));
    InnerShadow(t, {3, 3, w - 6, h - 6}, h / 2 - 3, 5);
}

// The darker shade shows as a rim 2 px wide at the top and sides and 4 px at the bottom, because
// the bright layer is 6 px shorter but starts only 2 px down.
void BarFill(Texture& t, Color c) {
    const float w = t.width(), h = t.height();
    P::FillRoundedRect(t, {0, 0, w, h}, h / 2, ArtKit::Scale(c, 0.7f));
    P::FillRoundedRect(t, {2, 2, w - 4, h - 6}, h / 2 - 2, c);
    P::FillRoundedRect(t, {8, 4, w - 16, h * 0.35f}, h * 0.2f, ArtKit::Alpha(Color::White(), 0.5f));
}

// Both states share the same inner geometry. Selection adds a green rectangle underneath that
// shows as a 6 px ring, so swapping the sprites does not shift the slot.
void Slot(Texture& t, bool selected) {
    const float w = t.width(), h = t.height();
    if (selected) P::FillRoundedRect(t, {0, 0, w, h}, 36, Color::Rgb(120, 230, 90));
    P::FillRoundedRect(t, {6, 6, w - 12, h - 12}, 30, kInk);
    P::FillRoundedRect(t, {9, 9, w - 18, h - 18}, 27,
                       selected ? Color::Rgb(255, 250, 214) : Color::Rgb(250, 232, 200));
    InnerShadow(t, {9, 9, w - 18, h - 18}, 27, 6);
}

void DayCard(Texture& t, Color top, Color rim) {
    const float w = t.width(), h = t.height();
    P::FillRoundedRect(t, {0, 0, w, h}, 28, kInk);
    P::FillRoundedRect(t, {3, 3, w - 6, h - 6}, 25, rim);
    ArtKit::GlossyRoundedRect(t, {9, 9, w - 18, h - 18}, 20, top);
}

void Badge(Texture& t) {
    ArtKit::GlossyRoundedRect(t, {2, 2, t.width() - 4.0f, t.height() - 4.0f}, 28,
                              Color::Rgb(235, 60, 60));
}

// Table of stretchable pictures, keyed by the name that Sliced looks up and Register publishes. It
// is built on the first call and lives until the program ends, so references into it stay valid.
// Lambdas bind the colour or state where a painter takes more than the texture. BarFrame shows how
// tight a border can be: 23 px on each side of a 48 px height leaves 2 px in between.
const std::map<std::string, SlicedSpec>& Specs() {
    static const std::map<std::string, SlicedSpec> m = {
        {"PanelFrame", {192, 192, 64, Panel}},
        {"PanelInner", {96, 96, 32, Inner}},
        {"TitleBanner", {256, 96, 44, Banner}},
        {"ToastBg", {112, 112, 44, Toast}},
        {"TopBar", {128, 96, 40, [](Texture& t) { Bar(t, Color::Rgb(30, 40, 80), 0.82f); }}},
        {"BottomBar", {128, 128, 44, [](Texture& t) { Bar(t, Color::Rgb(40, 30, 70), 0.88f); }}},
        {"TabBg", {128, 128, 44, [](Texture& t) { Tab(t, false); }}},
        {"TabBgSelected", {128, 128, 44, [](Texture& t) { Tab(t, true); }}},
        {"Button_Green", {192, 104, 46, [](Texture& t) { Button(t, Color::Rgb(80, 200, 60)); }}},
        {"Button_Orange", {192, 104, 46, [](Texture& t) { Button(t, Color::Rgb(255, 150, 30)); }}},
        {"Button_Blue", {192, 104, 46, [](Texture& t) { Button(t, Color::Rgb(50, 150, 250)); }}},
        {"Button_Gray", {192, 104, 46, [](Texture& t) { Button(t, Color::Rgb(150, 150, 160)); }}},
        {"Button_Red", {192, 104, 46, [](Texture& t) { Button(t, Color::Rgb(235, 70, 60)); }}},
        {"BarFrame", {128, 48, 23, BarFrame}},
        {"BarFill_Green", {96, 36, 17, [](Texture& t) { BarFill(t, Color::Rgb(110, 220, 60)); }}},
        {"BarFill_Yellow", {96, 36, 17, [](Texture& t) { BarFill(t, Color::Rgb(255, 200, 40)); }}},
        {"BarFill_Blue", {96, 36, 17, [](Texture& t) { BarFill(t, Color::Rgb(70, 170, 255)); }}},
        {"PropSlot", {128, 128, 44, [](Texture& t) { Slot(t, false); }}},
        {"PropSlotSelected", {128, 128, 44, [](Texture& t) { Slot(t, true); }}},
        {"SignDay",
         {128, 160, 44,
          [](Texture& t) { DayCard(t, Color::Rgb(250, 236, 200), Color::Rgb(200, 150, 90)); }}},
        {"SignDayToday",
         {128, 160, 44,
          [](Texture& t) { DayCard(t, Color::Rgb(255, 210, 80), Color::Rgb(255, 250, 200)); }}},
        {"SignDayMakeUp",
         {128, 160, 44,
          [](Texture& t) { DayCard(t, Color::Rgb(170, 200, 240), Color::Rgb(90, 130, 200)); }}},
        {"Badge", {96, 64, 30, Badge}},
    };
    return m;
}

TexturePtr Sector(bool lit) {
    // one tenth of the wheel, its tip at the bottom centre (the wheel's hub)
    const float r = 256, half = 18 * kDegToRad;
    // The width is the wedge's chord plus a margin: 2 * 256 * sin(18°) is about 158.2, cut to 158,
    // plus 4 gives 162. The height is 258, which puts the top of the arc 2 px below the upper
    // edge.
    const int w = static_cast<int>(2 * r * std::sin(half)) + 4, h = static_cast<int>(r) + 2;
    return ArtKit::NewTexture(w, h, "sector", [=](Texture& t) {
        Vec2 tip{w / 2.0f, static_cast<float>(h)};
        std::vector<Vec2> wedge{tip};
        // Seventeen points trace the arc from -18° to +18°, measured from straight up, hence sine
        // for x and minus cosine for y. At i = 8 the angle is 0, directly above the tip.
        for (int i = 0; i <= 16; ++i) {
            float a = -half + i * 2 * half / 16;
            wedge.push_back({tip.x + std::sin(a) * r, tip.y - std::cos(a) * r});
        }
        Color c = lit ? Color::Rgb(255, 236, 120) : Color::Rgb(255, 120, 90);
        P::FillPolygon(t, wedge, ArtKit::Scale(c, 0.75f));
        // Shrinking towards the tip slides points along their own rays, so the straight sides
        // coincide with the outer wedge and the darker colour remains only as a band of about 10
        // px (4% of 256) along the arc.
        std::vector<Vec2> inner{tip};
        for (size_t i = 1; i < wedge.size(); ++i)
            inner.push_back(
                {tip.x + (wedge[i].x - tip.x) * 0.96f, tip.y + (wedge[i].y - tip.y) * 0.96f});
        P::FillPolygon(t, inner, c);
        P::DrawPolyline(t, wedge, 3, Color::Rgb(255, 250, 230), true);
        if (lit)
            P::SoftCircle(t, {tip.x, tip.y - r * 0.6f}, r * 0.45f,
                          ArtKit::Alpha(Color::White(), 0.6f));
    });
}

/// The page's path: through the fifteen level stops, swinging out at each row's end.
std::vector<Vec2> PagePath(float w, float h) {
    std::vector<Vec3> knots;
    // Stop positions count v upwards while picture rows count down, so v is flipped here. The
    // third coordinate is unused and is there because the curve works on Vec3.
    auto at = [&](Vec2 uv) { return Vec3{uv.x * w, (1 - uv.y) * h, 0}; };
    // A lead-in knot left of and below the first stop, 36 px and 24 px away on a 300 x 400 page,
    // so the path does not begin exactly at the stop.
    knots.push_back(at({MapPageLayout::StopUv(0).x - 0.12f, MapPageLayout::StopUv(0).y - 0.06f}));
    for (int k = 0; k < 15; ++k) {
        knots.push_back(at(MapPageLayout::StopUv(k)));
        // Stops come in rows of three, so after stops 2, 5, 8 and 11 an extra knot is placed
        // halfway up to the next row. It is pushed towards the nearer side edge, which makes the
        // curve swing round instead of cutting straight up. The k < 14 test keeps StopUv(k + 1)
        // within the fifteen stops.
        if (k % 3 == 2 && k < 14) {
            const Vec2 a = MapPageLayout::StopUv(k), b = MapPageLayout::StopUv(k + 1);
            const float out = a.x > 0.5f ? 0.12f : -0.12f;
            knots.push_back(at({a.x + out, (a.y + b.y) / 2}));
        }
    }
    knots.push_back(at({MapPageLayout::StopUv(14).x + 0.1f, MapPageLayout::StopUv(14).y + 0.07f}));
    std::vector<Vec2> path;
    for (int i = 0; i <= 240; ++i) {
        Vec3 p = CatmullRom(knots, i / 240.0f);
        path.push_back({p.x, p.y});
    }
    return path;
}

/// A map page, painted in steps of a few milliseconds each: the ground in bands of rows, the
/// path, the rounded frame.
SpritePtr Page(int map) {
    const int w = 300, h = 400;
    constexpr int bands = PanelArt::kMapPageGroundBands;
    // The step counter lives in the closure, and each call does one stage and advances it.
    // Finishing takes bands + 2 calls, so kMapPageSteps must agree with the branches below; later
    // calls would paint nothing.
    auto paint = [=, step = 0](Texture& t) mutable {
        if (step < bands) {
            // Multiplying before dividing makes each band start where the last one ended and the
            // final one end at h, even when bands does not divide it. With 3 bands, 400 rows would
            // split at 0, 133, 266 and 400.
            TerrainArt::PaintGround(map, t, 36.0f, 900u + map,
                                    {h * step / bands, h * (step + 1) / bands});
        } else if (step == bands) {
            // the winding path the level stops sit on
            const std::vector<Vec2> path = PagePath(static_cast<float>(w), static_cast<float>(h));
            const auto pal = TerrainArt::Groove(map);
            P::DrawPolyline(t, path, 22, ArtKit::Alpha(Color::Black(), 0.3f));
            P::DrawPolyline(t, path, 16, pal.rim);
            // Dashes along the middle: each joins samples i and i + 3, then five samples are
            // skipped. The loop condition keeps i + 3 inside the 241 points, so the last dash
            // starts at 232.
            for (size_t i = 0; i + 3 < path.size(); i += 8)
                P::DrawLine(t, path[i], path[i + 3], 4, ArtKit::Scale(pal.ring, 0.7f));
        } else if (step == bands + 1) {
            // a framed picture with rounded corners
            Texture mask(w, h);
            P::FillRoundedRect(mask, {0, 0, static_cast<float>(w), static_cast<float>(h)}, 28,
                               Color::White());
            // Replaces the alpha byte of each four-byte pixel with the mask's, cutting the corners
            // round while leaving the colours alone. This has to follow the ground and path, and
            // the gold outline comes after it so that the mask does not trim its edge.
            auto& px = t.pixels();
            for (size_t i = 0; i < px.size() / 4; ++i) px[i * 4 + 3] = mask.pixels()[i * 4 + 3];
            P::FillRoundedRect(t, {0, 0, static_cast<float>(w), static_cast<float>(h)}, 28,
                               ArtKit::Alpha(Color::Black(), 0), 6, Color::Rgb(255, 200, 80));
        }
        ++step;
    };
    auto tex = ArtKit::NewTexture(w, h, ArtPaths::MapPage(map), paint, PanelArt::kMapPageSteps);
    // At 50 pixels per unit the 300 x 400 page measures 6 by 8 units.
    return ArtKit::Wrap(tex, 50.0f);
}

}  // namespace

// An unknown name yields null instead of a texture.
SpritePtr PanelArt::Sliced(const std::string& name) {
    auto it = Specs().find(name);
    if (it == Specs().end()) return nullptr;
    const SlicedSpec& s = it->second;
    auto t = ArtKit::NewTexture(s.w, s.h, ArtPaths::Ui(name), s.paint);
    return ArtKit::Wrap(t, kPixelsPerUnit, {0.5f, 0.5f}, s.border);
}

SpritePtr PanelArt::WheelPart(const std::string& name) {
    if (name == "WheelSector" || name == "WheelSectorLit") {
        auto t = Sector(name == "WheelSectorLit");
        // Sector labels both versions "sector", so the resource path is set here to tell them
        // apart.
        t->name = ArtPaths::Ui(name);
        // The pivot is the bottom centre, where the wedge has its tip, so rotating the sprite
        // turns it about the wheel's hub. Sectors return here and get no drop shadow, unlike the
        // other parts.
        return ArtKit::Wrap(t, kPixelsPerUnit, {0.5f, 0.0f});
    }
    int w = 0, h = 0;
    // A plain function pointer, so the lambdas assigned below cannot capture anything; sizes and
    // centres are therefore written out as numbers and must be changed along with w and h.
    void (*paint)(Texture&) = nullptr;
    if (name == "WheelFrame") {
        w = h = 560;
        paint = [](Texture& t) {
            P::StrokeCircle(t, {280, 280}, 266, 28, kInk);
            P::StrokeCircle(t, {280, 280}, 266, 22, Color::Rgb(200, 60, 50));
            P::StrokeCircle(t, {280, 280}, 258, 4, Color::Rgb(255, 150, 120));
            // Twenty bulbs 18° apart put two on each 36° sector, and the even count lets white and
            // yellow alternate without a clash where the ring closes.
            for (int i = 0; i < 20; ++i) {
                float a = i * 18.0f * kDegToRad;
                Vec2 c{280 + std::cos(a) * 266, 280 + std::sin(a) * 266};
                P::SoftCircle(t, c, 14, ArtKit::Alpha(Color::Rgb(255, 240, 150), 0.8f));
                ArtKit::OutlinedCircle(t, c, 6, i % 2 ? Color::White() : Color::Rgb(255, 220, 80),
                                       kInk, 1.5f);
            }
        };
    } else if (name == "WheelPointer") {
        w = 96, h = 128;
        paint = [](Texture& t) {
            ArtKit::OutlinedPolygon(t, {{12, 10}, {84, 10}, {48, 118}}, Color::Rgb(255, 210, 60),
                                    kInk, 4);
            P::FillPolygon(t, {{22, 16}, {48, 16}, {48, 96}}, ArtKit::Alpha(Color::White(), 0.45f));
        };
    } else if (name == "WheelHub") {
        w = h = 160;
        paint = [](Texture& t) {
            ArtKit::OutlinedCircle(t, {80, 80}, 70, Color::Rgb(200, 120, 20), kInk, 4);
            ArtKit::GlossyDisc(t, {80, 80}, 66, Color::Rgb(255, 190, 40));
            P::FillPolygon(t, ArtKit::StarPoints({80, 82}, 36, 0.45f), Color::Rgb(255, 250, 200));
        };
    } else {
        return nullptr;
    }
    // The pointer is captured by value, so the painter does not depend on this call's locals. The
    // shadow is added last because it needs the finished shape.
    auto t = ArtKit::NewTexture(w, h, ArtPaths::Ui(name), [paint](Texture& tex) {
        paint(tex);
        ArtKit::AddDropShadow(tex, 0, 3, 3, 0.4f);
    });
    return ArtKit::Wrap(t, kPixelsPerUnit);
}

SpritePtr PanelArt::LobbyBackground() {
    const int w = 360, h = 640;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // in steps: the sky in two halves (each pixel's colour depends only on where it is), the
    // sun, the hills and clouds
    auto paint = [=, step = 0](Texture& t) mutable {
        if (step < 2) {
            // Both halves use the same gradient line from 0 to the full height and differ only in
            // the rectangle filled, so no seam appears at row 320.
            P::FillLinearGradient(t, {0, fh / 2 * step, fw, fh / 2}, {0, 0}, {0, fh},
                                  Color::Rgb(90, 170, 250), Color::Rgb(250, 220, 160));
        } else if (step == 2) {
            P::SoftCircle(t, {280, 110}, 120, ArtKit::Alpha(Color::Rgb(255, 250, 200), 0.8f), 1.6f);
        } else if (step == 3) {
            const Color hills[] = {Color::Rgb(120, 190, 120), Color::Rgb(80, 160, 90),
                                   Color::Rgb(60, 130, 80)};
            // Layers run from back to front, with base lines at 55%, 67% and 79% of the height, so
            // nearer hills overlap farther ones. The two sine terms move each ridge by at most 36
            // px. Steps of 8 land exactly on x = 360, closing the shape at the right edge.
            for (int layer = 0; layer < 3; ++layer) {
                std::vector<Vec2> poly{{0, fh}};
                for (int x = 0; x <= w; x += 8)
                    poly.push_back(
                        {static_cast<float>(x), h * (0.55f + layer * 0.12f) +
                                                    std::sin(x * 0.018f + layer * 2.1f) * 26 +
                                                    std::sin(x * 0.047f + layer) * 10});
                poly.push_back({fw, fh});
                P::FillPolygon(t, poly, hills[layer]);
            }
            // Five clouds of three overlapping circles, the middle one raised 8 px, at alternating
            // heights of 60 and 110.
            for (int i = 0; i < 5; ++i) {
                float cx = 40 + i * 70.0f, cy = 60 + (i % 2) * 50.0f;
                for (int k = 0; k < 3; ++k)
                    P::FillCircle(t, {cx + k * 16, cy - (k == 1 ? 8 : 0)}, 16,
                                  ArtKit::Alpha(Color::White(), 0.8f));
            }
        }
        ++step;
    };
    auto tex = ArtKit::NewTexture(w, h, ArtPaths::kLobbyBackground, paint, kLobbyBackgroundSteps);
    return ArtKit::Wrap(tex, 50.0f);
}

SpritePtr PanelArt::MapPage(int map) {
    return Page(map);
}

// Registers factories rather than finished pictures. Each lambda holds its own copy of the name or
// map number, since the loop variables are gone once this returns.
void PanelArt::Register() {
    for (const auto& [name, spec] : Specs()) {
        std::string n = name;
        Resources::RegisterSprite(ArtPaths::Ui(n), [n] { return Sliced(n); });
    }
    // These names must match the ones WheelPart tests for, otherwise the factory returns null.
    for (const char* n :
         {"WheelSector", "WheelSectorLit", "WheelFrame", "WheelPointer", "WheelHub"}) {
        std::string name = n;
        Resources::RegisterSprite(ArtPaths::Ui(name), [name] { return WheelPart(name); });
    }
    Resources::RegisterSprite(ArtPaths::kLobbyBackground, LobbyBackground);
    for (int m = 0; m < 5; ++m)
        Resources::RegisterSprite(ArtPaths::MapPage(m), [m] { return MapPage(m); });
}

}  // namespace lp
