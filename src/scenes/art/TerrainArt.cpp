/*
 * Paints the play field's ground in five themes, scatters decorations on it and supplies the
 * groove's colours. PaintGround picks a theme's painter, which sets up noise fields and, for stone
 * or ice, a cell grid, then hands a per-pixel shading function to Fill. PaintDecorations works on
 * the finished texture and has to come after the ground, since Fill overwrites its rows with
 * opaque pixels. Places, shapes and tones derive from the seed and the pixel or cell position, so
 * bands of rows painted in separate calls fit together only if they are given the same seed and
 * scale.
 */
#include "scenes/art/TerrainArt.h"

#include <cmath>
#include <algorithm>

#include "core/PixelPainter.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/NoiseField.h"

namespace lp {

namespace {

inline float SmoothStep(float e0, float e1, float x) {
    // Eases from 0 at e0 to 1 at e1, flat outside them; halfway gives exactly 0.5. The two edges
    // must differ, or this divides by zero. Callers write 1 - SmoothStep for something that fades
    // out with distance.
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

struct Cell {
    // Distances are in cell units. f2 - f1 is zero on the border between two cells and grows
    // inwards, which is how the painters find joints, cracks and seams; they multiply it by the
    // cell size to get play-field units.
    float f1 = 1e9f, f2 = 1e9f;  ///< distance to the nearest and second nearest feature point
    float dx = 0, dy = 0;        ///< from the nearest feature point to the sample
    int cx = 0, cy = 0;          ///< the nearest feature's cell
};

/// Cellular noise on a square grid of unit cells, each with one jittered feature point. The
/// feature points of the picture's cells are worked out once.
class CellGrid {
public:
    CellGrid(float widthCells, float heightCells, float jitter, uint32_t seed)
        : cols_(static_cast<int>(widthCells) + 5), rows_(static_cast<int>(heightCells) + 5) {
        // The array covers two cells before the picture and at least two after it, so neighbour
        // lookups at the edges find real points. A width of 10.5 cells gives 15 columns, for grid
        // cells -2 to 12, while the samples need only -1 to 11.
        points_.resize(static_cast<size_t>(cols_) * rows_);
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < cols_; ++x) {
                int gx = x - 2, gy = y - 2;
                // The second seed makes the vertical offset differ from the horizontal one; with a
                // single seed every point would lie on its cell's diagonal. With a jitter of 0.85
                // and hashes from 0 to 1, a point stays between 0.075 and 0.925 of its cell.
                points_[static_cast<size_t>(y) * cols_ + x] = {
                    gx + 0.5f + (TerrainArt::Hash01(gx, gy, seed) - 0.5f) * jitter,
                    gy + 0.5f + (TerrainArt::Hash01(gx, gy, seed ^ 0x5bd1e995u) - 0.5f) * jitter};
            }
    }

    Cell At(float x, float y) const {
        // Looks at the sample's own cell and its eight neighbours. Squared distances are compared
        // in the loop, and the roots are taken once at the end.
        int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        Cell c;
        float b1 = 1e18f, b2 = 1e18f;
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                // The 2 turns a grid coordinate into an array index, matching the constructor's x
                // - 2. The clamp takes effect only for samples outside the picture.
                int gx = std::clamp(ix + ox + 2, 0, cols_ - 1),
                    gy = std::clamp(iy + oy + 2, 0, rows_ - 1);
                Vec2 f = points_[static_cast<size_t>(gy) * cols_ + gx];
                float dx = x - f.x, dy = y - f.y, d2 = dx * dx + dy * dy;
                if (d2 < b1) {
                    // The former nearest point becomes the second nearest, so it must be saved
                    // before b1 is overwritten.
                    b2 = b1;
                    b1 = d2;
                    c.dx = dx, c.dy = dy;
                    // These are array indices, two above the grid coordinates. The painters use
                    // them only as hash keys for a tone per cell, where the shift makes no
                    // difference.
                    c.cx = gx, c.cy = gy;
                } else if (d2 < b2) {
                    b2 = d2;
                }
            }
        c.f1 = std::sqrt(b1);
        c.f2 = std::sqrt(b2);
        return c;
    }

private:
    int cols_, rows_;
    std::vector<Vec2> points_;
};

/// Light falls from the upper left; in picture coordinates (y down).
constexpr float kLightX = -0.6f, kLightY = -0.8f;

inline Color Tone(Color c, float f) {
    return ArtKit::Scale(c, f);
}

/// Calls `shade(x, y, wx, wy)` for every pixel of the rows and stores the opaque colour it
/// returns; (wx, wy) are in play-field units from the picture's top-left, y down.
template <class Shade>
void Fill(Texture& tex, float ppu, TerrainArt::Rows rows, const Shade& shade) {
    auto& px = tex.pixels();
    const float inv = 1.0f / ppu;
    // The band is cut to the texture's height, so a range reaching past it is harmless and an
    // empty one paints nothing. Rows outside the band keep their pixels.
    for (int y = std::max(rows.first, 0); y < std::min(rows.end, tex.height()); ++y)
        for (int x = 0; x < tex.width(); ++x) {
            // The half moves the sample to the pixel's centre. Shading may return channels above
            // 1, because the painters multiply tones freely; the clamp below keeps them from
            // wrapping round in a byte.
            Color c = shade(x, y, (x + 0.5f) * inv, (y + 0.5f) * inv);
            uint8_t* p = &px[(static_cast<size_t>(y) * tex.width() + x) * 4];
            p[0] = static_cast<uint8_t>(Clamp01(c.r) * 255 + 0.5f);
            p[1] = static_cast<uint8_t>(Clamp01(c.g) * 255 + 0.5f);
            p[2] = static_cast<uint8_t>(Clamp01(c.b) * 255 + 0.5f);
            p[3] = 255;
        }
}

/// Brightness of a pillow-shaped cell near its border, lit from the upper left.
float Bevel(const Cell& c, float cellSize, float width) {
    // Well inside the cell the result is 1. At the border it depends on the side: facing the light
    // it is 0.78 * 1.28, almost 1, and facing away 0.78 * 0.72, about 0.56, which makes the stone
    // look raised.
    float edge = (c.f2 - c.f1) * cellSize;
    float b = SmoothStep(0, width, edge);
    // Keeps the division below defined at the feature point itself, where the distance is zero.
    float len = std::max(1e-4f, c.f1);
    float facing = (c.dx * kLightX + c.dy * kLightY) / len;
    return (0.78f + 0.22f * b) * (1.0f + 0.28f * (1 - b) * facing);
}

void GroundRuins(Texture& t, float ppu, uint32_t seed, TerrainArt::Rows rows) {
    NoiseField big(t.width(), t.height(), 3.0f * ppu, 3, seed);
    NoiseField moss(t.width(), t.height(), 1.4f * ppu, 3, seed + 11);
    const float cell = 0.95f;
    CellGrid grid(t.width() / ppu / cell, t.height() / ppu / cell, 0.85f, seed);
    Fill(t, ppu, rows, [&](int x, int y, float wx, float wy) {
        // Dividing by the cell size turns play-field units into the grid's cell units; multiplying
        // the edge by it turns them back, so the joint widths below are in play-field units.
        Cell v = grid.At(wx / cell, wy / cell);
        float edge = (v.f2 - v.f1) * cell;
        float n = big.At(x, y), m = moss.At(x, y);
        float tone = 0.86f + 0.26f * TerrainArt::Hash01(v.cx, v.cy, seed + 3);
        Color stone = ArtKit::Mix(Color::Rgb(178, 166, 140), Color::Rgb(140, 134, 122), n);
        Color c = Tone(stone, tone * Bevel(v, cell, 0.12f));
        float grout = 1 - SmoothStep(0.02f, 0.045f, edge);
        c = ArtKit::Mix(c, Color::Rgb(64, 60, 50), grout);
        // Moss has full strength in the joints and 0.55 of it on the stones' faces. It is mixed in
        // after the grout so that it can grow over it.
        float mossy = SmoothStep(0.52f, 0.72f, m) * (0.55f + 0.45f * grout);
        c = ArtKit::Mix(c, Color::Rgb(86, 118, 50), mossy * 0.85f);
        return Tone(c, 0.93f + 0.12f * TerrainArt::Hash01(x, y, seed + 5));
    });
}

void GroundDesert(Texture& t, float ppu, uint32_t seed, TerrainArt::Rows rows) {
    NoiseField big(t.width(), t.height(), 4.0f * ppu, 3, seed);
    NoiseField patch(t.width(), t.height(), 3.0f * ppu, 2, seed + 7);
    Fill(t, ppu, rows, [&](int x, int y, float wx, float wy) {
        float n = big.At(x, y);
        // The noise shifts the wave's phase and so bends the ripples. Where it is level, the
        // crests lie about 0.37 units apart.
        float ripple = std::sin((wx * 0.5f + wy * 1.0f + n * 3.0f) * 15.0f);
        Color c = ArtKit::Mix(Color::Rgb(236, 200, 134), Color::Rgb(212, 166, 100), n);
        c = Tone(c, 1.0f + 0.045f * ripple);
        float p = patch.At(x, y);
        // Paving appears where the patch noise passes 0.6 and is complete at 0.64. Elsewhere the
        // tile work is skipped and the sand stays.
        float paved = SmoothStep(0.6f, 0.64f, p);
        if (paved > 0) {
            const float tile = 0.72f;
            // Every other row is shifted by half a tile, as in brickwork. The shifted gx also
            // feeds the hash, so each tile keeps one tone across its whole width.
            float gx = wx / tile + ((static_cast<int>(std::floor(wy / tile)) & 1) ? 0.5f : 0.0f);
            float gy = wy / tile;
            float fx = gx - std::floor(gx), fy = gy - std::floor(gy);
            // The distance to the nearest of the tile's four sides, in play-field units; it drives
            // both the lit rim and the mortar line.
            float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy)) * tile;
            float tone = 0.88f + 0.2f * TerrainArt::Hash01(static_cast<int>(std::floor(gx)),
                                                           static_cast<int>(std::floor(gy)), seed);
            // tiles lit from above: brighter top edges, darker bottom edges
            float lit =
                1.0f + 0.16f * (1 - SmoothStep(0, 0.06f, edge)) * (fy < 0.5f ? 1.0f : -1.0f);
            Color tc = Tone(Color::Rgb(204, 150, 96), tone * lit);
            tc = ArtKit::Mix(tc, Color::Rgb(150, 108, 66), 1 - SmoothStep(0.018f, 0.035f, edge));
            // Even full paving takes only nine tenths of the colour, so a little of the rippled
            // sand shows through.
            c = ArtKit::Mix(c, tc, paved * (0.9f - 0.3f * SmoothStep(0.64f, 0.8f, 1 - p)));
        }
        return Tone(c, 0.95f + 0.1f * TerrainArt::Hash01(x, y, seed + 5));
    });
}

void GroundIce(Texture& t, float ppu, uint32_t seed, TerrainArt::Rows rows) {
    NoiseField big(t.width(), t.height(), 3.5f * ppu, 3, seed);
    NoiseField snow(t.width(), t.height(), 1.8f * ppu, 3, seed + 9);
    const float cell = 1.3f;
    CellGrid grid(t.width() / ppu / cell, t.height() / ppu / cell, 0.9f, seed);
    Fill(t, ppu, rows, [&](int x, int y, float wx, float wy) {
        Cell v = grid.At(wx / cell, wy / cell);
        float edge = (v.f2 - v.f1) * cell;
        float tone = 0.93f + 0.1f * TerrainArt::Hash01(v.cx, v.cy, seed + 1);
        Color c = ArtKit::Mix(Color::Rgb(204, 232, 250), Color::Rgb(150, 196, 232), big.At(x, y));
        c = Tone(c, tone);
        // The wide pale rim goes on first and the narrow dark crack over its middle; in the other
        // order the rim would wash out the crack. Snow comes after both and hides them where it is
        // deep.
        c = ArtKit::Mix(c, Color::Rgb(236, 248, 255), (1 - SmoothStep(0.02f, 0.09f, edge)) * 0.35f);
        c = ArtKit::Mix(c, Color::Rgb(96, 150, 204), 1 - SmoothStep(0.008f, 0.022f, edge));
        float s = SmoothStep(0.5f, 0.68f, snow.At(x, y));
        c = ArtKit::Mix(c, Color::Rgb(246, 250, 255), s * 0.92f);
        // Roughly one pixel in 400 becomes a white glint, provided the hash is spread evenly
        // between 0 and 1.
        if (TerrainArt::Hash01(x, y, seed + 5) > 0.9975f) c = Color::White();
        return Tone(c, 0.97f + 0.05f * TerrainArt::Hash01(x, y, seed + 6));
    });
}

void GroundLava(Texture& t, float ppu, uint32_t seed, TerrainArt::Rows rows) {
    NoiseField heat(t.width(), t.height(), 2.5f * ppu, 2, seed);
    NoiseField river(t.width(), t.height(), 5.0f * ppu, 3, seed + 3);
    NoiseField grit(t.width(), t.height(), 0.4f * ppu, 2, seed + 4, 2);
    const float cell = 0.9f;
    CellGrid grid(t.width() / ppu / cell, t.height() / ppu / cell, 0.85f, seed);
    // the river noise once per pixel, for its value and its slope
    const int w = t.width(), h = t.height();
    // Filled for the whole picture even when only a band is asked for, because the slope at a
    // band's first and last row needs the rows next to it.
    std::vector<float> flowField(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) flowField[static_cast<size_t>(y) * w + x] = river.At(x, y);
    auto flowAt = [&](int x, int y) {
        // At the picture's edge the missing neighbour is replaced by the edge pixel itself, so the
        // slope can be taken there without reading outside the array.
        return flowField[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w +
                         std::clamp(x, 0, w - 1)];
    };
    Fill(t, ppu, rows, [&](int x, int y, float wx, float wy) {
        Cell v = grid.At(wx / cell, wy / cell);
        float edge = (v.f2 - v.f1) * cell;
        float tone = 0.8f + 0.4f * TerrainArt::Hash01(v.cx, v.cy, seed + 2);
        Color c = Tone(Color::Rgb(66, 54, 56),
                       tone * (0.8f + 0.4f * grit.At(x, y)) * Bevel(v, cell, 0.1f));
        float hot = SmoothStep(0.35f, 0.7f, heat.At(x, y));
        // Seams glow only where the heat noise is high. Squaring narrows the orange falloff, and
        // the yellow core is mixed in afterwards so that it lies on top.
        float seam = std::pow(1 - SmoothStep(0.0f, 0.07f, edge), 2.0f) * hot;
        c = ArtKit::Mix(c, Color::Rgb(255, 100, 20), seam);
        c = ArtKit::Mix(c, Color::Rgb(255, 220, 100), (1 - SmoothStep(0.0f, 0.018f, edge)) * hot);
        // rivers along the noise's middle contour, of an even width: the distance to the
        // contour is the offset over the slope
        float gx = flowAt(x + 1, y) - flowAt(x - 1, y), gy = flowAt(x, y + 1) - flowAt(x, y - 1);
        // The differences span two pixels, hence the half; ppu then makes it a change per
        // play-field unit. The lower limit avoids dividing by zero where the noise is flat.
        float slope = std::max(std::sqrt(gx * gx + gy * gy) * 0.5f * ppu, 0.05f);
        // A value of 0.52 on a slope of 0.5 gives 0.02 / 0.5 = 0.04 units. That is within the 0.05
        // of solid lava and halfway from the yellow middle to the red rim.
        float r = std::abs(flowAt(x, y) - 0.5f) / slope;         // play-field units
        c = Tone(c, 0.6f + 0.4f * SmoothStep(0.08f, 0.22f, r));  // scorched banks
        float flow = 1 - SmoothStep(0.05f, 0.09f, r);
        Color lava = ArtKit::Mix(Color::Rgb(255, 210, 80), Color::Rgb(230, 80, 10),
                                 SmoothStep(0.0f, 0.08f, r));
        return ArtKit::Mix(c, lava, flow);
    });
}

void GroundSwamp(Texture& t, float ppu, uint32_t seed, TerrainArt::Rows rows) {
    NoiseField land(t.width(), t.height(), 2.6f * ppu, 3, seed);
    NoiseField tint(t.width(), t.height(), 1.0f * ppu, 2, seed + 1);
    Fill(t, ppu, rows, [&](int x, int y, float wx, float wy) {
        float n = tint.At(x, y), w = land.At(x, y);
        float ripple = std::sin((wy * 2.6f + wx * 0.4f + n * 5.0f) * 9.0f);
        Color water = ArtKit::Mix(Color::Rgb(44, 78, 64), Color::Rgb(28, 54, 50), n);
        water = Tone(water, 1.0f + 0.06f * ripple);
        Color ground = ArtKit::Mix(Color::Rgb(88, 116, 48), Color::Rgb(112, 132, 60), n);
        ground = Tone(ground, 0.88f + 0.24f * TerrainArt::Hash01(x, y, seed + 4));
        // Land noise below 0.5 is water and above 0.55 is ground; the narrow range between them is
        // the bank.
        float t01 = SmoothStep(0.5f, 0.55f, w);
        Color c = ArtKit::Mix(water, ground, t01);
        // Mud is strongest halfway through the bank and gone at both ends: for open water, 1 - 0.5
        // * 2.2 is negative and is cut to 0.
        float shore = std::max(0.0f, 1 - std::abs(t01 - 0.5f) * 2.2f);
        return ArtKit::Mix(c, Color::Rgb(74, 66, 40), shore * 0.7f);
    });
}

// --- decorations -------------------------------------------------------------------------------

struct Deco {
    // Held by reference, so a Deco must not outlive the texture it draws on.
    Texture& t;
    float u;  ///< pixels per play-field unit
    void Shadow(Vec2 p, float r) const {
        // The offset points directly away from the light and doesn't grow with r, so all
        // decorations seem to stand at the same height. Call this before drawing the body, or the
        // shadow will darken it.
        PixelPainter::SoftCircle(t, {p.x + 0.06f * u, p.y + 0.08f * u}, r * 1.25f,
                                 ArtKit::Alpha(Color::Black(), 0.38f), 1.4f);
    }
};

void DecoRuins(const Deco& d, Vec2 p, float r, uint32_t h) {
    int kind = h % 3;
    if (kind == 0) {  // a broken column seen from above
        d.Shadow(p, r);
        ArtKit::OutlinedCircle(d.t, p, r, Color::Rgb(196, 184, 156), Color::Rgb(90, 82, 66), 2);
        for (float k : {0.75f, 0.5f})
            PixelPainter::StrokeCircle(d.t, p, r * k, 1.5f,
                                       ArtKit::Alpha(Color::Rgb(120, 110, 90), 0.7f));
        PixelPainter::SoftCircle(d.t, {p.x - r * 0.35f, p.y - r * 0.35f}, r * 0.6f,
                                 ArtKit::Alpha(Color::White(), 0.35f));
        PixelPainter::FillPolygon(d.t,
                                  {{p.x + r * 0.2f, p.y - r},
                                   {p.x + r, p.y - r * 0.1f},
                                   {p.x + r * 0.5f, p.y - r * 0.6f}},
                                  Color::Rgb(120, 110, 92));
    } else if (kind == 1) {  // rubble
        for (int i = 0; i < 4; ++i) {
            // Different shifts of one hash give each stone its own direction. The polygon's turn
            // is below 72 degrees, after which a pentagon looks the same again.
            float a = (h >> (i * 3)) % 360 * kDegToRad;
            Vec2 q{p.x + std::cos(a) * r * 0.6f, p.y + std::sin(a) * r * 0.6f};
            auto poly = ArtKit::RegularPolygon(q, r * (0.25f + 0.1f * i), 5,
                                               static_cast<float>((h >> i) % 72));
            d.Shadow(q, r * 0.3f);
            ArtKit::OutlinedPolygon(d.t, poly, Color::Rgb(170, 160, 136), Color::Rgb(90, 82, 66),
                                    1.5f);
        }
    } else {  // a tuft of grass
        for (int i = 0; i < 9; ++i) {
            // With y pointing down, angles from -150 to -30 degrees fan the blades upwards from p.
            float a = (-150 + i * 15) * kDegToRad;
            PixelPainter::DrawLine(
                d.t, p, {p.x + std::cos(a) * r * 0.9f, p.y + std::sin(a) * r * 0.9f}, 2.5f,
                i % 2 ? Color::Rgb(90, 140, 50) : Color::Rgb(120, 170, 60));
        }
    }
}

void DecoDesert(const Deco& d, Vec2 p, float r, uint32_t h) {
    int kind = h % 3;
    if (kind == 0) {  // a clay pot
        d.Shadow(p, r);
        ArtKit::OutlinedCircle(d.t, p, r, Color::Rgb(196, 112, 62), Color::Rgb(96, 50, 26), 2);
        PixelPainter::FillCircleGradient(d.t, p, r * 0.92f, Color::Rgb(226, 150, 92),
                                         Color::Rgb(170, 90, 48), {p.x - r * 0.4f, p.y - r * 0.4f});
        PixelPainter::StrokeCircle(d.t, p, r * 0.55f, r * 0.14f, Color::Rgb(150, 80, 40));
        PixelPainter::FillCircle(d.t, p, r * 0.45f, Color::Rgb(56, 30, 20));
    } else if (kind == 1) {  // sandstone blocks
        for (int i = 0; i < 3; ++i) {
            // The blocks are 0.7 r wide and 0.7 r apart, so their sides just meet; one hash bit
            // per block moves it down or up to break the line.
            Vec2 q{p.x + (i - 1) * r * 0.7f, p.y + ((h >> i) % 2 ? 0.3f : -0.2f) * r};
            Rect b{q.x - r * 0.35f, q.y - r * 0.3f, r * 0.7f, r * 0.6f};
            d.Shadow(q, r * 0.35f);
            ArtKit::GlossyRoundedRect(d.t, b, r * 0.1f, Color::Rgb(214, 168, 108));
        }
    } else {  // a dry bush
        d.Shadow(p, r * 0.8f);
        // A nine-pointed star repeats every 40 degrees, so the remainder covers every distinct
        // turn.
        ArtKit::OutlinedPolygon(d.t, ArtKit::StarPoints(p, r, 0.5f, 9, static_cast<float>(h % 40)),
                                Color::Rgb(136, 140, 70), Color::Rgb(80, 76, 40), 1.5f);
        PixelPainter::FillPolygon(d.t, ArtKit::StarPoints(p, r * 0.55f, 0.5f, 7),
                                  Color::Rgb(170, 170, 90));
    }
}

void DecoIce(const Deco& d, Vec2 p, float r, uint32_t h) {
    int kind = h % 3;
    if (kind == 0) {  // an ice crystal
        d.Shadow(p, r * 0.8f);
        ArtKit::OutlinedPolygon(d.t, ArtKit::RegularPolygon(p, r, 6, 30), Color::Rgb(214, 242, 255),
                                Color::Rgb(90, 150, 200), 2);
        for (int i = 0; i < 3; ++i) {
            float a = (30 + i * 60) * kDegToRad;
            // Each line passes through the centre, so three of them make six spokes.
            PixelPainter::DrawLine(d.t,
                                   {p.x - std::cos(a) * r * 0.8f, p.y - std::sin(a) * r * 0.8f},
                                   {p.x + std::cos(a) * r * 0.8f, p.y + std::sin(a) * r * 0.8f}, 2,
                                   Color::Rgb(150, 200, 235));
        }
        PixelPainter::SoftCircle(d.t, p, r * 0.5f, ArtKit::Alpha(Color::White(), 0.8f));
    } else if (kind == 1) {  // a snowy pine from above
        d.Shadow(p, r);
        ArtKit::OutlinedPolygon(d.t, ArtKit::StarPoints(p, r, 0.55f, 8), Color::Rgb(40, 96, 80),
                                Color::Rgb(20, 50, 44), 1.5f);
        PixelPainter::FillPolygon(d.t, ArtKit::StarPoints(p, r * 0.65f, 0.55f, 8, 22),
                                  Color::Rgb(60, 124, 100));
        for (int i = 0; i < 6; ++i) {
            float a = (h % 60 + i * 60) * kDegToRad;
            PixelPainter::FillCircle(d.t,
                                     {p.x + std::cos(a) * r * 0.45f, p.y + std::sin(a) * r * 0.45f},
                                     r * 0.14f, Color::Rgb(240, 248, 255));
        }
    } else {  // a snow mound
        d.Shadow(p, r);
        PixelPainter::FillCircleGradient(d.t, p, r, Color::White(), Color::Rgb(190, 214, 236),
                                         {p.x - r * 0.4f, p.y - r * 0.4f});
    }
}

void DecoLava(const Deco& d, Vec2 p, float r, uint32_t h) {
    int kind = h % 3;
    if (kind == 0) {  // a volcanic rock lit by the lava below
        auto poly = ArtKit::RegularPolygon(p, r, 6 + h % 3, static_cast<float>(h % 60));
        d.Shadow(p, r);
        // The glow lies over the shadow but under the rock, so it shows only as a halo around the
        // outline.
        PixelPainter::SoftCircle(d.t, p, r * 1.6f, ArtKit::Alpha(Color::Rgb(255, 90, 20), 0.35f));
        ArtKit::OutlinedPolygon(d.t, poly, Color::Rgb(54, 44, 46), Color::Rgb(210, 80, 30), 2);
        PixelPainter::FillPolygon(
            d.t, ArtKit::RegularPolygon({p.x - r * 0.2f, p.y - r * 0.2f}, r * 0.55f, 5, 10),
            Color::Rgb(84, 70, 70));
    } else if (kind == 1) {  // a vent
        PixelPainter::SoftCircle(d.t, p, r * 1.5f, ArtKit::Alpha(Color::Rgb(255, 120, 30), 0.5f));
        ArtKit::OutlinedCircle(d.t, p, r * 0.7f, Color::Rgb(40, 30, 30), Color::Rgb(90, 60, 50), 3);
        PixelPainter::SoftCircle(d.t, p, r * 0.55f, Color::Rgb(255, 200, 80), 1.2f);
    } else {  // embers
        for (int i = 0; i < 5; ++i) {
            // Neighbouring embers use overlapping hash bits, so two may land close together; their
            // soft glows then merge.
            float a = (h >> (i * 2)) % 360 * kDegToRad;
            Vec2 q{p.x + std::cos(a) * r * 0.8f, p.y + std::sin(a) * r * 0.8f};
            PixelPainter::SoftCircle(d.t, q, r * 0.35f,
                                     ArtKit::Alpha(Color::Rgb(255, 150, 40), 0.8f));
            PixelPainter::FillCircle(d.t, q, r * 0.08f, Color::Rgb(255, 240, 160));
        }
    }
}

void DecoSwamp(const Deco& d, Vec2 p, float r, uint32_t h) {
    int kind = h % 3;
    if (kind == 0) {  // a lily pad, sometimes in flower
        d.Shadow(p, r * 0.9f);
        float a0 = static_cast<float>(h % 360);
        // The arc leaves out 40 degrees centred on a0, and adding the centre as the last point
        // turns that gap into the leaf's notch.
        std::vector<Vec2> pad = ArtKit::ArcPoints(p, r, a0 + 20, a0 + 340, 28);
        pad.push_back(p);
        ArtKit::OutlinedPolygon(d.t, pad, Color::Rgb(76, 150, 60), Color::Rgb(36, 80, 30), 1.5f);
        for (int i = 0; i < 5; ++i) {
            // The veins run from a0 + 60 to a0 + 300 degrees, leaving out a0 itself, the middle of
            // the notch.
            float a = (a0 + 60 + i * 60) * kDegToRad;
            PixelPainter::DrawLine(d.t, p,
                                   {p.x + std::cos(a) * r * 0.8f, p.y - std::sin(a) * r * 0.8f},
                                   1.2f, Color::Rgb(110, 180, 80));
        }
        // One hash bit decides on the flower: 9 has it set and blooms, 6 has not and stays plain.
        if (h & 8) {
            ArtKit::OutlinedPolygon(d.t, ArtKit::StarPoints(p, r * 0.45f, 0.45f, 6),
                                    Color::Rgb(255, 170, 210), Color::Rgb(170, 60, 110), 1);
            PixelPainter::FillCircle(d.t, p, r * 0.12f, Color::Rgb(255, 230, 100));
        }
    } else if (kind == 1) {  // reeds
        for (int i = 0; i < 6; ++i) {
            float a = (-120 + i * 12 + h % 10) * kDegToRad;
            Vec2 tip{p.x + std::cos(a) * r * 1.2f, p.y + std::sin(a) * r * 1.2f};
            PixelPainter::DrawLine(d.t, p, tip, 2.5f, Color::Rgb(70, 110, 40));
            if (i % 2 == 0) PixelPainter::FillCircle(d.t, tip, r * 0.16f, Color::Rgb(120, 70, 40));
        }
    } else {  // mushrooms
        for (int i = 0; i < 3; ++i) {
            // The middle mushroom is larger and sits higher. It is drawn second, so the right one
            // may overlap it.
            Vec2 q{p.x + (i - 1) * r * 0.6f, p.y + (i == 1 ? -0.3f : 0.2f) * r};
            float rr = r * (i == 1 ? 0.55f : 0.4f);
            d.Shadow(q, rr);
            ArtKit::OutlinedCircle(d.t, q, rr, Color::Rgb(214, 52, 48), Color::Rgb(110, 20, 20),
                                   1.5f);
            PixelPainter::FillCircle(d.t, {q.x - rr * 0.3f, q.y - rr * 0.3f}, rr * 0.2f,
                                     Color::White());
            PixelPainter::FillCircle(d.t, {q.x + rr * 0.35f, q.y + rr * 0.1f}, rr * 0.15f,
                                     Color::White());
        }
    }
}

}  // namespace

uint32_t TerrainArt::Hash(int x, int y, uint32_t seed) {
    return PixelPainter::Hash(x, y, seed);
}

// A picture may be painted in several calls with different rows. Each call sets up its noise again
// for the full size, so theme, seed and ppu must stay the same between them. Any theme outside 1
// to 4 gives the ruins, as it does in PaintDecorations and Groove.
void TerrainArt::PaintGround(int theme, Texture& tex, float ppu, uint32_t seed, Rows rows) {
    switch (theme) {
        case 1:
            GroundDesert(tex, ppu, seed, rows);
            break;
        case 2:
            GroundIce(tex, ppu, seed, rows);
            break;
        case 3:
            GroundLava(tex, ppu, seed, rows);
            break;
        case 4:
            GroundSwamp(tex, ppu, seed, rows);
            break;
        default:
            GroundRuins(tex, ppu, seed, rows);
            break;
    }
}

void TerrainArt::PaintDecorations(int theme, Texture& tex, float ppu,
                                  const std::vector<float>& clearance, uint32_t seed) {
    // Each square of 1.5 play-field units holds at most one decoration. The extra column and row
    // cover the part of a square left over at the right and bottom edges.
    const float cell = 1.5f * ppu;
    const int cols = static_cast<int>(tex.width() / cell) + 1;
    const int rows = static_cast<int>(tex.height() / cell) + 1;
    Deco d{tex, ppu};
    for (int gy = 0; gy < rows; ++gy)
        for (int gx = 0; gx < cols; ++gx) {
            // The low byte decides whether the cell stays bare, about 27 percent of the time. The
            // kind is taken from the bits above it, so that skipping cells doesn't favour some
            // kinds.
            uint32_t h = Hash(gx, gy, seed + 77);
            if ((h & 0xFF) < 70) continue;  // leave some cells bare
            // The centre keeps to the middle 60 percent of the cell. Centres in neighbouring cells
            // are therefore at least 0.6 units apart, which is twice the largest radius, 0.3.
            Vec2 p{(gx + 0.2f + 0.6f * Hash01(gx, gy, seed + 1)) * cell,
                   (gy + 0.2f + 0.6f * Hash01(gx, gy, seed + 2)) * cell};
            float r = (0.16f + 0.14f * Hash01(gx, gy, seed + 3)) * ppu;
            int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
            // Keeps the circle of radius r inside the picture. It must come before the lookup
            // below, as it also guarantees that the index is in range.
            if (px < r || py < r || px >= tex.width() - r || py >= tex.height() - r) continue;
            // The clearance holds one value per pixel, row by row at the texture's width, and is
            // measured in pixels like r.
            float room = clearance[static_cast<size_t>(py) * tex.width() + px];
            // At 100 pixels per unit the largest decoration, r = 30, needs 48 + 42 = 90 pixels of
            // room.
            if (room < r * 1.6f + 0.42f * ppu) continue;  // keep clear of the groove and its lip
            uint32_t kind = h >> 8;
            switch (theme) {
                case 1:
                    DecoDesert(d, p, r, kind);
                    break;
                case 2:
                    DecoIce(d, p, r, kind);
                    break;
                case 3:
                    DecoLava(d, p, r, kind);
                    break;
                case 4:
                    DecoSwamp(d, p, r, kind);
                    break;
                default:
                    DecoRuins(d, p, r, kind);
                    break;
            }
        }
}

// The colours are given by position, so they have to follow the order of GroovePalette's fields. A
// new theme needs a case here and in both painting functions, or it falls back to the ruins.
TerrainArt::GroovePalette TerrainArt::Groove(int theme) {
    switch (theme) {
        case 1:
            return {Color::Rgb(150, 104, 58), Color::Rgb(118, 80, 44), Color::Rgb(250, 222, 166),
                    Color::Rgb(190, 120, 60), Color::Rgb(255, 200, 90)};
        case 2:
            return {Color::Rgb(70, 122, 178), Color::Rgb(50, 96, 150), Color::Rgb(240, 250, 255),
                    Color::Rgb(150, 200, 240), Color::Rgb(140, 230, 255)};
        case 3:
            return {Color::Rgb(34, 24, 26), Color::Rgb(22, 16, 18), Color::Rgb(130, 84, 70),
                    Color::Rgb(100, 70, 60), Color::Rgb(255, 110, 30)};
        case 4:
            return {Color::Rgb(40, 50, 32), Color::Rgb(28, 36, 24), Color::Rgb(136, 156, 92),
                    Color::Rgb(110, 90, 60), Color::Rgb(170, 255, 120)};
        default:
            return {Color::Rgb(86, 78, 66), Color::Rgb(62, 56, 48), Color::Rgb(214, 204, 178),
                    Color::Rgb(170, 150, 110), Color::Rgb(255, 210, 110)};
    }
}

}  // namespace lp
