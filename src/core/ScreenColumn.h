#pragma once
// The game is laid out for portrait phones, from tall ones to 4:3 tablets. An output wider
// than that (a landscape window, a full screen) is a desktop's, not a phone's: the game plays
// in a centred column of the standard phone shape, 9:16, as tall as the output; the HUD,
// every panel and the touch area stay inside it and the sides show art.
namespace lp {

class ScreenColumn {
public:
    /// Width of the column for an output of w x h pixels: w itself up to a 4:3 tablet's
    /// shape, else a 9:16 of the height, and never under a pixel while the output has one.
    static int Width(int w, int h) {
        if (static_cast<long>(w) * 4 <= static_cast<long>(h) * 3) return w;
        const auto column = static_cast<int>(static_cast<long>(h) * 9 / 16);
        return w > 0 ? (column > 0 ? column : 1) : column;
    }
};

}  // namespace lp
