/*
 * Counts down a floating pickup's life, makes it blink near the end and takes it off the field
 * when the time is up. Init has to run for each use, since it resets the clocks and finds the
 * children that Update toggles. The clocks advance only while the game is Playing.
 */
#include "chain/BallFloat.h"

#include <string>

#include "chain/Ball.h"
#include "chain/BallsFactory.h"
#include "chain/GameLogicManager.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/MeshRenderer.h"
#include "core/Resources.h"
#include "core/Time.h"
#include "foundation/PoolManager.h"
#include "chain/ChainHost.h"

namespace lp {

namespace {
constexpr float kBlinkLead = 5.0f;  ///< the pickup blinks during its last seconds
constexpr float kBlinkInterval = 0.5f;
}  // namespace

void BallFloat::Init(BallType type) {
    timing = 0;
    // Derived from `timer`, so a different life keeps the same warning time: 15 gives 10.
    aniTime = timer - kBlinkLead;
    // A pooled pickup starts its blinking afresh.
    aniTimeInv = 0;
    IsDisplay = false;
    if (type != BallType::colours && type != BallType::bomb)
        Log::Error(std::string("生成球的类型不对：") + Ball::TypeName(type));
    ballType = type;
    if (SelfRederer) {
        const std::string path =
            std::string("Materials/Balls/BallMaterial_") + Ball::TypeName(type);
        SelfRederer->material = PoolManager::Ins() ? PoolManager::Ins()->LoadMaterial(path)
                                                   : Resources::LoadMaterial(path);
    }
    transform->localEulerAngles = {0, 0, 180};
    child1Obj = transform->childCount() > 0 ? transform->GetChild(0)->gameObject : nullptr;
    child2Obj = transform->childCount() > 1 ? transform->GetChild(1)->gameObject : nullptr;
    // An earlier life may have ended in the hidden half of a blink.
    if (child1Obj) child1Obj->SetActive(true);
    if (child2Obj) child2Obj->SetActive(true);
}

void BallFloat::Update() {
    ChainHost* gm = ChainHost::Current();
    if (!gm || gm->gameState() != GameState::Playing) return;
    timing += Time::deltaTime();
    if (timing >= timer) {
        Expire();
        return;
    }
    if (timing < aniTime) return;
    aniTimeInv += Time::deltaTime();
    if (aniTimeInv < kBlinkInterval) return;
    if (child1Obj) child1Obj->SetActive(!IsDisplay);
    if (child2Obj) child2Obj->SetActive(!IsDisplay);
    IsDisplay = !IsDisplay;
    aniTimeInv = 0;
}

// Relies on Update having checked that a ChainHost exists. The pickup does not know which track
// lists it, so each one is asked.
void BallFloat::Expire() {
    ChainHost* gm = ChainHost::Current();
    for (GameLogicManager* track : gm->LogicManagers)
        if (track && track->factoryManager) track->factoryManager->RemoveFloatBalls(this);
    // Not listed on any track (should not happen): still take it off the field.
    if (gameObject->activeSelf()) {
        // Only an object that is still active gets here, so one that a factory has already
        // deactivated is not disposed of twice.
        if (PoolManager::Ins())
            PoolManager::Ins()->Dispose(gameObject);
        else
            gameObject->SetActive(false);
    }
}

}  // namespace lp
