#pragma once
// The interface's frames: nine-sliced panels, banners, toasts, bars, buttons in four colours,
// prop slots, sign-in day cards and badges (borders set), the lucky wheel's parts, and the
// full pictures of the lobby backdrop and of the five map pages. Authored at twice the
// reference size (pixelsPerUnit 200; the big pictures at 100 and 50).
#include <string>

#include "core/Sprite.h"

namespace lp {

class PanelArt {
public:
    static constexpr float kPixelsPerUnit = 200.0f;

    /// The nine-sliced sprite called `name` (ArtPaths::kUiSliced), or null if unknown.
    static SpritePtr Sliced(const std::string& name);
    /// A part of the lucky wheel: "WheelSector", "WheelSectorLit", "WheelFrame",
    /// "WheelPointer", "WheelHub".
    static SpritePtr WheelPart(const std::string& name);
    /// The lobby's backdrop, painted in this many steps (Texture::PaintStep).
    static SpritePtr LobbyBackground();
    static constexpr int kLobbyBackgroundSteps = 4;
    /// The carousel's picture of map 0..4: its ground with a winding path of level stops;
    /// painted in steps, the ground in bands of rows.
    static SpritePtr MapPage(int map);
    static constexpr int kMapPageGroundBands = 3;
    static constexpr int kMapPageSteps = kMapPageGroundBands + 2;

    static void Register();
};

}  // namespace lp
