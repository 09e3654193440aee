#pragma once
// Art of the play field's effects and fittings: particle pictures and their materials (glow,
// spark, ring, shard, smoke, ribbon, fire; a burst per ball colour), the score pop-up labels
// and digits, the end-hole warning, the hourglass of each map, the bridge decks, the cannon,
// and the reward-button icons ("public/...").
#include "core/Sprite.h"

namespace lp {

class EffectArt {
public:
    static TexturePtr ParticleGlow();
    static TexturePtr ParticleSpark();
    static TexturePtr ParticleRing();
    static TexturePtr ParticleShard();
    static TexturePtr ParticleSmoke();
    static TexturePtr ParticleRibbon();
    static TexturePtr Meteor();
    static SpritePtr EndCaveat();
    static SpritePtr Hourglass(int map);
    static SpritePtr Bridge(int map);
    /// The barrel, pointing down its -y axis (the way the cannon shoots).
    static SpritePtr Cannon();
    static SpritePtr CannonBase();
    static SpritePtr AimDot();
    static SpritePtr PopupGlow();
    /// "public/shipin" and friends: a video camera or a share arrow, with a replay badge
    /// when `again`.
    static TexturePtr RewardIcon(bool share, bool again);

    static void Register();
};

}  // namespace lp
