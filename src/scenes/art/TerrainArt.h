#pragma once
// The ground of the level backgrounds, one look per map: ancient ruins (flagstones and moss),
// desert city (rippled sand and paving), ice highland (cracked ice and snow), lava canyon
// (basalt with glowing seams), swamp forest (murky water and mossy banks); the decorations
// scattered clear of the tracks; and the colours the track's groove and holes take on each.
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Texture.h"

namespace lp {

class TerrainArt {
public:
    static constexpr int kThemeCount = 5;

    struct GroovePalette {
        Color floor;  ///< bottom of the channel
        Color wall;   ///< its shaded side
        Color rim;    ///< the lit lip along its edge
        Color ring;   ///< the collar around the holes
        Color glow;   ///< light in the end hole
    };

    /// Rows of a picture, from `first` up to (not including) `end`.
    struct Rows {
        int first = 0;
        int end = std::numeric_limits<int>::max();
    };
    /// Fills every pixel of the rows with the theme's ground. `pxPerUnit` sets the scale of its
    /// features; each pixel is the same whichever rows are painted with it.
    static void PaintGround(int theme, Texture& tex, float pxPerUnit, uint32_t seed, Rows rows);
    static void PaintGround(int theme, Texture& tex, float pxPerUnit, uint32_t seed) {
        PaintGround(theme, tex, pxPerUnit, seed, Rows{});
    }
    /// Scatters decorations where `clearance` (pixels to the nearest track centre, one value
    /// per pixel) leaves room for them.
    static void PaintDecorations(int theme, Texture& tex, float pxPerUnit,
                                 const std::vector<float>& clearance, uint32_t seed);
    static GroovePalette Groove(int theme);
    /// A small integer hash, the source of every "random" choice of the art.
    static uint32_t Hash(int x, int y, uint32_t seed);
    static float Hash01(int x, int y, uint32_t seed) {
        return (Hash(x, y, seed) >> 8) / 16777216.0f;
    }
};

}  // namespace lp
