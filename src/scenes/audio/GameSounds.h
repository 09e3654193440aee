#pragma once
// The game's sound effects, registered by path (SoundPaths.h) and synthesized on first play.
#include "core/AudioBackend.h"

namespace lp {

class GameSounds {
public:
    /// Registers every effect and both music loops with lp::Resources.
    static void Register();

    static AudioClipPtr Button();
    static AudioClipPtr Win();
    static AudioClipPtr Lose();
    static AudioClipPtr Coin();
    static AudioClipPtr Star();
    static AudioClipPtr GameStart();
    static AudioClipPtr Shoot();
    static AudioClipPtr Swap();
    static AudioClipPtr Hit();
    /// The removal pop, `step` semitones up (0 is the plain pop).
    static AudioClipPtr Pop(int step);
    static AudioClipPtr Combo();
    static AudioClipPtr Chain();
    static AudioClipPtr Meteor();
    static AudioClipPtr SkillBack();
    static AudioClipPtr Hourglass();
    static AudioClipPtr Warning();
    static AudioClipPtr Ribbon();
    static AudioClipPtr Score100();
    static AudioClipPtr SpecialColours();
    static AudioClipPtr SpecialBomb();
    static AudioClipPtr SpecialEliminate();
    static AudioClipPtr SpecialRetard();
    static AudioClipPtr SpecialSuspend();
    static AudioClipPtr SpecialRetreat();
    static AudioClipPtr SpecialBubble();
};

}  // namespace lp
