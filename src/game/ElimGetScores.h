#pragma once
// The chain / combo pop-up: the chain (child 0) or combo (child 1) graphic and a one- or
// two-digit number (child 2: digits 0 and 1).
#include <array>

#include "core/AudioBackend.h"
#include "core/Component.h"
#include "core/Sprite.h"

namespace lp {

class SpriteRenderer;

class ElimGetScores : public Component {
public:
    /// Digits 0..9 (template-set).
    std::array<SpritePtr, 10> NumberSprites;
    /// The sounds of a chain and of a combo pop-up (template-set); InitScore puts the one it
    /// shows on the object's audio source.
    AudioClipPtr ChainClip, ComboClip;
    GameObject* Chain = nullptr;
    GameObject* Combo = nullptr;
    /// Leading digit.
    SpriteRenderer* geWei = nullptr;
    /// Second digit.
    SpriteRenderer* shiWei = nullptr;
    /// Digits shown after the last InitScore (leading first), for tests and the automation.
    int shownLeadingDigit = -1;
    int shownSecondDigit = -1;

    void Awake() override;
    /// `Score` 100 shows the chain graphic, 20 the combo graphic; `scoreNum` the number.
    void InitScore(int Score, int scoreNum);

private:
    void SetDigit(SpriteRenderer* r, int digit);
};

}  // namespace lp
