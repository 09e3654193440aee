/*
 * Paints antialiased shapes, gradients, noise and copied images straight into the bytes of an RGBA
 * texture. Most painters take the same path: float bounds become a clipped pixel box, each pixel
 * centre in it gets a distance to the shape, the distance becomes a coverage, and the colour is
 * blended with its alpha scaled by that coverage. Polylines and polygons first gather coverage in
 * a float mask and blend it once at the end, so parts that overlap do not darken a translucent
 * colour. Alpha is straight, not premultiplied, throughout. No state is kept between calls, so the
 * texture holds the whole result and later calls paint over earlier ones.
 */
#include "core/PixelPainter.h"

#include <algorithm>
#include <cmath>

namespace lp {

namespace {

// Half-open pixel rectangle: x1 and y1 lie one past the last pixel, so loops run while x < x1.
struct Box {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

// Rounds outward so that partly touched pixels are kept: 2.3 to 5.1 gives x0 = 2 and x1 = 6,
// pixels 2 to 5. A shape wholly off one side has both ends clamped to the same edge, which makes
// the box empty. The painters index rows without further checks, so they rely on this clipping.
Box ClipBox(const Texture& t, float minX, float minY, float maxX, float maxY) {
    // NaN or infinite bounds come from broken input: nothing to paint
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
        !std::isfinite(maxY) || minX > maxX || minY > maxY)
        return {0, 0, 0, 0};
    float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    // clamped before the conversion, so far-away shapes never overflow an int
    return {static_cast<int>(std::floor(std::clamp(minX, 0.0f, w))),
            static_cast<int>(std::floor(std::clamp(minY, 0.0f, h))),
            static_cast<int>(std::ceil(std::clamp(maxX, 0.0f, w))),
            static_cast<int>(std::ceil(std::clamp(maxY, 0.0f, h)))};
}

// Adding a half before the cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

/// Straight-alpha "over" of (r, g, b) with alpha a onto one RGBA pixel.
inline void Over(uint8_t* p, const Color& c, float a) {
    // Written as a negation so a NaN alpha is dropped too. Past this line a is above zero, hence
    // outA below is as well and can be divided by.
    if (!(a > 0.0f)) return;
    if (a >= 1.0f) {
        p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = 255;
        return;
    }
    constexpr float k255 = 1.0f / 255.0f;
    float da = p[3] * k255;
    // The share of the old pixel that still shows. With a = 0.5 over a stored alpha of about 0.5,
    // keep is 0.25 and outA 0.75, so the new colour weighs 0.5 / 0.75, two thirds of the result.
    float keep = da * (1.0f - a);
    float outA = a + keep;
    float inv = 1.0f / outA;
    p[0] = ToByte((c.r * a + p[0] * k255 * keep) * inv);
    p[1] = ToByte((c.g * a + p[1] * k255 * keep) * inv);
    p[2] = ToByte((c.b * a + p[2] * k255 * keep) * inv);
    p[3] = ToByte(outA);
}

// Rows lie one after another, four bytes a pixel. There is no bounds check: callers must clip x
// and y first.
inline uint8_t* At(Texture& t, int x, int y) {
    return &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
}

/// Blend of two straight-alpha colours, weighted by alpha so a clear end adds no tint.
Color Mix(Color a, Color b, float t) {
    // Halfway from opaque red to clear black, alpha is 0.5 and red is 0.5 / 0.5 = 1: still pure
    // red, only fainter.
    float alpha = Lerp(a.a, b.a, t);
    // With almost no alpha the division below would blow up, so the channels are mixed plainly and
    // the result is fully clear.
    if (alpha <= 1e-6f) return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 0};
    float inv = 1.0f / alpha;
    return {Lerp(a.r * a.a, b.r * b.a, t) * inv, Lerp(a.g * a.a, b.g * b.a, t) * inv,
            Lerp(a.b * a.a, b.b * b.a, t) * inv, alpha};
}

/// Coverage of a pixel by a shape at signed distance d (negative inside).
inline float Coverage(float d) {
    // A ramp one pixel wide centred on the edge: d = -0.5 gives 1, d = 0 gives 0.5, d = 0.5 gives
    // 0.
    return Clamp01(0.5f - d);
}

// Projects the point onto the segment and clamps to its ends, which is what gives strokes their
// round caps. A segment of no length has t = 0 and measures the distance to a point.
float SegmentDistance(float px, float py, Vec2 a, Vec2 b) {
    float vx = b.x - a.x, vy = b.y - a.y;
    float wx = px - a.x, wy = py - a.y;
    float len2 = vx * vx + vy * vy;
    float t = len2 > 0 ? Clamp01((wx * vx + wy * vy) / len2) : 0.0f;
    float dx = wx - vx * t, dy = wy - vy * t;
    return std::sqrt(dx * dx + dy * dy);
}

// The slope is zero at 0 and 1, so noise cells join without visible creases.
inline float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Depends on its arguments alone, so the same cell and seed give the same value on each call. The
// arithmetic is unsigned, where overflow wraps by definition, and negative coordinates convert
// cleanly.
uint32_t PixelPainter::Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// The one painter that takes a bare pixel position, so it does its own bounds check; pixels
// outside are ignored.
void PixelPainter::BlendOver(Texture& tex, int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= tex.width() || y >= tex.height()) return;
    Over(At(tex, x, y), color, color.a * Clamp01(coverage));
}

// The mask holds w * h values row by row, and the rectangle must already lie inside the texture
// and not be empty. Clamping here absorbs sums that rounding pushed slightly above 1.
void PixelPainter::CompositeMask(Texture& tex, int x0, int y0, int w, int h,
                                 const std::vector<float>& mask, Color color) {
    for (int y = 0; y < h; ++y) {
        uint8_t* row = At(tex, x0, y0 + y);
        const float* m = &mask[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) Over(row + 4 * x, color, color.a * Clamp01(m[x]));
    }
}

void PixelPainter::FillCircle(Texture& tex, Vec2 c, float radius, Color color) {
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
    // the radius.
    Box b = ClipBox(tex, c.x - radius - 1, c.y - radius - 1, c.x + radius + 1, c.y + radius + 1);
    for (int y = b.y0; y < b.y1; ++y) {
        // Distances are taken at pixel centres, hence the half.
        float dy = y + 0.5f - c.y;
        uint8_t* row = At(tex, 0, y);
        for (int x = b.x0; x < b.x1; ++x) {
            float dx = x + 0.5f - c.x;
            float cov = Coverage(std::sqrt(dx * dx + dy * dy) - radius);
            if (cov > 0) Over(row + 4 * x, color, color.a * cov);
        }
    }
}

void PixelPainter::StrokeCircle(Texture& tex, Vec2 c, float radius, float width, Color color) {
    float outer = radius + width * 0.5f + 1;
    Box b = ClipBox(tex, c.x - outer, c.y - outer, c.x + outer, c.y + outer);
    for (int y = b.y0; y < b.y1; ++y) {
        float dy = y + 0.5f - c.y;
        uint8_t* row = At(tex, 0, y);
        for (int x = b.x0; x < b.x1; ++x) {
            float dx = x + 0.5f - c.x;
            // Distance to the ring's middle line, less half the width. With radius 10 and width 4,
            // a pixel 11 from the centre gets 1 - 2 = -1 and is fully covered.
            float d = std::abs(std::sqrt(dx * dx + dy * dy) - radius) - width * 0.5f;
            float cov = Coverage(d);
            if (cov > 0) Over(row + 4 * x, color, color.a * cov);
        }
    }
}

// The colour runs from inner at the focus to outer at the rim along each ray, so an off-centre
// focus shifts the highlight while the disc's outline stays put.
void PixelPainter::FillCircleGradient(Texture& tex, Vec2 c, float radius, Color inner, Color outer,
                                      Vec2 focus) {
    // keep the focus inside the disc so every ray from it meets the rim once
    Vec2 m = focus - c;
    float ml = m.Length();
    // A focus too far out is pulled back along its own direction to 98% of the radius.
    if (ml > radius * 0.98f && ml > 0) m = m * (radius * 0.98f / ml);
    float m2 = m.x * m.x + m.y * m.y, r2 = radius * radius;
    Box b = ClipBox(tex, c.x - radius - 1, c.y - radius - 1, c.x + radius + 1, c.y + radius + 1);
    for (int y = b.y0; y < b.y1; ++y) {
        float py = y + 0.5f - c.y;
        uint8_t* row = At(tex, 0, y);
        for (int x = b.x0; x < b.x1; ++x) {
            float px = x + 0.5f - c.x;
            float cov = Coverage(std::sqrt(px * px + py * py) - radius);
            if (cov <= 0) continue;
            // distance from the focus to p, over the distance from the focus to the rim
            float ux = px - m.x, uy = py - m.y;
            float len = std::sqrt(ux * ux + uy * uy);
            float t = 0;
            // At the focus itself there is no direction to follow, so t stays 0 and the pixel gets
            // the inner colour.
            if (len > 1e-6f) {
                ux /= len, uy /= len;
                float mu = m.x * ux + m.y * uy;
                // Solves for where the ray from the focus crosses the circle. With radius 10 and
                // the focus 6 to the right, a ray going right has mu = 6 and reach -6 + 10 = 4;
                // one going left has mu = -6 and reach 16. Soft-edge pixels beyond the rim would
                // exceed 1 and are clamped below.
                float reach = -mu + std::sqrt(std::max(0.0f, mu * mu - (m2 - r2)));
                t = reach > 1e-6f ? Clamp01(len / reach) : 1.0f;
            }
            Color col = Mix(inner, outer, t);
            Over(row + 4 * x, col, col.a * cov);
        }
    }
}

// Fades from the centre instead of at an edge: halfway out, a falloff of 2 leaves 0.25 of the
// alpha. The fade is already zero at the radius, so the box needs no margin.
void PixelPainter::SoftCircle(Texture& tex, Vec2 c, float radius, Color color, float falloff) {
    if (radius <= 0) return;
    Box b = ClipBox(tex, c.x - radius, c.y - radius, c.x + radius, c.y + radius);
    float inv = 1.0f / radius;
    for (int y = b.y0; y < b.y1; ++y) {
        float dy = y + 0.5f - c.y;
        uint8_t* row = At(tex, 0, y);
        for (int x = b.x0; x < b.x1; ++x) {
            float dx = x + 0.5f - c.x;
            float q = 1.0f - std::sqrt(dx * dx + dy * dy) * inv;
            if (q <= 0) continue;
            Over(row + 4 * x, color, color.a * std::pow(q, falloff));
        }
    }
}

// Visits the whole texture, since pixels far outside the circle must lose their alpha too. Only
// alpha is scaled; the colour bytes stay as they were.
void PixelPainter::MaskCircle(Texture& tex, Vec2 c, float radius) {
    for (int y = 0; y < tex.height(); ++y) {
        float dy = y + 0.5f - c.y;
        uint8_t* row = At(tex, 0, y);
        for (int x = 0; x < tex.width(); ++x) {
            float dx = x + 0.5f - c.x;
            float cov = Coverage(std::sqrt(dx * dx + dy * dy) - radius);
            uint8_t& a = row[4 * x + 3];
            if (cov < 1) a = static_cast<uint8_t>(a * cov + 0.5f);
        }
    }
}

// Each pixel centre is projected onto the line from a to b, and beyond either end the end colour
// continues. If the two points coincide, everything gets the from colour. The area grows to whole
// pixels and has no soft edges.
void PixelPainter::FillLinearGradient(Texture& tex, Rect area, Vec2 a, Vec2 b, Color from,
                                      Color to) {
    Box box = ClipBox(tex, area.x, area.y, area.x + area.w, area.y + area.h);
    Vec2 v = b - a;
    float len2 = v.x * v.x + v.y * v.y;
    for (int y = box.y0; y < box.y1; ++y) {
        uint8_t* row = At(tex, 0, y);
        for (int x = box.x0; x < box.x1; ++x) {
            float t =
                len2 > 0 ? Clamp01(((x + 0.5f - a.x) * v.x + (y + 0.5f - a.y) * v.y) / len2) : 0;
            Color col = Mix(from, to, t);
            Over(row + 4 * x, col, col.a);
        }
    }
}

void PixelPainter::FillRadialGradient(Texture& tex, Rect area, Vec2 c, float radius, Color inner,
                                      Color outer) {
    Box box = ClipBox(tex, area.x, area.y, area.x + area.w, area.y + area.h);
    float inv = radius > 0 ? 1.0f / radius : 0.0f;
    for (int y = box.y0; y < box.y1; ++y) {
        float dy = y + 0.5f - c.y;
        uint8_t* row = At(tex, 0, y);
        for (int x = box.x0; x < box.x1; ++x) {
            float dx = x + 0.5f - c.x;
            // Past the radius the outer colour continues; a radius of zero or less makes the whole
            // area outer.
            float t = radius > 0 ? Clamp01(std::sqrt(dx * dx + dy * dy) * inv) : 1.0f;
            Color col = Mix(inner, outer, t);
            Over(row + 4 * x, col, col.a);
        }
    }
}

void PixelPainter::FillRect(Texture& tex, Rect r, Color color) {
    if (!(r.w > 0) || !(r.h > 0)) return;
    Box b = ClipBox(tex, r.x, r.y, r.x + r.w, r.y + r.h);
    // Length of the pixel's unit interval that the rectangle covers; the product of both axes is
    // the exact area. A rectangle from 1.25 to 3.25 covers pixels 1, 2 and 3 by 0.75, 1 and 0.25.
    auto overlap = [](float lo, float hi, int px) {
        return std::max(0.0f, std::min(hi, px + 1.0f) - std::max(lo, static_cast<float>(px)));
    };
    for (int y = b.y0; y < b.y1; ++y) {
        float cy = overlap(r.y, r.y + r.h, y);
        uint8_t* row = At(tex, 0, y);
        for (int x = b.x0; x < b.x1; ++x)
            Over(row + 4 * x, color, color.a * cy * overlap(r.x, r.x + r.w, x));
    }
}

void PixelPainter::FillRoundedRect(Texture& tex, Rect r, float cornerRadius, Color fill,
                                   float borderWidth, Color borderColor) {
    if (r.w <= 0 || r.h <= 0) return;
    float hx = r.w * 0.5f, hy = r.h * 0.5f;
    // Corners cannot exceed half the shorter side; at that limit the short ends become half
    // circles.
    float rad = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
    float cx = r.x + hx, cy = r.y + hy;
    Box b = ClipBox(tex, r.x - 1, r.y - 1, r.x + r.w + 1, r.y + r.h + 1);
    for (int y = b.y0; y < b.y1; ++y) {
        float qy = std::abs(y + 0.5f - cy) - (hy - rad);
        uint8_t* row = At(tex, 0, y);
        for (int x = b.x0; x < b.x1; ++x) {
            float qx = std::abs(x + 0.5f - cx) - (hx - rad);
            float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            // Signed distance to the outline: the first term measures outside the corner centres,
            // the second is negative deep inside. With half sizes of 10 and corners of 4, a pixel
            // 9 off centre on both axes has q = 3 twice, so d = 4.24 - 4 = 0.24 and coverage about
            // 0.26.
            float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
            float cov = Coverage(d);
            if (cov <= 0) continue;
            Color col = fill;
            // The border lies inside the outline. With a width of 3, d = -1 gives a weight of 0
            // and the border colour, d = -5 a weight of 1 and the fill; between them the two blend
            // over one pixel.
            if (borderWidth > 0) col = Mix(borderColor, fill, Coverage(d + borderWidth));
            Over(row + 4 * x, col, col.a * cov);
        }
    }
}

void PixelPainter::DrawLine(Texture& tex, Vec2 a, Vec2 b, float width, Color color) {
    DrawPolyline(tex, {a, b}, width, color, false);
}

// One point that is not finite drops the whole line, not just its segments.
void PixelPainter::DrawPolyline(Texture& tex, const std::vector<Vec2>& pts, float width,
                                Color color, bool closed) {
    if (pts.empty() || !(width > 0) || !std::isfinite(width)) return;
    for (const Vec2& p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    float half = width * 0.5f;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Box box = ClipBox(tex, minX - half - 1, minY - half - 1, maxX + half + 1, maxY + half + 1);
    if (box.empty()) return;
    // the strongest coverage of any segment per pixel, composited once
    std::vector<float> mask(static_cast<size_t>(box.w()) * box.h(), 0.0f);
    // Four points make three segments, or four when closed, the last wrapping to the first point.
    // A single point makes one segment from itself to itself, which paints a round dot.
    size_t segments = pts.size() == 1 ? 1 : pts.size() - (closed ? 0 : 1);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        Box s = ClipBox(tex, std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                        std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1);
        for (int y = std::max(s.y0, box.y0); y < std::min(s.y1, box.y1); ++y) {
            float* m = &mask[static_cast<size_t>(y - box.y0) * box.w()];
            for (int x = std::max(s.x0, box.x0); x < std::min(s.x1, box.x1); ++x) {
                float cov = Coverage(SegmentDistance(x + 0.5f, y + 0.5f, a, b) - half);
                // Taking the maximum rather than a sum keeps joints, where neighbouring segments
                // overlap, as strong as the rest of the line.
                m[x - box.x0] = std::max(m[x - box.x0], cov);
            }
        }
    }
    CompositeMask(tex, box.x0, box.y0, box.w(), box.h(), mask, color);
}

// Fills by the nonzero winding rule, with an implied edge from the last point to the first. Each
// pixel row is sampled on four lines, with exact coverage along x on each.
void PixelPainter::FillPolygon(Texture& tex, const std::vector<Vec2>& pts, Color color) {
    if (pts.size() < 3) return;
    for (const Vec2& p : pts)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Vec2& p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    Box box = ClipBox(tex, minX, minY, maxX, maxY);
    if (box.empty()) return;
    constexpr int kSubRows = 4;
    constexpr float kWeight = 1.0f / kSubRows;
    int w = box.w();
    std::vector<float> mask(static_cast<size_t>(w) * box.h(), 0.0f);
    struct Crossing {
        float x;
        int dir;
    };
    std::vector<Crossing> xs;
    for (int y = box.y0; y < box.y1; ++y) {
        float* acc = &mask[static_cast<size_t>(y - box.y0) * w];
        for (int sub = 0; sub < kSubRows; ++sub) {
            float sy = y + (sub + 0.5f) * kWeight;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
                // Counts an end lying exactly on the line as below it, so a vertex shared by two
                // edges is not counted twice. Horizontal edges are skipped as well, so the
                // division below cannot be by zero.
                if ((a.y <= sy) == (b.y <= sy)) continue;
                float t = (sy - a.y) / (b.y - a.y);
                xs.push_back({a.x + (b.x - a.x) * t, b.y > a.y ? 1 : -1});
            }
            std::sort(xs.begin(), xs.end(),
                      [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                // Crossings are sorted by x, so this is the winding between crossing i and the
                // next. Only zero means outside, so areas where the outline overlaps itself in the
                // same direction stay filled.
                winding += xs[i].dir;
                if (winding == 0) continue;
                // the span [xa, xb) inside, in box pixels, with exact partial ends
                float xa = std::clamp(xs[i].x - box.x0, 0.0f, static_cast<float>(w));
                float xb = std::clamp(xs[i + 1].x - box.x0, 0.0f, static_cast<float>(w));
                if (xb <= xa) continue;
                int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                if (ia == ib) {
                    acc[std::min(ia, w - 1)] += (xb - xa) * kWeight;
                    continue;
                }
                // A span from 2.25 to 4.5 gives pixel 2 a share of 0.75, pixel 3 all of it and
                // pixel 4 a half, each times the quarter weight of one line.
                acc[ia] += (ia + 1 - xa) * kWeight;
                for (int k = ia + 1; k < ib; ++k) acc[k] += kWeight;
                // A span that ends at the box's right edge has ib == w, which is one past this row
                // of the mask.
                if (ib < w) acc[ib] += (xb - ib) * kWeight;
            }
        }
    }
    CompositeMask(tex, box.x0, box.y0, w, box.h(), mask, color);
}

// Hashes the four corners of the cell around the point and blends them smoothly, giving values
// from 0 to 1. Neighbouring cells share corners, so the result is continuous. Using floor rather
// than a plain cast keeps this true below zero: -0.25 falls in cell -1 at 0.75.
float PixelPainter::ValueNoise(float x, float y, uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    constexpr float kScale = 1.0f / 4294967295.0f;
    float v00 = Hash(ix, iy, seed) * kScale, v10 = Hash(ix + 1, iy, seed) * kScale;
    float v01 = Hash(ix, iy + 1, seed) * kScale, v11 = Hash(ix + 1, iy + 1, seed) * kScale;
    return Lerp(Lerp(v00, v10, tx), Lerp(v01, v11, tx), ty);
}

// Each octave doubles the frequency and halves the weight. Dividing by the total keeps the range
// at 0 to 1: three octaves weigh 1 + 0.5 + 0.25 = 1.75. Counts below one are treated as one.
float PixelPainter::FractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0, freq = 1;
    for (int o = 0; o < std::max(1, octaves); ++o) {
        sum += ValueNoise(x * freq, y * freq, seed + static_cast<uint32_t>(o) * 7919u) * weight;
        total += weight;
        weight *= 0.5f;
        freq *= 2.0f;
    }
    return sum / total;
}

void PixelPainter::ApplyNoise(Texture& tex, float cellPx, float amount, uint32_t seed,
                              int octaves) {
    if (cellPx <= 0 || amount <= 0) return;
    float inv = 1.0f / cellPx;
    for (int y = 0; y < tex.height(); ++y) {
        uint8_t* row = At(tex, 0, y);
        for (int x = 0; x < tex.width(); ++x) {
            uint8_t* p = row + 4 * x;
            if (p[3] == 0) continue;
            // Turns noise of 0 to 1 into a brightness factor around 1: an amount of 0.2 gives 0.8
            // to 1.2. The three channels share it, and alpha is left alone.
            float f = 1.0f + (FractalNoise(x * inv, y * inv, octaves, seed) - 0.5f) * 2.0f * amount;
            for (int ch = 0; ch < 3; ++ch) p[ch] = ToByte(p[ch] / 255.0f * f);
        }
    }
}

void PixelPainter::Blit(Texture& dst, const Texture& src, int dx, int dy, Color tint) {
    // Keeps only the part where both textures overlap. With dx = -3 painting starts at column 0
    // and reads source column 3; with no overlap the loops do not run.
    int x0 = std::max(0, dx), y0 = std::max(0, dy);
    int x1 = std::min(dst.width(), dx + src.width()),
        y1 = std::min(dst.height(), dy + src.height());
    constexpr float k255 = 1.0f / 255.0f;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = At(dst, 0, y);
        const uint8_t* s = &src.pixels()[(static_cast<size_t>(y - dy) * src.width()) * 4];
        for (int x = x0; x < x1; ++x) {
            const uint8_t* sp = s + 4 * (x - dx);
            // The tint multiplies each channel, and its alpha fades the whole image. The 1 here is
            // not read, since Over takes its alpha separately.
            Color c{sp[0] * k255 * tint.r, sp[1] * k255 * tint.g, sp[2] * k255 * tint.b, 1};
            Over(row + 4 * x, c, sp[3] * k255 * tint.a);
        }
    }
}

}  // namespace lp
