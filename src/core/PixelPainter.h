#pragma once
// Drawing into textures in memory: the toolbox the art generators build the game's look from
// (shaded balls, icons, panel frames, backgrounds). Antialiased shapes by signed distance,
// gradients, polylines and polygons, value noise. Coordinates are texture pixels, origin at
// the top-left, pixel centres at +0.5; colours have straight alpha and are blended "over"
// what is already there. Every call stays inside the texture and touches only the pixels of
// the shape's bounding box. Call Texture::Touch() when done so backends upload the result.
#include <cstdint>
#include <vector>

#include "core/Texture.h"

namespace lp {

class PixelPainter {
public:
    // --- circles -----------------------------------------------------------------------------
    static void FillCircle(Texture& tex, Vec2 center, float radius, Color color);
    static void StrokeCircle(Texture& tex, Vec2 center, float radius, float width, Color color);
    /// A disc shaded from `inner` at the point `focus` to `outer` at its rim: a lit ball.
    static void FillCircleGradient(Texture& tex, Vec2 center, float radius, Color inner,
                                   Color outer, Vec2 focus);
    /// A soft glow: full colour at the centre falling off to nothing at the radius.
    /// `falloff` 1 is linear, larger values concentrate the light in the middle.
    static void SoftCircle(Texture& tex, Vec2 center, float radius, Color color,
                           float falloff = 2.0f);
    /// Multiplies alpha by the disc's coverage: clips a pattern to a round ball.
    static void MaskCircle(Texture& tex, Vec2 center, float radius);

    // --- gradients ---------------------------------------------------------------------------
    /// Fills `area` (top-left x, y, size w, h) with `from` at point a blending to `to` at b.
    static void FillLinearGradient(Texture& tex, Rect area, Vec2 a, Vec2 b, Color from, Color to);
    /// Fills `area` with `inner` at `center` blending to `outer` at `radius` and beyond.
    static void FillRadialGradient(Texture& tex, Rect area, Vec2 center, float radius, Color inner,
                                   Color outer);

    // --- rectangles --------------------------------------------------------------------------
    /// An axis-aligned rectangle (top-left x, y, size w, h); fractional edges cover partly.
    static void FillRect(Texture& tex, Rect rect, Color color);
    /// A rounded rectangle (top-left x, y, size w, h); a border of `borderWidth` pixels is
    /// drawn inside its edge in `borderColor`.
    static void FillRoundedRect(Texture& tex, Rect rect, float cornerRadius, Color fill,
                                float borderWidth = 0, Color borderColor = Color::Black());

    // --- lines and polygons ------------------------------------------------------------------
    /// A thick line with round ends.
    static void DrawLine(Texture& tex, Vec2 a, Vec2 b, float width, Color color);
    /// A thick line through points, round joins; overlapping parts are not blended twice.
    static void DrawPolyline(Texture& tex, const std::vector<Vec2>& points, float width,
                             Color color, bool closed = false);
    /// A filled polygon (non-zero winding), antialiased.
    static void FillPolygon(Texture& tex, const std::vector<Vec2>& points, Color color);

    // --- noise -------------------------------------------------------------------------------
    /// Smooth value noise in [0, 1]; one lattice cell per unit.
    static float ValueNoise(float x, float y, uint32_t seed);
    /// The lattice hash under the noise: a well-mixed 32-bit value per (x, y, seed).
    static uint32_t Hash(int x, int y, uint32_t seed);
    /// Octaves of value noise, each twice the frequency and half the weight; in [0, 1].
    static float FractalNoise(float x, float y, int octaves, uint32_t seed);
    /// Brightens and darkens the colour by noise of features `cellPx` pixels wide, by up to
    /// `amount` (0..1); alpha is kept.
    static void ApplyNoise(Texture& tex, float cellPx, float amount, uint32_t seed,
                           int octaves = 3);

    // --- composition -------------------------------------------------------------------------
    /// Blends `src` (times `tint`) over `dst` with its top-left at (dx, dy).
    static void Blit(Texture& dst, const Texture& src, int dx, int dy, Color tint = Color::White());
    /// Blends one colour over a pixel with extra coverage 0..1.
    static void BlendOver(Texture& tex, int x, int y, Color color, float coverage = 1.0f);

private:
    /// Blends `color` through a coverage mask laid over the box (x0, y0) of size w x h.
    static void CompositeMask(Texture& tex, int x0, int y0, int w, int h,
                              const std::vector<float>& mask, Color color);
};

}  // namespace lp
