#pragma once
// Level backgrounds "GameMap/Map_Level_<n>": the map's ground (TerrainArt) with each track's
// groove carved along its points, the start and end holes, a platform under the cannon and
// decorations clear of the tracks. Made on first load from the level's track assets.
//
// The picture covers kWorldRect of the play field (wider and taller than every camera view:
// orthographic half-heights 4.6, 5.6 and 6.2 at their screens' aspect ratios); the game scene
// puts its background quad exactly there, texture top at the rectangle's top.
#include <cstdint>
#include <utility>
#include <optional>
#include <vector>

#include "core/Texture.h"

namespace lp {

class BackgroundArt {
public:
    /// Play-field rectangle covered: lower-left corner (x, y) and size (w, h), in units.
    static constexpr Rect kWorldRect{-4.0f, -6.4f, 8.0f, 12.8f};
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 864;
    static constexpr float kPixelsPerUnit = kWidth / kWorldRect.w;
    /// Half the width of a groove's channel, play-field units (balls are 0.46 across).
    static constexpr float kGrooveHalfWidth = 0.3f;

    /// Map (0..4) of a level 1..75: fifteen levels per map.
    static int ThemeOfLevel(int level);
    /// The level's tracks ("MapConfig/Map_<n>" or its "_A" and "_B" halves); empty when none
    /// can be read (logged).
    static std::vector<std::vector<Vec3>> LoadTracks(int level);
    /// The level's cannon position from the level tables, if there is one.
    static std::optional<Vec2> CannonPosition(int level);
    /// Paints a background of w x h pixels covering kWorldRect.
    static TexturePtr Paint(int theme, const std::vector<std::vector<Vec3>>& tracks,
                            std::optional<Vec2> cannon, uint32_t seed, int w = kWidth,
                            int h = kHeight);
    /// The background of a level, from its assets, at the size for the current screen.
    static TexturePtr Make(int level);
    /// The picture's size for a screen of w x h pixels: as many pixels per unit as the game's
    /// camera shows there (its half-height by screen shape), never fewer than kWidth x kHeight
    /// and at most kMaxScale times that. Painted on the device, so the shipped size stays nil.
    static std::pair<int, int> SizeForScreen(int screenW, int screenH);
    static constexpr float kMaxScale = 2.5f;
    /// Picture pixel (x right, y down) of a play-field point.
    static Vec2 ToPixel(Vec2 world, int w = kWidth, int h = kHeight);

    static void Register();
};

}  // namespace lp
