#pragma once
// A floating pickup ball placed beside the track (or around the cannon): a shot that touches
// it loads a colour-wild or bomb ball into the cannon. It lives 15 s of play, blinking from 10 s.
#include "core/Component.h"
#include "foundation/GameEnums.h"

namespace lp {

class MeshRenderer;

class BallFloat : public Component {
public:
    /// The pickup's ball mesh (set on the template).
    MeshRenderer* SelfRederer = nullptr;
    /// What the pickup gives: colours or bomb.
    BallType ballType = BallType::colours;
    /// Life, seconds of play.
    float timer = 15;
    float timing = 0;
    /// Elapsed time from which it blinks (timer - 5).
    float aniTime = 10;
    float aniTimeInv = 0;
    bool IsDisplay = false;
    /// Children 0 and 1, shown and hidden together when it blinks.
    GameObject* child1Obj = nullptr;
    GameObject* child2Obj = nullptr;

    void Init(BallType type);
    void Update() override;

private:
    /// Takes the pickup off the floating lists of every track of the level.
    void Expire();
};

}  // namespace lp
