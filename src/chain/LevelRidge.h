#pragma once
// A ridge: a trigger zone where the track passes over ("RidgeUp", its object's tag) or under
// ("RidgeDown") another part of the level. Raised balls draw above the rest; lowered balls
// cannot be hit by shots. Shots themselves are ignored.
//
// Where two lanes cross, one zone holds balls of both lanes. A zone may therefore count only
// the balls heading along its own direction (the lane passing over, for a "RidgeUp" zone) or
// only those heading across it (the lane passing under, for a "RidgeDown" zone).
#include <cstdint>
#include <vector>

#include "core/Component.h"

namespace lp {

class Ball;

class LevelRidge : public Component {
public:
    static constexpr const char* kRidgeUpTag = "RidgeUp";
    static constexpr const char* kRidgeDownTag = "RidgeDown";

    enum class LaneFilter { Any, AlongRidge, AcrossRidge };
    /// Which balls of the zone count, by their heading against the zone's own z angle.
    LaneFilter laneFilter = LaneFilter::Any;
    /// The other zone of the same crossing (set by the template), or null.
    LevelRidge* partner = nullptr;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    /// The track ball behind a collider, or null for anything else (shots included).
    static Ball* TrackBallOf(Collider* other);
    /// The order a ball would have off every bridge (a raised order less the raise).
    static int GroundOrder(int order);
    /// Where a ball heads (degrees): its track's heading at its progress, else its body's.
    static float HeadingOf(const Ball* ball);
    /// Whether a heading (degrees) runs along `ridgeAngle` (within 45 degrees, either way).
    static bool HeadsAlong(float heading, float ridgeAngle);

private:
    struct Member {
        Ball* ball;
        uint32_t life;
    };
    bool IsRaised() const;
    bool Accepts(const Ball* ball) const;
    bool IsMember(const Ball* ball) const;
    void Forget(const Ball* ball);
    void Join(Ball* ball);
    /// Undoes this zone's effect on `ball` if it holds it.
    void Release(Ball* ball);
    void ApplyEnter(Ball* ball) const;
    void ApplyStay(Ball* ball) const;
    void ApplyExit(Ball* ball) const;

    /// Balls this zone acted on at their entry, so their exit undoes exactly that.
    std::vector<Member> members_;
};

}  // namespace lp
