#pragma once
// A ridge: a trigger zone where the track passes over ("RidgeUp", its object's tag) or under
// ("RidgeDown") another part of the level. Raised balls draw above the rest; lowered balls
// cannot be hit by shots. Shots themselves are ignored.
#include "core/Component.h"

namespace lp {

class Ball;

class LevelRidge : public Component {
public:
    static constexpr const char* kRidgeUpTag = "RidgeUp";
    static constexpr const char* kRidgeDownTag = "RidgeDown";

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    /// The track ball behind a collider, or null for anything else (shots included).
    static Ball* TrackBallOf(Collider* other);
    bool IsRaised() const;
};

}  // namespace lp
