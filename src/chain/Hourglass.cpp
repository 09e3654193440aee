/*
 * Picks a sprite by level, then waits for a track ball, not a shot, to touch it; that asks the
 * current chain host for a timed pause and, half a second later, reports the pickup.
 */
#include "chain/Hourglass.h"

#include <string>

#include "chain/Ball.h"
#include "core/AudioSource.h"
#include "core/Collider.h"
#include "core/Log.h"
#include "core/SpriteRenderer.h"
#include "foundation/GameData.h"
#include "foundation/PoolManager.h"
#include "chain/ChainHost.h"

namespace lp {

int Hourglass::SpriteIndexOfLevel(int level) {
    // Fifteen levels share an index, and the subtraction keeps a multiple of 15 in its own block:
    // 15 gives 0, 16 and 30 give 1. Level 0 gives -1, hence the clamp.
    const int n = level % 15 == 0 ? level / 15 - 1 : level / 15;
    return n < 0 ? 0 : n;
}

void Hourglass::Start() {
    const int n = SpriteIndexOfLevel(GameData::Ins()->LevelDataIns.m_Level);
    auto* sr = GetComponent<SpriteRenderer>();
    PoolManager* pool = PoolManager::Ins();
    if (!sr || !pool) return;
    if (SpritePtr sprite = pool->LoadSprite("Sprites/Hourglass/Hourglass_" + std::to_string(n)))
        sr->sprite = sprite;
}

void Hourglass::OnContact(Collider* other) {
    Touched(other);
}

void Hourglass::OnTriggerEnter(Collider* other) {
    Touched(other);
}

void Hourglass::Touched(Collider* other) {
    if (!other || !other->gameObject->CompareTag("Ball")) return;
    Ball* ball = other->gameObject->GetComponent<Ball>();
    if (!ball || ball->IsShootBall) return;
    Log::Info("触发沙漏道具...暂停时间增加5S...");
    // A switch value of 0 means sound is on.
    if (auto* audio = GetComponent<AudioSource>(); audio && GameData::Ins()->SoundEffSwitch() == 0)
        audio->Play();
    if (transform->childCount() > 0) transform->GetChild(0)->gameObject->SetActive(true);
    if (ChainHost* gm = ChainHost::Current())
        gm->SetMoveStatusTime(ChainHost::kPauseSlot, kPauseSeconds);
    Invoke("InvokeDes", 0.5f, [this] { InvokeDes(); });
}

void Hourglass::InvokeDes() {
    // Fetched again because the host may have changed or gone during the delay.
    if (ChainHost* host = ChainHost::Current()) host->HourGlassTaken();
}

}  // namespace lp
