/*
 * Activates one child and leaves the others alone; an out-of-range level changes nothing.
 */
#include "game/SceneBG_FX_1.h"

#include "foundation/GameData.h"

namespace lp {

void SceneBG_FX_1::Start() {
    const int level = GameData::Ins()->LevelDataIns.m_Level;
    if (level >= 0 && level < transform->childCount())
        transform->GetChild(level)->gameObject->SetActive(true);
}

}  // namespace lp
