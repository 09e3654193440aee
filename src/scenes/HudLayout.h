#pragma once
// Where the game HUD's widgets go on each screen class. The lanes of every level keep to
// |x| <= 2.62, -4.55 <= y <= 3.75 (world units), so the HUD may use only what the camera shows
// beyond that: on phones the strip under the top bar's edge and the bottom corners, on a 4:3
// tablet (camera size 4.6) only a thin strip along the top edge and the side margins.
#include "core/Math.h"

namespace lp {

struct HudLayout {
    /// The thin one-row top bar and skill buttons in the side margins (4:3 tablets).
    bool compact = false;
    /// Top bar height in canvas units (720 wide).
    float topBarHeight = 176;
    /// Skill slot edge (canvas units); the skill picture and its badge scale with it.
    float skillSlot = 84;
    /// Slot centre from its bottom corner of the canvas (x inwards, y up); on the compact
    /// layout y is from the canvas centre instead (the side margins reach the whole height).
    Vec2 skillPos{48, 48};
    /// The skill's caption under the slot (compact) or across the slot's foot.
    bool captionBelow = false;

    /// The layout for a screen class (0 phone 16:9, 1 tall 18:9 and wider, 2 tablet 4:3).
    static HudLayout ForScreenClass(int screenClass);
};

}  // namespace lp
