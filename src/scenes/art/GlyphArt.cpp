/*
 * Turns a short text into a picture by drawing letters as thick pen strokes. Label works out the
 * picture's size at once and leaves the painting to a function that runs later. That function
 * places the strokes from the Glyphs table and lays down outline, coloured fill, gleam and shadow,
 * in that order.
 */
#include "scenes/art/GlyphArt.h"

#include <map>
#include <vector>

#include "core/PixelPainter.h"
#include "scenes/art/ArtKit.h"

namespace lp {

namespace {

using Stroke = std::vector<Vec2>;
using Glyph = std::vector<Stroke>;

// Points lie on a grid with x from 0 to about 4 and y from 0 at the top to 6 at the bottom. Each
// inner list is one pen stroke, and a closed shape repeats its first point. The table is built
// once, on the first call.
const std::map<char, Glyph>& Glyphs() {
    static const std::map<char, Glyph> g = {
        {'0', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'1', {{{0.8f, 1.2f}, {2, 0}, {2, 6}}, {{0.8f, 6}, {3.2f, 6}}}},
        {'2', {{{0, 1.2f}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2f}, {0, 6}, {4, 6}}}},
        {'3',
         {{{0, 0.8f}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1.6f, 3}},
          {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5.2f}}}},
        {'4', {{{3, 6}, {3, 0}, {0, 4.2f}, {4.2f, 4.2f}}}},
        {'5',
         {{{4, 0}, {0.4f, 0}, {0, 3}, {3, 2.8f}, {4, 3.8f}, {4, 5}, {3, 6}, {1, 6}, {0, 5.2f}}}},
        {'6',
         {{{3.6f, 0.2f},
           {1.5f, 0},
           {0, 1.5f},
           {0, 5},
           {1, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3},
           {1, 3},
           {0, 4}}}},
        {'7', {{{0, 0}, {4, 0}, {1.6f, 6}}}},
        {'8',
         {{{1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}},
          {{1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}}}},
        {'9',
         {{{4, 2},
           {3, 3},
           {1, 3},
           {0, 2},
           {0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 4.5f},
           {2.5f, 6},
           {0.4f, 5.8f}}}},
        {'+', {{{2, 1.4f}, {2, 4.6f}}, {{0.4f, 3}, {3.6f, 3}}}},
        {'x', {{{0.6f, 1.8f}, {3.4f, 5.4f}}, {{3.4f, 1.8f}, {0.6f, 5.4f}}}},
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{0.8f, 4}, {3.2f, 4}}}},
        {'B',
         {{{0, 3},
           {0, 0},
           {2.8f, 0},
           {3.8f, 0.8f},
           {3.8f, 2.2f},
           {2.8f, 3},
           {0, 3},
           {0, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3}}}},
        {'C', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'I', {{{2, 0}, {2, 6}}, {{0.8f, 0}, {3.2f, 0}}, {{0.8f, 6}, {3.2f, 6}}}},
        {'M', {{{0, 6}, {0, 0}, {2, 3.6f}, {4, 0}, {4, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'O',
         {{{1.2f, 0},
           {2.8f, 0},
           {4, 1.2f},
           {4, 4.8f},
           {2.8f, 6},
           {1.2f, 6},
           {0, 4.8f},
           {0, 1.2f},
           {1.2f, 0}}}},
    };
    return g;
}

}  // namespace

TexturePtr GlyphArt::Label(const std::string& text, float unit, Color top, Color bottom) {
    // All measures grow with unit: at 10 a character steps 53 px, the stroke is 12.5, the outline
    // 4.5 and the margin 19.
    const float advance = 5.3f * unit, stroke = 1.25f * unit, outline = 0.45f * unit;
    const float pad = stroke + outline + 2;
    // A step is 4 grid units of glyph and 1.3 of gap, and the last gap is taken off: "+100" at
    // unit 10 gives 212 - 13 + 38, so 237 px.
    const int w = static_cast<int>(text.size() * advance - 1.3f * unit + pad * 2 + 0.5f);
    const int h = static_cast<int>(6 * unit + pad * 2 + 0.5f);
    // painted when first shown
    return ArtKit::NewTexture(std::max(1, w), h, text, [=](Texture& tex) {
        std::vector<Stroke> strokes;
        for (size_t i = 0; i < text.size(); ++i) {
            auto it = Glyphs().find(text[i]);
            // The position comes from the index i, so a skipped character still takes up its step.
            if (it == Glyphs().end()) continue;
            for (const Stroke& s : it->second) {
                Stroke p;
                for (Vec2 q : s) p.push_back({pad + i * advance + q.x * unit, pad + q.y * unit});
                strokes.push_back(p);
            }
        }
        const Color ink = Color::Rgb(70, 28, 10);
        // All outlines go down before any fill, or the outline of one stroke would cut across the
        // fill of another.
        for (const Stroke& s : strokes)
            PixelPainter::DrawPolyline(tex, s, stroke + outline * 2, ink);
        // the fill in bands from top to bottom colour
        constexpr int kBands = 6;
        // The strokes are first drawn into a separate mask, so where they cross the colour is laid
        // on only once.
        Texture fill(tex.width(), tex.height());
        for (const Stroke& s : strokes) PixelPainter::DrawPolyline(fill, s, stroke, Color::White());
        for (int y = 0; y < h; ++y) {
            float t = Clamp01((y - pad) / (6 * unit));
            int band = static_cast<int>(t * kBands);
            Color c = ArtKit::Mix(top, bottom, band / static_cast<float>(kBands - 1));
            // Keeps 30 percent of the stepped colour and 70 percent of the smooth one. Halfway
            // down, the step gives 3 / 5 = 0.6 and the smooth value is 0.5, so the result lies at
            // 0.53.
            c = ArtKit::Mix(c, ArtKit::Mix(top, bottom, t), 0.7f);
            for (int x = 0; x < tex.width(); ++x) {
                float a = fill.GetPixel(x, y).a;
                if (a > 0) PixelPainter::BlendOver(tex, x, y, c, a);
            }
        }
        // a gleam along the upper edge of every stroke
        for (const Stroke& s : strokes) {
            Stroke up;
            // Shifting the thin line up and slightly left keeps the light on the upper edge.
            for (Vec2 q : s) up.push_back({q.x - stroke * 0.12f, q.y - stroke * 0.2f});
            PixelPainter::DrawPolyline(tex, up, stroke * 0.28f,
                                       ArtKit::Alpha(Color::White(), 0.55f));
        }
        ArtKit::AddDropShadow(tex, 1, 2, 2, 0.5f);
    });
}

}  // namespace lp
