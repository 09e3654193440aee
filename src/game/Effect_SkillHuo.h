#pragma once
// The meteor shower of the meteor skill: meteors fall one after another on a jittered 3 x 3 grid
// (one target moved onto an hourglass position), each removing the balls near its impact.
#include <array>
#include <vector>

#include "core/Component.h"

namespace lp {

class Effect_SkillHuo : public Component {
public:
    /// The meteors (template-set); child 0 impact visual, child 1 falling visual.
    std::vector<Transform*> EffectHuo;
    std::array<Vec3, 9> targerV3{Vec3{2, 3, 0},  Vec3{0, 3, 0},  Vec3{-2, 3, 0},
                                 Vec3{2, 1, 0},  Vec3{0, 1, 0},  Vec3{-2, 1, 0},
                                 Vec3{2, -1, 0}, Vec3{0, -1, 0}, Vec3{-2, -1, 0}};
    static constexpr float kFallSeconds = 0.22f;
    static constexpr float kMeteorInterval = 0.2f;

    void Start() override;

private:
    void JitterTargets();
    void PinToHourglasses();
    Routine Shower();
    void Launch(int i);
};

}  // namespace lp
