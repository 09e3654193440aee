#pragma once
// The special ball kinds in one table: what each is called, its icon and sound, what it does when
// the chain loses it, and how often the chain draws it. Everything that treats special balls
// differently by kind (the ball's look, the art, the sounds, the chain's removal, the timed
// draw, the autoplayer's worth) reads this table, so a new kind is one row here.
#include <span>

#include "foundation/GameEnums.h"

namespace lp {

/// What a special ball does when a match removes it from the chain.
enum class SpecialEffect {
    Shot,          ///< a cannon kind (colour-wild, bomb): it acts when shot, not when removed
    ArmEliminate,  ///< the cannon's next shot removes a whole colour
    PauseChain,    ///< the chains stand still for `seconds`
    BackChain,     ///< the chains run backwards for `seconds`
    SlowChain,     ///< the chains move slowly for `seconds`
    Blast,         ///< blows up the balls around it, on every track
};

/// One row of the table.
struct SpecialBall {
    BallType type;
    const char* name;   ///< log and material name ("Materials/Balls/BallMaterial_" + name)
    const char* icon;   ///< sprite drawn on top of the ball
    const char* sound;  ///< clip played when it goes off
    SpecialEffect effect;
    float seconds;   ///< how long a timed effect lasts (pause, back, slow)
    int drawWeight;  ///< share of the chain's timed draw; 0: never drawn onto the chain
};

class SpecialBalls {
public:
    /// Every special kind, in BallType order; a kind's row number is its sound's index.
    static std::span<const SpecialBall> All();
    /// The row of `type`, nullptr for a plain ball (or a number that is no kind).
    static const SpecialBall* Find(BallType type);
    /// Row number of `type` in All(), -1 for a plain ball.
    static int IndexOf(BallType type);
    /// Name of any type, "normal" for a plain ball.
    static const char* Name(BallType type);
    /// Sum of the draw weights: the timed draw rolls a number in [0, this).
    static int TotalDrawWeight();
    /// The kind a roll in [0, TotalDrawWeight()) draws, walking the rows in order.
    static BallType Draw(int roll);
};

}  // namespace lp
