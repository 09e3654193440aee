#pragma once
// An hourglass lying on a track: the first chain ball that touches it pauses every chain, and
// half a second later every hourglass of the level goes. Shots are ignored.
#include "core/Component.h"

namespace lp {

class Hourglass : public Component {
public:
    /// Extra pause seconds a touch adds (on top of the pause timer's base time).
    static constexpr float kPauseSeconds = 5.0f;

    void Start() override;
    void OnContact(Collider* other) override;
    /// Ball volumes are triggers, so a touch may also arrive as a trigger entry.
    void OnTriggerEnter(Collider* other) override;
    /// Removes every hourglass of the level.
    void InvokeDes();

    /// Sprite number of a level's hourglass: 0 for levels 1-15, 1 for 16-30, ...
    static int SpriteIndexOfLevel(int level);

private:
    void Touched(Collider* other);
};

}  // namespace lp
