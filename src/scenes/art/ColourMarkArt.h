#pragma once
// Colour-blind play: a distinct white shape on each ball colour, so that players who cannot tell
// two colours apart can still match them. Baked into the ball pictures (track balls, the cannon's
// two balls, shots), so every place a coloured ball appears carries its mark.
#include "core/Texture.h"

namespace lp {

class ColourMarkArt {
public:
    /// Whether ball pictures made from now on carry marks.
    static bool enabled() { return enabled_; }
    /// Switches the marks; ball materials are made anew when it changes.
    static void Apply(bool on);
    /// The stored setting, or the --colour-marks option of this run.
    static bool Wanted();
    /// --colour-marks: marks for this run whatever the setting says.
    static void ForceOn() { forced_ = true; }

    /// Paints the mark of `colour` (0..5) over a ball picture of `radiusPx` centred in `tex`.
    static void Paint(Texture& tex, int colour, float radiusPx);

private:
    static inline bool enabled_ = false, forced_ = false;
};

}  // namespace lp
