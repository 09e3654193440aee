/*
 * Plays the meteor skill once and then destroys its own object. Start settles all the targets
 * first, then a routine launches the meteors at short intervals, and each one reports its landing
 * point to the GameManager.
 */
#include "game/Effect_SkillHuo.h"

#include <algorithm>
#include <cstdio>

#include "core/AudioSource.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Tween.h"
#include "foundation/CommandMethod.h"
#include "foundation/GameData.h"
#include "game/GameManager.h"

namespace lp {

void Effect_SkillHuo::Start() {
    Log::Info("触发陨石 技能...");
    if (auto* audio = GetComponent<AudioSource>(); audio && GameData::Ins()->SoundEffSwitch() == 0)
        audio->Play();
    // The jitter must come before the pinning, or the meteor meant for the hourglass would stray
    // from it.
    JitterTargets();
    PinToHourglasses();
    StartRoutine(Shower());
}

void Effect_SkillHuo::JitterTargets() {
    for (Vec3& t : targerV3) t += Vec3{Random::Range(-0.5f, 0.5f), Random::Range(-1.0f, 1.0f), 0};
}

void Effect_SkillHuo::PinToHourglasses() {
    // One meteor always falls where an hourglass lies (the last track's wins on two tracks).
    const int r = Random::Range(0, 8);
    const int tracks = GameData::Ins()->LevelDataIns.m_NumberOfTrack();
    // Hourglass positions are scaled by 0.01 to world units, so 150 becomes 1.5. Without an
    // hourglass the jittered targets stay.
    for (int track = 0; track < tracks; ++track)
        if (auto p = CommandMethod::GetHourGlassPosByLevel(track))
            targerV3[r + 1] = {(*p)[0] * 0.01f, (*p)[1] * 0.01f, 0};
    char buf[96];
    std::snprintf(buf, sizeof buf, "触发陨石 固定到沙漏位置 ...(%.2f, %.2f)", targerV3[0].x,
                  targerV3[0].y);
    Log::Info(buf);
}

Routine Effect_SkillHuo::Shower() {
    const int count =
        std::min(static_cast<int>(EffectHuo.size()), static_cast<int>(targerV3.size()));
    for (int i = 0; i < count; ++i) {
        Launch(i);
        co_await WaitSeconds(kMeteorInterval);
    }
    // The last meteor needs only 0.22 s to fall; the rest of the wait leaves its impact visual
    // time to show. Nine meteors take about 9 * 0.2 + 3 = 4.8 s.
    co_await WaitSeconds(3.0f);
    GameObject::Destroy(gameObject);
}

void Effect_SkillHuo::Launch(int i) {
    Transform* meteor = EffectHuo[i];
    if (!meteor) return;
    const Vec3 target = targerV3[i];
    auto child = [meteor](int index) -> GameObject* {
        return index < meteor->childCount() ? meteor->GetChild(index)->gameObject : nullptr;
    };
    meteor->SetPosition(target + Vec3{2, 3, 0});
    if (GameObject* falling = child(1)) falling->SetActive(true);
    Tweens::Move(meteor, target, kFallSeconds).SetEase(Ease::Linear).OnComplete([child, target] {
        if (GameObject* impact = child(0)) impact->SetActive(true);
        if (GameObject* falling = child(1)) falling->SetActive(false);
        // Balls are removed on landing, not at launch, so the effect matches the visual.
        if (GameManager* gm = GameManager::Ins()) gm->CheckSkill_YunShi(target);
    });
}

}  // namespace lp
