#pragma once
// Where the game HUD's widgets go on a screen. The lanes of every level keep to |x| <= 2.62,
// -4.55 <= y <= 3.75 (world units), so the HUD may use only what the camera shows beyond that
// (less half a ball and a little air): on phones the strip under the full top bar and the
// bottom corners, on a 4:3 tablet (camera size 4.6) only a thin strip along the top edge and
// the side margins. The layout is worked out from what the screen shows, so a screen between
// the classes (16:10, 3:2, 18.5:9) gets what fits it.
#include "core/Math.h"

namespace lp {

struct HudLayout {
    /// The thin one-row top bar: the full one would reach over the top lane.
    bool compact = false;
    /// Top bar height in canvas units (720 wide).
    float topBarHeight = 176;
    /// The skill buttons sit in the side margins, not in the bottom corners.
    bool skillsInMargins = false;
    /// Skill slot edge (canvas units); the skill picture and its badge scale with it.
    float skillSlot = 80;
    /// Slot centre from its bottom corner of the canvas (x inwards, y up); in the side margins
    /// y is from the canvas centre instead.
    Vec2 skillPos{44, 44};

    /// The full top bar's height.
    static constexpr float kFullTopBar = 176;
    /// How far the tall screens' HUD moves the top bar down (clear of a notch).
    static constexpr float kTallTopInset = 60;

    /// The layout for a screen of `screenClass` (0 phone 16:9, 1 tall 18:9 and wider, 2 tablet
    /// 4:3) whose canvas is 720 wide and `canvasHeight` tall, seen by a camera of `cameraSize`.
    static HudLayout For(int screenClass, float canvasHeight, float cameraSize);
};

}  // namespace lp
