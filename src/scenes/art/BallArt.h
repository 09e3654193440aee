#pragma once
// The balls: shaded glossy spheres whose band and spots turn with the roll angle (one turn in
// kFrameCount frames), the colour-wild rainbow ball, the bomb pickup, the special-type icons
// laid over a ball, the shots' tail streaks and the looks of the bomb and eliminate shots.
#include <string>
#include <vector>

#include "core/Sprite.h"

namespace lp {

class BallArt {
public:
    static constexpr int kFrameCount = 16;
    static constexpr int kFramePixels = 128;
    /// Ball diameter in play-field units (touching balls are this far apart).
    static constexpr float kBallDiameter = 0.46f;
    /// Icons are drawn this wide (play-field units) at scale 1, to sit inside a ball.
    static constexpr float kIconWorldSize = 0.36f;

    enum class Kind { Colour, Rainbow, Bomb };

    /// The ball colours 0..5 (blue, green, purple, red, gray, yellow); other values are white.
    static Color BaseColour(int colour);
    /// Roll frames of a ball: frame i is turned i / kFrameCount of a turn forwards (the
    /// pattern carried towards the picture's top). `cannon` adds the glow of a live shot.
    static std::vector<TexturePtr> RollFrames(Kind kind, int colour, bool cannon);
    static MaterialPtr Material(const std::string& name, Kind kind, int colour, bool cannon);

    /// Icon of a special type (BallType number), or null for a type without one.
    static TexturePtr Icon(int type);
    static SpritePtr Tail(int colour);
    static SpritePtr ShootBomb();
    static SpritePtr ShootEliminate();
    static SpritePtr Shadow();
    static SpritePtr FloatHalo();

    /// Registers every ball material and sprite (ArtPaths.h).
    static void Register();
};

}  // namespace lp
