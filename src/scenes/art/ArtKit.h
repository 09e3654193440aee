#pragma once
// Shared recipes of the art generators on top of lp::PixelPainter: colour arithmetic, sprite
// wrapping, outlined shapes and the glossy look of buttons, discs and icons.
#include <functional>
#include <string>
#include <vector>

#include "core/PixelPainter.h"
#include "core/Sprite.h"

namespace lp {

class ArtKit {
public:
    // --- colour ------------------------------------------------------------------------------
    /// Hue in degrees, saturation and value 0..1.
    static Color Hsv(float hueDeg, float sat, float val, float alpha = 1.0f);
    /// Hue (degrees), saturation and value of a colour.
    static void ToHsv(Color c, float& hueDeg, float& sat, float& val);
    static Color Mix(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    /// Multiplies the channels by `f` (darker below 1, brighter above).
    static Color Scale(Color c, float f) {
        return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a};
    }
    static Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

    // --- textures and sprites ----------------------------------------------------------------
    static TexturePtr NewTexture(int w, int h, const std::string& name);
    /// A texture of w x h whose picture `paint` makes when it is first used (drawn or read):
    /// art that is never shown is never painted.
    /// `steps` > 1: `paint` paints the next step at each call (Texture::PaintStep).
    static TexturePtr NewTexture(int w, int h, const std::string& name, Texture::Painter paint,
                                 int steps = 1);
    /// A w x h texture that takes over the pixels of the picture `make` returns (same size)
    /// when it is first used: a generator painting eagerly, made lazy where its size is known.
    static TexturePtr Deferred(int w, int h, const std::string& name,
                               std::function<TexturePtr()> make);
    /// A sprite of the whole texture with the given pivot and nine-slice borders.
    static SpritePtr Wrap(TexturePtr tex, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f},
                          float border = 0);
    /// A material showing the texture as it is.
    static MaterialPtr PlainMaterial(const std::string& name, TexturePtr tex, bool additive,
                                     Color tint = Color::White());

    // --- shapes ------------------------------------------------------------------------------
    /// A polygon with an outline of `outline` pixels drawn outside its edge.
    static void OutlinedPolygon(Texture& tex, const std::vector<Vec2>& pts, Color fill, Color line,
                                float outline);
    static void OutlinedCircle(Texture& tex, Vec2 c, float r, Color fill, Color line,
                               float outline);
    /// A thick round-ended stroke with an outline around it.
    static void OutlinedPolyline(Texture& tex, const std::vector<Vec2>& pts, float width,
                                 Color fill, Color line, float outline, bool closed = false);
    /// Points of a star with `points` tips, outer radius r, inner radius r * inner.
    static std::vector<Vec2> StarPoints(Vec2 c, float r, float inner, int points = 5,
                                        float rotationDeg = 0);
    static std::vector<Vec2> HeartPoints(Vec2 c, float size);
    static std::vector<Vec2> RegularPolygon(Vec2 c, float r, int sides, float rotationDeg = 0);
    /// Points along an arc (angles in degrees, 0 = right, counter-clockwise on screen).
    static std::vector<Vec2> ArcPoints(Vec2 c, float r, float fromDeg, float toDeg, int steps);

    // --- looks -------------------------------------------------------------------------------
    /// A shaded, glossy disc lit from the upper left, with a dark rim.
    static void GlossyDisc(Texture& tex, Vec2 c, float r, Color base);
    /// A candy-style rounded rectangle: rim, vertical gradient body, top gloss, bottom lip.
    static void GlossyRoundedRect(Texture& tex, Rect r, float radius, Color base);
    /// Blurred dark copy of the picture's alpha under it (a soft drop shadow), in place.
    static void AddDropShadow(Texture& tex, int offsetX, int offsetY, int blur, float opacity);
};

}  // namespace lp
