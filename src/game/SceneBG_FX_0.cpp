/*
 * Shows or hides one object at start, and skips it when null.
 */
#include "game/SceneBG_FX_0.h"

#include "foundation/GameData.h"

namespace lp {

void SceneBG_FX_0::Start() {
    const int level = GameData::Ins()->LevelDataIns.m_Level;
    if (ShanObj) ShanObj->SetActive(level == 1 || level == 2);
}

}  // namespace lp
