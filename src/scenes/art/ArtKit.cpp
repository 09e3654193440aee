/*
 * Shared drawing helpers for the generated art: colour conversion, texture, sprite and material
 * creation, point lists for shapes, and glossy or shadowed finishes. The usual path is to create a
 * texture, paint it through these helpers and PixelPainter, then wrap it as a sprite. Shapes are
 * painted in layers, dark or wide ones first, so the order of calls within a helper decides what
 * stays visible. Coordinates are pixels with y growing downwards.
 */
#include "scenes/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Log.h"

namespace lp {

namespace {

/// Signed distance to a rounded rectangle (negative inside), pixel coordinates.
float RoundedRectDistance(float px, float py, Rect r, float radius) {
    // Symmetry folds the point into one quadrant, then q is its offset from the centre of that
    // corner's arc. For a 20 by 10 rectangle with radius 3, the middle gives q = (-7, -2) and so
    // -2 - 3 = -5, the distance to the nearest side.
    float hx = r.w * 0.5f, hy = r.h * 0.5f;
    // Limits the radius to between 0 and half the shorter side. GlossyRoundedRect relies on this,
    // because its radius less the rim can fall below zero.
    float rad = std::clamp(radius, 0.0f, std::min(hx, hy));
    float qx = std::abs(px - (r.x + hx)) - (hx - rad);
    float qy = std::abs(py - (r.y + hy)) - (hy - rad);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
}

/// A rounded rectangle filled with a vertical gradient from `top` to `bottom`.
void RoundedRectGradient(Texture& tex, Rect r, float radius, Color top, Color bottom) {
    // One pixel is added on each side for the soft edge, then the range is cut to the texture, so
    // a shape may hang over the border.
    int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(r.y)) - 1);
    int x1 = std::min(tex.width(), static_cast<int>(std::ceil(r.x + r.w)) + 1);
    int y1 = std::min(tex.height(), static_cast<int>(std::ceil(r.y + r.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        // Sampled at the pixel's centre, 0 at the top and 1 at the bottom. A rectangle without
        // height takes the top colour instead of dividing by zero.
        float t = r.h > 0 ? Clamp01((y + 0.5f - r.y) / r.h) : 0.0f;
        Color c = ArtKit::Mix(top, bottom, t);
        for (int x = x0; x < x1; ++x) {
            // Turns distance into coverage over one pixel: a centre on the edge gets 0.5, half a
            // pixel inside gets 1, half a pixel outside gets 0.
            float cov = Clamp01(0.5f - RoundedRectDistance(x + 0.5f, y + 0.5f, r, radius));
            if (cov > 0) PixelPainter::BlendOver(tex, x, y, c, cov);
        }
    }
}

}  // namespace

// Hue is in degrees and may be any finite value; the rest is used as given. Hue 120 at full s and
// v gives hp = 2 and x = 0, so the third branch yields pure green.
Color ArtKit::Hsv(float h, float s, float v, float a) {
    h = std::fmod(h, 360.0f);
    // fmod keeps the sign, so -30 has to be lifted to 330 before a sector is chosen.
    if (h < 0) h += 360.0f;
    float c = v * s, hp = h / 60.0f, x = c * (1 - std::abs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    float m = v - c;
    return {r + m, g + m, b + m, a};
}

// The reverse of Hsv, without alpha. Black gets saturation 0, and greys get hue 0 because they
// have none.
void ArtKit::ToHsv(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    h = 0;
    // Leaves before the divisions by d, which is zero or nearly so for a grey.
    if (d <= 1e-6f) return;
    if (mx == c.r)
        h = 60 * std::fmod((c.g - c.b) / d, 6.0f);
    else if (mx == c.g)
        h = 60 * ((c.b - c.r) / d + 2);
    else
        h = 60 * ((c.r - c.g) / d + 4);
    // Only the red branch can go negative, when blue exceeds green: (1, 0, 0.5) gives -30, which
    // becomes 330.
    if (h < 0) h += 360;
}

TexturePtr ArtKit::NewTexture(int w, int h, const std::string& name) {
    auto tex = std::make_shared<Texture>(w, h);
    tex->name = name;
    return tex;
}

// Hands the painter and its step count to the texture instead of painting here.
TexturePtr ArtKit::NewTexture(int w, int h, const std::string& name, Texture::Painter paint,
                              int steps) {
    auto tex = std::make_shared<Texture>(w, h, std::move(paint), steps);
    tex->name = name;
    return tex;
}

// Wraps a function that makes a complete texture as a painter for one of known size. The result
// must be exactly w by h; if it is null or differs, a warning is logged and the pixels are left as
// they were.
TexturePtr ArtKit::Deferred(int w, int h, const std::string& name,
                            std::function<TexturePtr()> make) {
    // `make` and `name` are held by value, as the painter can outlive this call.
    return NewTexture(w, h, name, [make = std::move(make), name](Texture& tex) {
        TexturePtr made = make();
        if (!made || made->width() != tex.width() || made->height() != tex.height()) {
            Log::Warning("图片生成失败或尺寸不符: " + name);
            return;
        }
        // Takes the pixel buffer instead of copying it, so `make` should return a texture that
        // nothing else uses: a shared one would lose its pixels.
        tex.pixels() = std::move(made->pixels());
        tex.smooth = made->smooth;
    });
}

SpritePtr ArtKit::Wrap(TexturePtr tex, float ppu, Vec2 pivot, float border) {
    // Has to come before the next line, which moves `tex` away and leaves it null. The same
    // `border` then goes to all four sides.
    tex->Touch();
    auto s = Sprite::FromTexture(std::move(tex), ppu);
    s->pivot = pivot;
    s->borderL = s->borderB = s->borderR = s->borderT = border;
    return s;
}

MaterialPtr ArtKit::PlainMaterial(const std::string& name, TexturePtr tex, bool additive,
                                  Color tint) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->mainTexture = std::move(tex);
    m->additive = additive;
    m->color = tint;
    return m;
}

// The line is stroked at twice the outline's width, centred on the edge, and the fill then covers
// its inner half. An outline of 3 strokes 6 and leaves 3 outside. Since the line colour also lies
// under the fill, a translucent fill is tinted by it.
void ArtKit::OutlinedPolygon(Texture& tex, const std::vector<Vec2>& pts, Color fill, Color line,
                             float outline) {
    if (outline > 0) {
        PixelPainter::FillPolygon(tex, pts, line);
        PixelPainter::DrawPolyline(tex, pts, outline * 2, line, true);
    }
    PixelPainter::FillPolygon(tex, pts, fill);
}

// The outline is added outside `r`, so the whole disc has radius r + outline.
void ArtKit::OutlinedCircle(Texture& tex, Vec2 c, float r, Color fill, Color line, float outline) {
    if (outline > 0) PixelPainter::FillCircle(tex, c, r + outline, line);
    PixelPainter::FillCircle(tex, c, r, fill);
}

// Adds the outline on both sides: width 10 with outline 2 is a stroke of 14 under one of 10.
void ArtKit::OutlinedPolyline(Texture& tex, const std::vector<Vec2>& pts, float width, Color fill,
                              Color line, float outline, bool closed) {
    if (outline > 0) PixelPainter::DrawPolyline(tex, pts, width + outline * 2, line, closed);
    PixelPainter::DrawPolyline(tex, pts, width, fill, closed);
}

// Alternates tips at `r` with notches at r * inner, so `inner` is a fraction. The -90 makes the
// first tip point up when rot is 0; five points give ten vertices 36 degrees apart.
std::vector<Vec2> ArtKit::StarPoints(Vec2 c, float r, float inner, int points, float rot) {
    std::vector<Vec2> p;
    for (int i = 0; i < points * 2; ++i) {
        float a = (rot - 90.0f + i * 180.0f / points) * kDegToRad;
        float rr = (i % 2 == 0) ? r : r * inner;
        p.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
    }
    return p;
}

// Samples a heart curve whose x runs from -16 to 16, so size 34 gives a half-width of 32. Adding
// 2.5 centres it vertically, and subtracting y turns it upright, as pixel rows grow downwards.
std::vector<Vec2> ArtKit::HeartPoints(Vec2 c, float size) {
    std::vector<Vec2> p;
    for (int i = 0; i < 64; ++i) {
        float t = i / 64.0f * 2 * kPi;
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        p.push_back({c.x + x / 17.0f * size, c.y - (y + 2.5f) / 17.0f * size});
    }
    return p;
}

// The first corner points up when rot is 0. It is not repeated at the end, so a caller drawing the
// outline must close it.
std::vector<Vec2> ArtKit::RegularPolygon(Vec2 c, float r, int sides, float rot) {
    std::vector<Vec2> p;
    for (int i = 0; i < sides; ++i) {
        float a = (rot - 90.0f + i * 360.0f / sides) * kDegToRad;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return p;
}

// Here y is subtracted, so angles run counter-clockwise on screen, with 90 at the top, unlike in
// StarPoints and RegularPolygon. Both ends are included, giving steps + 1 points; `steps` is a
// divisor and must be at least 1.
std::vector<Vec2> ArtKit::ArcPoints(Vec2 c, float r, float fromDeg, float toDeg, int steps) {
    std::vector<Vec2> p;
    for (int i = 0; i <= steps; ++i) {
        float a = Lerp(fromDeg, toDeg, i / static_cast<float>(steps)) * kDegToRad;
        p.push_back({c.x + std::cos(a) * r, c.y - std::sin(a) * r});
    }
    return p;
}

// Layers a dark disc, a lit body at 0.9 of the radius and a highlight. The dark disc remains as a
// rim, and the highlight reaches up to 0.28 + 0.6 = 0.88 of the radius, so it stays within the
// body.
void ArtKit::GlossyDisc(Texture& tex, Vec2 c, float r, Color base) {
    PixelPainter::FillCircle(tex, c, r, Scale(base, 0.5f));
    PixelPainter::FillCircleGradient(tex, c, r * 0.9f, Mix(base, Color::White(), 0.35f),
                                     Scale(base, 0.8f), {c.x - r * 0.3f, c.y - r * 0.4f});
    // a crescent of gloss on the upper half
    PixelPainter::FillCircleGradient(tex, {c.x, c.y - r * 0.28f}, r * 0.6f,
                                     Alpha(Color::White(), 0.55f), Alpha(Color::White(), 0.0f),
                                     {c.x - r * 0.2f, c.y - r * 0.6f});
}

void ArtKit::GlossyRoundedRect(Texture& tex, Rect r, float radius, Color base) {
    // 6 percent of the shorter side but at least 2 pixels, so small buttons keep a visible rim. A
    // 100 by 50 button gets 3.
    const float rim = std::max(2.0f, std::min(r.w, r.h) * 0.06f);
    PixelPainter::FillRoundedRect(tex, r, radius, Scale(base, 0.45f));
    Rect lip{r.x + rim, r.y + rim, r.w - 2 * rim, r.h - 2 * rim};
    PixelPainter::FillRoundedRect(tex, lip, radius - rim, Scale(base, 0.72f));
    // Shorter than the lip by a tenth of the full height, at least 3, which leaves a darker band
    // below that reads as thickness. For 100 by 50, the lip is 94 by 44 and the body 94 by 39.
    Rect body{lip.x, lip.y, lip.w, lip.h - std::max(3.0f, r.h * 0.1f)};
    RoundedRectGradient(tex, body, radius - rim, Mix(base, Color::White(), 0.3f),
                        Scale(base, 0.95f));
    // The highlight covers the upper 42 percent of the body, inset by the rim at the sides.
    Rect gloss{body.x + rim, body.y + rim * 0.6f, body.w - 2 * rim, body.h * 0.42f};
    RoundedRectGradient(tex, gloss, std::max(1.0f, radius - 2 * rim), Alpha(Color::White(), 0.45f),
                        Alpha(Color::White(), 0.08f));
}

// Adds a blurred black shadow under the picture, in place. Positive offsets move it right and
// down. The texture doesn't grow, so a shadow that reaches past the border is cut off; leave room
// for offset plus blur.
void ArtKit::AddDropShadow(Texture& tex, int ox, int oy, int blur, float opacity) {
    const int w = tex.width(), h = tex.height();
    std::vector<float> a(static_cast<size_t>(w) * h, 0.0f), tmp(a.size(), 0.0f);
    const auto& px = tex.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Looks back from the shadow's pixel to the one casting it; a source outside the
            // picture leaves 0. The alpha is copied into `a` in full before any pixel is changed,
            // so the shadow doesn't feed on itself.
            int sx = x - ox, sy = y - oy;
            if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                a[static_cast<size_t>(y) * w + x] =
                    px[(static_cast<size_t>(sy) * w + sx) * 4 + 3] / 255.0f;
        }
    // two passes of a box blur, horizontal then vertical
    blur = std::max(0, blur);
    // The window is 2 * blur + 1 samples: blur 2 averages five with weight 0.2. Blur 0 gives
    // weight 1, and both passes then just copy.
    const float inv = 1.0f / (2 * blur + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Clamping the index repeats the border pixel, so the divisor stays right at the
            // edges.
            float s = 0;
            for (int k = -blur; k <= blur; ++k)
                s += a[static_cast<size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
            tmp[static_cast<size_t>(y) * w + x] = s * inv;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0;
            for (int k = -blur; k <= blur; ++k)
                s += tmp[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
            // Opacity is applied in this second pass alone; in both it would count twice.
            a[static_cast<size_t>(y) * w + x] = s * inv * opacity;
        }
    // put the shadow under what is there: result = picture over shadow
    auto& p = tex.pixels();
    // Colours are not premultiplied, and black adds nothing to them, so the old colour is just
    // scaled by its share of the new alpha. With both alphas at about 0.5 the result is 0.75, and
    // a channel of 200 becomes 133.
    for (size_t i = 0; i < a.size(); ++i) {
        uint8_t* q = &p[i * 4];
        float sa = a[i], fa = q[3] / 255.0f;
        float outA = fa + sa * (1 - fa);
        // Nothing is visible here, and dividing by outA would be a division by zero.
        if (outA <= 0) continue;
        for (int ch = 0; ch < 3; ++ch) q[ch] = static_cast<uint8_t>(std::lround(q[ch] * fa / outA));
        q[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
    }
}

}  // namespace lp
