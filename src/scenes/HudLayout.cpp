#include "scenes/HudLayout.h"

namespace lp {

HudLayout HudLayout::ForScreenClass(int screenClass) {
    HudLayout l;
    switch (screenClass) {
        case 1:
            // The tall screen shows 1.4 units below the lowest lane: room for big buttons.
            l.skillSlot = 120;
            l.skillPos = {68, 68};
            break;
        case 2:
            // 0.57 units above the top lane (59 canvas units) and 0.55 units either side of
            // the lanes; the skill buttons sit low in the margins, clear of the end holes
            // beside the lanes higher up.
            l.compact = true;
            l.topBarHeight = 54;
            l.skillSlot = 52;
            l.skillPos = {29, -250};
            l.captionBelow = true;
            break;
        default:
            // 0.77 units between the lowest lane's balls and the bottom edge.
            break;
    }
    return l;
}

}  // namespace lp
