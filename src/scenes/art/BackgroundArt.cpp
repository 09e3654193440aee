/*
 * Paints the ground picture behind a level: themed terrain with the ball tracks carved into it as
 * grooves, a hole at each track end and a platform under the cannon. Register stores one loader
 * per level; running it only fixes the size, and Make does the painting later, on first use. Make
 * gathers theme, tracks, cannon position and seed and hands them to Paint, which builds one
 * distance-to-track field that drives both the groove shading and the placing of decorations. The
 * layers in Paint go from back to front, and the groove shading reads the pixels already there, so
 * their order matters. Missing or unreadable level data leaves out the grooves or the platform and
 * does not stop the picture.
 */
#include "scenes/art/BackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Input.h"
#include "core/Json.h"
#include "core/Log.h"
#include "core/PixelPainter.h"
#include "core/Resources.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtPaths.h"
#include "scenes/art/TerrainArt.h"

namespace lp {

namespace {

// Stands for "no track near" in the squared field. Its root is 1e6 pixels, so such pixels fall
// outside every groove band and count as free room for decorations.
constexpr float kFar = 1e12f;
/// Light from the upper left, picture coordinates (y down).
constexpr float kLightX = -0.6f, kLightY = -0.8f;

// Needs e0 and e1 to differ, since their difference is the divisor. Halfway between the edges t is
// 0.5 and the result 0.25 * 2 = 0.5; outside them it stays at 0 or 1.
inline float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Gives a track only when at least two usable points were read, which later code relies on for
// segments and for both end holes. A missing file returns nothing without a log entry, as it is
// normal while LoadTracks tries its names.
std::optional<std::vector<Vec3>> ReadTrack(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    try {
        Json j = Json::parse(*text);
        std::vector<Vec3> pts;
        for (const Json& p : j.at("pathPointList")) {
            // An entry that is no array or is too short is skipped alone, whereas a coordinate of
            // the wrong type throws and discards the whole track.
            if (!p.is_array() || p.size() < 2) continue;
            float z = p.size() > 2 ? p[2].get<float>() : 0.0f;
            pts.push_back({p[0].get<float>(), p[1].get<float>(), z});
        }
        if (pts.size() >= 2) return pts;
    } catch (const std::exception& e) {
        Log::Warning("背景: 轨道数据无法读取 " + path + ": " + e.what());
    }
    return std::nullopt;
}

/// Squared pixel distance from every pixel to the nearest track segment, within `reach`.
std::vector<float> DistanceField(const std::vector<std::vector<Vec2>>& tracks, int w, int h,
                                 float reach) {
    // Distances stay squared while minima are taken, which spares a root per pixel and segment;
    // Paint takes the roots once at the end.
    std::vector<float> d2(static_cast<size_t>(w) * h, kFar);
    for (const auto& pts : tracks) {
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[i + 1];
            // Only the segment's bounding box grown by `reach` is visited, clipped to the picture
            // with x1 and y1 exclusive. A segment wholly outside gives an empty range. Values up
            // to `reach` are exact; beyond it a pixel may hold a larger distance or still kFar.
            int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
            int x1 = std::min(w, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)) + 1);
            int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
            int y1 = std::min(h, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)) + 1);
            float vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
            // Two equal points give a zero-length segment. With inv at 0, t becomes 0 and the
            // distance is measured to that point instead of dividing by zero.
            float inv = len2 > 0 ? 1.0f / len2 : 0.0f;
            for (int y = y0; y < y1; ++y) {
                float wy = y + 0.5f - a.y;
                float* row = &d2[static_cast<size_t>(y) * w];
                for (int x = x0; x < x1; ++x) {
                    float wx = x + 0.5f - a.x;
                    float t = Clamp01((wx * vx + wy * vy) * inv);
                    float dx = wx - vx * t, dy = wy - vy * t;
                    float q = dx * dx + dy * dy;
                    // Keeping the minimum over all segments and tracks makes crossing tracks merge
                    // into one groove, without a wall between them.
                    if (q < row[x]) row[x] = q;
                }
            }
        }
    }
    return d2;
}

/// Drops points that lie within `tolerance` pixels of the line through their neighbours: the
/// straight runs of a track collapse to single segments, its curves keep their points.
std::vector<Vec2> Simplify(const std::vector<Vec2>& pts, float tolerance) {
    // Greedy: the chord from the last kept point is stretched until a point between strays from
    // it, then the point before the chord's end is kept. For (0,0), (1,0), (2,0), (2,1) and
    // tolerance 0.3, the chord to (2,1) misses (1,0) by 0.45, so (2,0) is kept and (1,0) dropped.
    // The first and last points survive, so the end holes stay in place.
    if (pts.size() < 3) return pts;
    std::vector<Vec2> out{pts[0]};
    size_t anchor = 0;
    for (size_t end = 2; end < pts.size(); ++end) {
        Vec2 a = pts[anchor], b = pts[end];
        float vx = b.x - a.x, vy = b.y - a.y, len = std::sqrt(vx * vx + vy * vy);
        // A chord that returns exactly to its anchor has no direction; rejecting it also protects
        // the divisions by len below.
        bool fits = len > 0;
        for (size_t k = anchor + 1; fits && k < end; ++k) {
            float off = std::abs((pts[k].x - a.x) * vy - (pts[k].y - a.y) * vx) / len;
            float along = ((pts[k].x - a.x) * vx + (pts[k].y - a.y) * vy) / len;
            // The `along` test rejects points behind the anchor or past the chord's end, so a
            // track that doubles back on itself is not flattened.
            fits = off <= tolerance && along >= 0 && along <= len;
        }
        if (!fits) {
            anchor = end - 1;
            out.push_back(pts[anchor]);
        }
    }
    out.push_back(pts.back());
    return out;
}

/// Doubles a picture's size with bilinear filtering (samples at a quarter and three quarters
/// between source pixels, so the weights are 1:3), in integers.
void Upscale2x(const Texture& src, Texture& dst) {
    // The target must be at least twice as wide as the source, because every source pixel writes
    // two target pixels into a row of dw. Both passes weight by 3 and 1, so the sums are scaled by
    // 16 and divided only once, which avoids rounding twice.
    const int sw = src.width(), sh = src.height(), dw = dst.width();
    const auto& sp = src.pixels();
    auto& dp = dst.pixels();
    // each source row widened to the target width, times 4
    std::vector<uint16_t> wide(static_cast<size_t>(sh) * dw * 4);
    for (int y = 0; y < sh; ++y) {
        const uint8_t* row = &sp[static_cast<size_t>(y) * sw * 4];
        uint16_t* out = &wide[static_cast<size_t>(y) * dw * 4];
        for (int i = 0; i < sw; ++i) {
            // At the borders the edge pixel stands in for its missing neighbour, so the outermost
            // columns keep their colour.
            const uint8_t* left = row + std::max(i - 1, 0) * 4;
            const uint8_t* mid = row + i * 4;
            const uint8_t* right = row + std::min(i + 1, sw - 1) * 4;
            uint16_t* o = out + i * 8;
            for (int ch = 0; ch < 4; ++ch) {
                o[ch] = static_cast<uint16_t>(3 * mid[ch] + left[ch]);
                o[4 + ch] = static_cast<uint16_t>(3 * mid[ch] + right[ch]);
            }
        }
    }
    for (int y = 0; y < dst.height(); ++y) {
        // Rows 2i and 2i + 1 both lean on source row i; the even one borrows from the row above,
        // the odd one from the row below. Row 2 is thus 3 parts row 1 and 1 part row 0.
        int i = y / 2;
        int near = std::min(i, sh - 1);
        int far = (y % 2 == 0) ? std::max(i - 1, 0) : std::min(i + 1, sh - 1);
        const uint16_t* a = &wide[static_cast<size_t>(near) * dw * 4];
        const uint16_t* b = &wide[static_cast<size_t>(far) * dw * 4];
        uint8_t* o = &dp[static_cast<size_t>(y) * dw * 4];
        // The 8 rounds to nearest. Full white gives (3 * 1020 + 1020 + 8) / 16 = 255, so the byte
        // cannot overflow.
        for (int k = 0; k < dw * 4; ++k) o[k] = static_cast<uint8_t>((3 * a[k] + b[k] + 8) / 16);
    }
}

inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

/// Carves the channel, its lit lip and the soft shadow around it into the ground.
void ShadeGrooves(Texture& tex, const std::vector<float>& dist, float ppu,
                  const TerrainArt::GroovePalette& pal) {
    // `dist` holds plain pixel distances, not squared ones. Going outwards, a pixel lies in the
    // channel, the lip or the shadow; those at `outer` or beyond are left untouched.
    const int w = tex.width(), h = tex.height();
    const float rg = BackgroundArt::kGrooveHalfWidth * ppu;
    const float lip = 0.075f * ppu, shadow = 0.16f * ppu;
    const float outer = rg + lip + shadow;
    auto& px = tex.pixels();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float d = dist[static_cast<size_t>(y) * w + x];
            if (d >= outer) continue;
            // outward direction from the track centre, from the field's slope
            float gx = dist[static_cast<size_t>(y) * w + std::min(x + 1, w - 1)] -
                       dist[static_cast<size_t>(y) * w + std::max(x - 1, 0)];
            float gy = dist[static_cast<size_t>(std::min(y + 1, h - 1)) * w + x] -
                       dist[static_cast<size_t>(std::max(y - 1, 0)) * w + x];
            // The distance grows away from the track, so its slope points outwards, and the light
            // vector has length 1, which keeps `facing` within -1..1. On the centre line the slope
            // vanishes and `facing` is set to 0 rather than divided by almost nothing.
            float gl = std::sqrt(gx * gx + gy * gy);
            float facing = gl > 1e-4f ? (gx * kLightX + gy * kLightY) / gl : 0.0f;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            Color ground{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
            float lum = 0.3f * ground.r + 0.59f * ground.g + 0.11f * ground.b;

            // the channel: darker towards its walls; the wall facing away from the light is in
            // shade, the far wall catches it
            float t = Clamp01(d / rg);
            Color floor = ArtKit::Mix(pal.floor, pal.wall, t * t);
            // The ground's own brightness shows through the channel: luminance 0 gives a factor of
            // 0.82, 0.5 gives 1.0 and 1 gives 1.18. At the wall (t = 1) the light term then ranges
            // from 0.58 for facing 1 to 1.42 for facing -1.
            float shade = (0.82f + 0.36f * lum) * (1.0f - 0.42f * t * t * facing);
            Color channel = ArtKit::Scale(floor, shade);
            // the lip: a rounded ridge, bright on the side facing the light
            float s = Clamp01((d - rg) / lip);
            // The cosine changes sign across the ridge, so its inner and outer slopes get opposite
            // shading: with facing 1 the factor runs from 0.68 at the channel to 1.32 at the
            // outside.
            float lipShade = 1.0f - 0.32f * facing * std::cos(kPi * s);
            Color lipColour = ArtKit::Scale(
                ArtKit::Mix(ground, pal.rim, 0.6f * std::sin(kPi * (0.15f + 0.85f * s)) + 0.15f),
                lipShade);
            // outside: the ground in the lip's soft shadow
            float o = Clamp01((d - rg - lip) / shadow);
            // Darkening falls from 30% beside the lip to nothing at `outer`, so no seam shows
            // where the loop stops touching pixels.
            Color shaded = ArtKit::Scale(ground, 1.0f - 0.3f * (1 - o) * (1 - o));

            // Coverage fades over one pixel to smooth the edges: 1 at rg - 0.5, 0.5 at rg, 0 at rg
            // + 0.5. The lip is mixed over the shadowed ground first and the channel over both.
            float inChannel = Clamp01(rg - d + 0.5f);
            float inLip = Clamp01(rg + lip - d + 0.5f);
            Color c = ArtKit::Mix(shaded, lipColour, inLip);
            c = ArtKit::Mix(c, channel, inChannel);
            p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b);
        }
    }
}

// Drawn from back to front, as each layer hides the middle of the one before. The far end of a
// track (`end`) gets a larger hole, studs and a glowing swirl.
void DrawHole(Texture& tex, Vec2 c, float ppu, const TerrainArt::GroovePalette& pal, bool end) {
    const float r = (end ? 0.4f : 0.33f) * ppu;
    PixelPainter::SoftCircle(tex, {c.x + 0.05f * ppu, c.y + 0.07f * ppu}, r * 1.6f,
                             ArtKit::Alpha(Color::Black(), 0.45f), 1.3f);
    // collar
    ArtKit::OutlinedCircle(tex, c, r * 1.22f, pal.ring, ArtKit::Scale(pal.ring, 0.35f), 2.0f);
    PixelPainter::FillCircleGradient(tex, c, r * 1.2f, ArtKit::Mix(pal.ring, Color::White(), 0.35f),
                                     ArtKit::Scale(pal.ring, 0.7f),
                                     {c.x - r * 0.6f, c.y - r * 0.8f});
    if (end) {
        for (int i = 0; i < 8; ++i) {
            float a = (22.5f + i * 45.0f) * kDegToRad;
            // Studs centred at 1.1 r with radius 0.1 r span 1.0 r to 1.2 r, just filling the
            // collar between the pit and its edge.
            Vec2 q{c.x + std::cos(a) * r * 1.1f, c.y + std::sin(a) * r * 1.1f};
            ArtKit::OutlinedCircle(tex, q, r * 0.1f, ArtKit::Mix(pal.ring, Color::White(), 0.5f),
                                   ArtKit::Scale(pal.ring, 0.4f), 1.0f);
        }
    }
    // the pit
    PixelPainter::FillCircle(tex, c, r, ArtKit::Scale(pal.ring, 0.25f));
    PixelPainter::FillCircleGradient(tex, c, r * 0.97f, Color::Rgb(4, 3, 6),
                                     ArtKit::Scale(pal.floor, 0.6f),
                                     {c.x + r * 0.15f, c.y + r * 0.2f});
    if (end) {
        PixelPainter::SoftCircle(tex, c, r * 0.9f, ArtKit::Alpha(pal.glow, 0.45f), 2.5f);
        for (int i = 0; i < 3; ++i) {
            // Three arcs of 150 degrees start 120 degrees apart at radii 0.35, 0.53 and 0.71 r, so
            // they overlap in angle but not in radius and read as a spiral.
            auto arc =
                ArtKit::ArcPoints(c, r * (0.35f + 0.18f * i), i * 120.0f, i * 120.0f + 150.0f, 12);
            PixelPainter::DrawPolyline(tex, arc, 2.0f, ArtKit::Alpha(pal.glow, 0.5f));
        }
    }
}

void DrawPlatform(Texture& tex, Vec2 c, float ppu, const TerrainArt::GroovePalette& pal) {
    const float r = 0.72f * ppu;
    PixelPainter::SoftCircle(tex, {c.x + 0.06f * ppu, c.y + 0.09f * ppu}, r * 1.3f,
                             ArtKit::Alpha(Color::Black(), 0.4f), 1.4f);
    ArtKit::OutlinedCircle(tex, c, r, ArtKit::Mix(pal.ring, Color::White(), 0.15f),
                           ArtKit::Scale(pal.ring, 0.35f), 2.5f);
    PixelPainter::FillCircleGradient(tex, c, r * 0.96f, ArtKit::Mix(pal.ring, Color::White(), 0.3f),
                                     ArtKit::Scale(pal.ring, 0.75f),
                                     {c.x - r * 0.5f, c.y - r * 0.6f});
    PixelPainter::StrokeCircle(tex, c, r * 0.78f, 2.0f,
                               ArtKit::Alpha(ArtKit::Scale(pal.ring, 0.45f), 0.8f));
    for (int i = 0; i < 12; ++i) {
        float a = i * 30.0f * kDegToRad;
        // The ticks run from 0.8 r to 0.94 r, between the ring at 0.78 r and the edge of the top
        // face at 0.96 r.
        PixelPainter::DrawLine(tex, {c.x + std::cos(a) * r * 0.8f, c.y + std::sin(a) * r * 0.8f},
                               {c.x + std::cos(a) * r * 0.94f, c.y + std::sin(a) * r * 0.94f}, 2.0f,
                               ArtKit::Alpha(ArtKit::Scale(pal.ring, 0.45f), 0.8f));
    }
    PixelPainter::FillCircleGradient(tex, c, r * 0.55f, ArtKit::Scale(pal.ring, 0.85f),
                                     ArtKit::Scale(pal.ring, 0.6f),
                                     {c.x + r * 0.2f, c.y + r * 0.25f});
}

void Vignette(Texture& tex) {
    const int w = tex.width(), h = tex.height();
    auto& px = tex.pixels();
    for (int y = 0; y < h; ++y) {
        float vy = (y + 0.5f) / h * 2 - 1;
        for (int x = 0; x < w; ++x) {
            float vx = (x + 0.5f) / w * 2 - 1;
            float r = vx * vx * 0.8f + vy * vy * 0.6f;
            float f = 1.0f - 0.32f * SmoothStep(0.35f, 1.3f, r);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(p[0] * f), p[1] = static_cast<uint8_t>(p[1] * f);
            p[2] = static_cast<uint8_t>(p[2] * f);
        }
    }
}

}  // namespace

// Fifteen levels share a theme: 1 to 15 give 0, 16 gives 1. Later levels stay on the last theme.
int BackgroundArt::ThemeOfLevel(int level) {
    if (level < 1) return 0;
    return std::min(TerrainArt::kThemeCount - 1, (level - 1) / 15);
}

// The halves are tried only when the plain name yields no usable track, and one half alone is
// accepted. The result may be empty, in which case Paint draws ground without grooves.
std::vector<std::vector<Vec3>> BackgroundArt::LoadTracks(int level) {
    const std::string base = "MapConfig/Map_" + std::to_string(level);
    std::vector<std::vector<Vec3>> tracks;
    if (auto one = ReadTrack(base)) {
        tracks.push_back(std::move(*one));
    } else {
        for (const char* half : {"_A", "_B"})
            if (auto t = ReadTrack(base + half)) tracks.push_back(std::move(*t));
    }
    if (tracks.empty()) Log::Warning("背景: 关卡没有轨道数据 " + base);
    return tracks;
}

// The file stores hundredths of a world unit, so 250 becomes 2.5. Missing text, a missing level
// and malformed data all give nullopt, and Paint then draws no platform.
std::optional<Vec2> BackgroundArt::CannonPosition(int level) {
    auto text = Resources::LoadText("GameData/LevelPropPosition");
    if (!text) return std::nullopt;
    try {
        Json j = Json::parse(*text);
        const Json& s = j.at("Shoot").at(std::to_string(level));
        return Vec2{s.at(0).get<float>() * 0.01f, s.at(1).get<float>() * 0.01f};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// World y points up and picture y down, so y is measured from the top edge of kWorldRect.
Vec2 BackgroundArt::ToPixel(Vec2 world, int w, int h) {
    return {(world.x - kWorldRect.x) / kWorldRect.w * w,
            (kWorldRect.y + kWorldRect.h - world.y) / kWorldRect.h * h};
}

// Every track passed in needs at least one point, because the end holes use its front and back.
TexturePtr BackgroundArt::Paint(int theme, const std::vector<std::vector<Vec3>>& tracks,
                                std::optional<Vec2> cannon, uint32_t seed, int w, int h) {
    auto tex = ArtKit::NewTexture(w, h, "background");
    // Taken from the width alone and used for both axes, so w and h must keep the proportions of
    // kWorldRect.
    const float ppu = w / kWorldRect.w;
    const auto pal = TerrainArt::Groove(theme);
    // the ground is soft: paint it at half size and enlarge it; grooves and holes stay sharp
    Texture ground(std::max(1, w / 2), std::max(1, h / 2));
    // The scale shrinks with the ground picture, so terrain features keep their world size after
    // the enlargement.
    TerrainArt::PaintGround(theme, ground, ppu * ground.width() / w, seed);
    // Applied before the details are drawn, so decorations, grooves and holes near the edges are
    // not darkened.
    Vignette(ground);
    Upscale2x(ground, *tex);

    std::vector<std::vector<Vec2>> lines;
    for (const auto& t : tracks) {
        std::vector<Vec2> px;
        px.reserve(t.size());
        for (const Vec3& p : t) px.push_back(ToPixel({p.x, p.y}, w, h));
        lines.push_back(Simplify(px, 0.3f));
    }
    // Must exceed the groove's half width plus lip and shadow in ShadeGrooves, 0.075 + 0.16 =
    // 0.235 units. Widening those bands without raising 0.24 would cut the shadow off at the
    // field's edge.
    const float reach = (kGrooveHalfWidth + 0.24f) * ppu;
    std::vector<float> dist = DistanceField(lines, w, h, reach);
    for (float& d : dist) d = std::sqrt(d);

    // decorations keep away from the tracks and from the cannon's platform
    std::vector<float> room = dist;
    Vec2 cannonPx;
    if (cannon) {
        cannonPx = ToPixel(*cannon, w, h);
        const int reachPx = static_cast<int>(2.0f * ppu);
        const int y0 = std::max(0, static_cast<int>(cannonPx.y) - reachPx);
        const int y1 = std::min(h, static_cast<int>(cannonPx.y) + reachPx);
        const int x0 = std::max(0, static_cast<int>(cannonPx.x) - reachPx);
        const int x1 = std::min(w, static_cast<int>(cannonPx.x) + reachPx);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                float dx = x + 0.5f - cannonPx.x, dy = y + 0.5f - cannonPx.y;
                float& r = room[static_cast<size_t>(y) * w + x];
                // Room is 0 at half a unit from the cannon's centre and negative inside. The
                // smaller value wins, so a nearby track still counts.
                r = std::min(r, std::sqrt(dx * dx + dy * dy) - 0.5f * ppu);
            }
    }
    TerrainArt::PaintDecorations(theme, *tex, ppu, room, seed);
    if (cannon) DrawPlatform(*tex, cannonPx, ppu, pal);
    // Comes after the decorations and the platform, since it tints whatever lies under the lip and
    // shadow; the holes follow to cover the groove ends.
    ShadeGrooves(*tex, dist, ppu, pal);
    for (const auto& l : lines) {
        DrawHole(*tex, l.front(), ppu, pal, false);
        DrawHole(*tex, l.back(), ppu, pal, true);
    }
    tex->smooth = true;
    tex->Touch();
    return tex;
}

std::pair<int, int> BackgroundArt::SizeForScreen(int screenW, int screenH) {
    // Without a known screen size the base size is used, which also avoids dividing by zero.
    if (screenW <= 0 || screenH <= 0) return {kWidth, kHeight};
    // The camera's half-height by screen shape, as the game scene sets it.
    const float ratio = static_cast<float>(screenH) / static_cast<float>(screenW);
    // A 1080 x 1920 screen has ratio 1.78 and gets 5.6, so a world unit covers 1920 / 11.2 = 171
    // screen pixels. A 3:4 screen (1.33) gets 4.6.
    const float halfHeight = ratio >= 1.8f ? 6.2f : (ratio >= 1.3f && ratio < 1.4f ? 4.6f : 5.6f);
    const float onScreen = static_cast<float>(screenH) / (2.0f * halfHeight);
    // The picture is never smaller than the base size, and kMaxScale limits memory and painting
    // time on dense screens.
    const float scale = std::clamp(onScreen / kPixelsPerUnit, 1.0f, kMaxScale);
    // Multiples of four: the ground is painted at half size and doubled.
    auto even = [scale](int base) { return static_cast<int>(std::ceil(base * scale / 4.0f)) * 4; };
    return {even(kWidth), even(kHeight)};
}

TexturePtr BackgroundArt::Make(int level) {
    const auto [w, h] = SizeForScreen(Screen::width(), Screen::height());
    // The seed depends on the level alone, so a level's terrain is seeded alike each time it is
    // painted. The unsigned multiplication may wrap, which is well defined.
    auto tex = Paint(ThemeOfLevel(level), LoadTracks(level), CannonPosition(level),
                     static_cast<uint32_t>(level) * 2654435761u + 17u, w, h);
    tex->name = ArtPaths::LevelBackground(level);
    return tex;
}

void BackgroundArt::Register() {
    // painted when first drawn: a headless game never spends the 25-60 ms or the 2-12 MB
    for (int level = 1; level <= 75; ++level) {
        std::string path = ArtPaths::LevelBackground(level);
        // Level and path are captured by value because the loader runs after this loop has ended.
        Resources::RegisterTexture(path, [level, path] {
            // sized when first loaded: by then the screen's size is known
            const auto [w, h] = SizeForScreen(Screen::width(), Screen::height());
            // Deferred expects a picture of exactly this size, so the loader and Make must go on
            // deriving it the same way.
            return ArtKit::Deferred(w, h, path, [level] { return Make(level); });
        });
    }
}

}  // namespace lp
